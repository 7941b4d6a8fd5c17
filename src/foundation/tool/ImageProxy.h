#pragma once

#include "foundation/tool/SpriteTexture.h"
#include "platform/display/Picture.h"

namespace fuselo {

/// One still picture of the match, on either renderer. Its origin, from which its pivot is
/// measured too, is that of the art that it was drawn from.
class ImageProxy : public Picture {
public:
    explicit ImageProxy(const SpriteTexture& texture)
        : Picture(texture.display, texture.zeroPoint) {}

    /// Shows another picture at the first one's offset.
    void setTexture(const SpriteTexture& texture) { setBitmap(texture.display, offset()); }

    /// Fills that size in points with copies of the picture.
    void repeat(double width, double height) { setRepeat(width, height); }

    /// Shows nothing from now on. Taking it off its parent is the caller's job.
    void dispose() { setBitmap(nullptr); }
};

}  // namespace fuselo
