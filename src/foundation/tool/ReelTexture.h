#pragma once

#include <vector>

#include "platform/display/Bitmap.h"

namespace fuselo {

/// The rasterised frames of one animation, without its empty ones. A frame is freed with its last
/// user, so a player that shows it outlives `dispose`.
struct ReelTexture {
    void dispose() { *this = {}; }

    std::vector<Ref<Bitmap>> displays;

    /// Each frame's top-left corner as seen from the art's origin, in points.
    std::vector<Point> zeroPoints;

    /// Pixels to a point.
    int scale = 1;
};

}  // namespace fuselo
