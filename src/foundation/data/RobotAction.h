#pragma once

#include <string_view>

namespace fuselo {

/// What a robot's input controller, human or computer, reports.
struct RobotAction {
    static constexpr std::string_view BOMB = "_Bomb";
    static constexpr std::string_view BOMB_UP = "_Bomb_UP";
    static constexpr std::string_view KEY_DOWN = "_keyDown";
    static constexpr std::string_view KEY_UP = "_keyUp";
};

}  // namespace fuselo
