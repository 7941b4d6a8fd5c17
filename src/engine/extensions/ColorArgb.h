#pragma once

#include <cmath>

#include "platform/geometry/Color.h"

namespace fuselo {

/// A colour whose channels run from 0 to 1, though a particle's variance may push them beyond.
struct ColorArgb {
    static ColorArgb fromRgb(Rgb color) {
        const auto [red, green, blue] = channelsOf(color);
        return {red, green, blue, 1};
    }

    /// Clamps each channel and rounds it to the nearest step.
    Rgb toRgb() const { return step(red) << 16U | step(green) << 8U | step(blue); }

    ColorArgb operator+(const ColorArgb& other) const {
        return {red + other.red, green + other.green, blue + other.blue, alpha + other.alpha};
    }
    ColorArgb operator*(double factor) const {
        return {red * factor, green * factor, blue * factor, alpha * factor};
    }
    ColorArgb operator-(const ColorArgb& other) const { return *this + other * -1; }

    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

private:
    static Rgb step(double channel) {
        return channel >= 1 ? 255 : channel > 0 ? static_cast<Rgb>(std::lround(channel * 255)) : 0;
    }
};

}  // namespace fuselo
