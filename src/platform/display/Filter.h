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
/// The glow is moved by `distance` (measured as `blur` is) along `angle`, so that it reaches
/// further in on the side that it moves from and leaves the side that it moves to; a negative
/// distance moves it the other way.
struct InnerGlowFilter {
    struct Stop {
        double position = 0;
        Rgb color = 0;
        double alpha = 1;
    };

    std::vector<Stop> stops;
    double blur = 4;
    double strength = 1;
    double distance = 0;
    /// In degrees, clockwise from the x axis as y points down.
    double angle = 45;
};

using Filter = std::variant<ColorMatrixFilter, GlowFilter, InnerGlowFilter>;

}  // namespace fuselo
