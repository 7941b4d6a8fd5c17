#pragma once

#include <array>
#include <cstdint>

namespace fuselo {

/// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

/// Red, green and blue, each from 0 to 1.
std::array<double, 3> channelsOf(Rgb color);

/// The hue is in degrees; saturation and value run from 0 to 1.
Rgb hsvToRgb(double hue, double saturation, double value);

/// Each channel becomes channel * multiplier + offset, with offsets from -255 to 255.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;

    bool operator==(const ColorTransform&) const = default;

    /// This change followed by `next`.
    ColorTransform then(const ColorTransform& next) const;

    /// Whether it changes more than the opacity.
    bool tints() const;
};

}  // namespace fuselo
