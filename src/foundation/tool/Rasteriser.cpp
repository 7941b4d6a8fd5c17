/*
 * Turns display objects into bitmaps and has them prepared for the size at which the match shows
 * them. Single pictures and clip frames both pass through `drawAlone`, which puts the object in a
 * temporary container, measures and draws it there, and takes it out again. The corner of the
 * measured bounds is kept as the zero point, so that the picture can later be placed as the object
 * was.
 */
#include "foundation/tool/Rasteriser.h"

#include <algorithm>
#include <cmath>

#include "foundation/GameConfig.h"
#include "foundation/MainPlacement.h"
#include "platform/core/Error.h"
#include "platform/display/Clip.h"

namespace fuselo {
namespace {

/// The match view shows a cell this many pixels wide.
constexpr double CELL_ON_SCREEN = 32;

/// The stage's points to each of the match view's.
double matchMagnification() {
    return MainPlacement::scale * CELL_ON_SCREEN / GameConfig::GRID_SIZE;
}

/// Rounds up, so that no ink is cut off, but not for a mere error of arithmetic.
int wholePixels(double length) {
    // A length of 80.0000001 stays 80, while 80.2 becomes 81. The minimum of 1 keeps a very thin
    // object from getting a bitmap without pixels.
    return std::max(1, static_cast<int>(std::ceil(length - 1e-6)));
}

/// Without a bitmap when the object is empty.
SpriteTexture drawAlone(DisplayObject& object, int scale, const ColorTransform& tint) {
    // This reference keeps the object alive when it leaves its old parent, and again when it
    // leaves the holder.
    const Ref<DisplayObject> held = share(&object);
    const auto holder = create<Container>();
    holder->addChild(held);
    const Rect bounds = holder->localBounds();
    SpriteTexture texture{nullptr, bounds.topLeft(), scale};
    if (!bounds.empty()) {
        texture.display = create<Bitmap>(wholePixels(bounds.width * scale),
                                         wholePixels(bounds.height * scale), scale);
        // The bounds' corner moves to pixel (0, 0) before scaling. Bounds at (-5, -8) of 20 by 30
        // at scale 2 fill a bitmap of 40 by 60, with the zero point still (-5, -8) in points.
        texture.display->draw(
            holder, Matrix::translation(-bounds.x, -bounds.y).then(Matrix::scaling(scale, scale)),
            tint);
        prepareForMatch(*texture.display);
    }
    holder->removeChild(held);
    return texture;
}

}  // namespace

SpriteTexture rasterisePicture(AnyDisplay object, int scale, const ColorTransform& tint) {
    // A null object yields a texture without a bitmap and so meets the same error as an empty one.
    SpriteTexture texture =
        object.object ? drawAlone(*object.object, scale, tint) : SpriteTexture();
    if (!texture.display) {
        throw ArgumentError("there is nothing to rasterise");
    }
    return texture;
}

ReelTexture rasteriseFrames(AnyDisplay clip, int scale, const ColorTransform& tint) {
    const Ref<Clip> source = share(dynamic_cast<Clip*>(clip.object));
    if (!source) {
        throw TypeError("这不是一个Reel!");
    }
    ReelTexture reel{.scale = scale};
    for (int frame = 1; frame <= source->totalFrames(); ++frame) {
        source->gotoAndStop(frame);
        // An empty frame is left out of both lists, which keeps them paired but moves later frames
        // up: if frame 2 of 3 is empty, frame 3 gets index 1.
        if (const SpriteTexture picture = drawAlone(*source, scale, tint); picture.display) {
            reel.displays.push_back(picture.display);
            reel.zeroPoints.push_back(picture.zeroPoint);
        }
    }
    return reel;
}

void prepareForMatch(const Bitmap& bitmap) {
    bitmap.prepare(matchMagnification());
}

void prepareForMatch(const Bitmap& bitmap, const Matrix& inMatch) {
    const double magnification = matchMagnification();
    // The order matters: `inMatch` leads to the match's points, and only those are magnified to
    // the stage's.
    bitmap.prepare(inMatch.then(Matrix::scaling(magnification, magnification)));
}

}  // namespace fuselo
