#pragma once

#include <array>
#include <variant>
#include <vector>

#include "platform/geometry/Color.h"

namespace fuselo {

/// Four rows (red, green, blue, alpha) of four weights and an offset from -255 to 255.
struct ColorMatrixFilter {
    std::array<double, 20> matrix{};
};

/// A soft halo behind the object, reaching `blur` / 2 beyond it.
struct GlowFilter {
    Rgb color = 0xFF0000;
    double alpha = 1;
    double blur = 6;
    double strength = 2;
};

/// A glow from the object's edge inwards. Position 0 of the gradient is far inside, 1 the edge.
struct InnerGlowFilter {
    struct Stop {
        double position = 0;
        Rgb color = 0;
        double alpha = 1;
    };

    std::vector<Stop> stops;
    double blur = 4;
    double strength = 1;
};

using Filter = std::variant<ColorMatrixFilter, GlowFilter, InnerGlowFilter>;

}  // namespace fuselo
