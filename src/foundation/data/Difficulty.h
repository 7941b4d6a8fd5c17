#pragma once

#include <string_view>

namespace fuselo {

/// The names are also those of the tuning document's entries.
struct Difficulty {
    static constexpr std::string_view EASY = "easy";
    static constexpr std::string_view NORMAL = "normal";
    static constexpr std::string_view HARD = "hard";
};

}  // namespace fuselo
