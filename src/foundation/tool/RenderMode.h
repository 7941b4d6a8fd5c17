#pragma once

#include <string_view>

namespace fuselo {

/// Who draws the match: the GPU, or the software painter with the rest of the stage.
struct RenderMode {
    static constexpr std::string_view GLINT = "glint";
    static constexpr std::string_view NATIVE = "native";
};

}  // namespace fuselo
