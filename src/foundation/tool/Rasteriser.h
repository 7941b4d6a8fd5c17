#pragma once

#include "foundation/tool/ReelTexture.h"
#include "foundation/tool/SpriteTexture.h"

namespace fuselo {

/// Draws an object, with its own position, scale and colour, into a new bitmap of `scale` pixels
/// to a point, and takes it out of its parent. An empty object is an `ArgumentError`.
SpriteTexture rasterisePicture(AnyDisplay object, int scale, const ColorTransform& tint = {});

/// The same for every frame of a clip that is not empty. Any other object is a `TypeError`.
ReelTexture rasteriseFrames(AnyDisplay clip, int scale, const ColorTransform& tint = {});

/// Lets the painter make its copy now, at the size at which the match will show it.
void prepareForMatch(const Bitmap& bitmap);

/// The same for a bitmap that the match shows with `inMatch` from its points to the match's, which
/// may turn and stretch it.
void prepareForMatch(const Bitmap& bitmap, const Matrix& inMatch);

}  // namespace fuselo
