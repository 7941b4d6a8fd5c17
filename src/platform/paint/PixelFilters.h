#pragma once

#include "platform/display/Filter.h"
#include "platform/paint/Canvas.h"

namespace fuselo {

/// Changes the colours of an image, and leaves its opacity alone.
void applyTint(const Surface& image, const ColorTransform& tint);

/// `scale` is the image's pixels for each unit that the filter is measured in.
void applyFilter(const Surface& image, const Filter& filter, double scale);

/// How far beyond an object the filter paints or looks.
double reachOf(const Filter& filter);

/// 0xAARRGGBB with the colours no longer multiplied by the opacity.
std::uint32_t unpremultiplied(std::uint32_t pixel);

}  // namespace fuselo
