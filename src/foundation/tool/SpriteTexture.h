#pragma once

#include "platform/display/Bitmap.h"

namespace fuselo {

/// One rasterised picture. Its bitmap is freed with its last user, so a picture that shows it
/// outlives `dispose`.
struct SpriteTexture {
    void dispose() { *this = {}; }

    Ref<Bitmap> display;

    /// The picture's top-left corner as seen from the art's origin, in points.
    Point zeroPoint;

    /// Pixels to a point.
    int scale = 1;

    /// For a tile of a sheet, the frame that it came from.
    int frame = 0;
};

}  // namespace fuselo
