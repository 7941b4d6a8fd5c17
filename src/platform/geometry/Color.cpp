/*
 * Unpacks colours into channels, packs hue, saturation and value into one, and chains linear
 * channel changes, all without shared state.
 */
#include "platform/geometry/Color.h"

#include <algorithm>
#include <cmath>

namespace fuselo {

std::array<double, 3> channelsOf(Rgb color) {
    const auto channel = [color](unsigned shift) { return ((color >> shift) & 0xFFU) / 255.0; };
    return {channel(16), channel(8), channel(0)};
}

Rgb hsvToRgb(double hue, double saturation, double value) {
    // Wraps the hue into 0 to 6, so -30 degrees counts as 330 and gives 5.5.
    const double sector = (hue - 360 * std::floor(hue / 360)) / 60;
    const auto channel = [&](double shift) {
        // At hue 120 with full saturation, red and blue get places 1 and 3 and fade out, while
        // green gets place 5, fades by 0 and stays full.
        const double place = std::fmod(shift + sector, 6);
        const double fade = std::clamp(std::min(place, 4 - place), 0.0, 1.0);
        const double level = std::clamp(value * (1 - saturation * fade), 0.0, 1.0);
        return static_cast<Rgb>(std::lround(level * 255));
    };
    return channel(5) << 16U | channel(3) << 8U | channel(1);
}

ColorTransform ColorTransform::then(const ColorTransform& next) const {
    // The next multiplier also scales this offset: 10 followed by multiplier 0.5 and offset 3
    // gives 8.
    return {redMultiplier * next.redMultiplier,
            greenMultiplier * next.greenMultiplier,
            blueMultiplier * next.blueMultiplier,
            alphaMultiplier * next.alphaMultiplier,
            redOffset * next.redMultiplier + next.redOffset,
            greenOffset * next.greenMultiplier + next.greenOffset,
            blueOffset * next.blueMultiplier + next.blueOffset};
}

bool ColorTransform::tints() const {
    return *this != ColorTransform{.alphaMultiplier = alphaMultiplier};
}

}  // namespace fuselo
