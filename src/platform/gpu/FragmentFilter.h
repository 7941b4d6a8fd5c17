#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/geometry/Geometry.h"

namespace fuselo {

/// A shader that the GPU painter runs over the picture of a container. The input texture covers
/// `area`, a rectangle of the GPU view in its points.
class FragmentFilter : public Object {
public:
    using Constants = std::vector<std::array<float, 4>>;

    static constexpr int MAX_CONSTANTS = 4;

    /// GLSL 1.20 that defines `vec4 shade(vec4 texel, vec2 uv)`. The texel is premultiplied, `uv`
    /// runs from (0, 0) at the area's top left to (1, 1), and `uniform vec4 constants[]` is there.
    virtual std::string source() const = 0;

    /// Called before every pass with the input texture's size in points.
    virtual Constants activate(double width, double height) = 0;

    /// What lies outside is not drawn.
    Rect area{0, 0, 1024, 512};
};

}  // namespace fuselo
