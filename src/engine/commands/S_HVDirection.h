#pragma once

#include <string_view>

namespace fuselo {

/// The two axes.
struct S_HVDirection {
    static constexpr std::string_view VERTICAL = "Vertical";
    static constexpr std::string_view HORIZON = "Horizon";
};

}  // namespace fuselo
