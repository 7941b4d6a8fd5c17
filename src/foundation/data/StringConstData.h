/*
 * Holds the strings that name match events as compile-time views of literals, so they stay valid
 * for the whole run.
 */
#pragma once

#include <string_view>

namespace fuselo {

/// Events within a match.
struct StringConstData {
    static constexpr std::string_view BLAST = "_Blast";
    static constexpr std::string_view TIME_COUNT_DOWN = "timeCountDown";
    static constexpr std::string_view OVER_TIME_COUNT_DOWN = "overTimeCountDown";
    static constexpr std::string_view EAT = "eat";
    static constexpr std::string_view TIMER = "timer";
};

}  // namespace fuselo
