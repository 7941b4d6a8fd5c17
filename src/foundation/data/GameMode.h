#pragma once

#include <string_view>

namespace fuselo {

/// The modes by name. The names are also those of the tuning document's entries.
struct GameMode {
    static constexpr std::string_view ARCADE_MODE = "arcade";
    static constexpr std::string_view KILL_MODE = "kill";
    static constexpr std::string_view GREEN_ZONE = "greenZone";
    static constexpr std::string_view SOCCER_MODE = "soccer";
    static constexpr std::string_view BLOCK_HIT_MODE = "blockHit";

    // Played only by the earlier engine.
    static constexpr std::string_view PAC_MAN_MODE = "pacMan";
    static constexpr std::string_view COLLECT_MODE = "collect";
    static constexpr std::string_view PAINTING_MODE = "painting";
    static constexpr std::string_view SPEED_MODE = "speed";
    static constexpr std::string_view WATER_MODE = "water";
};

}  // namespace fuselo
