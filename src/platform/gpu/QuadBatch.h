#pragma once

#include <array>
#include <vector>

#include "platform/display/Bitmap.h"

namespace fuselo {

enum class BlendFactor {
    Zero,
    One,
    SourceColor,
    OneMinusSourceColor,
    SourceAlpha,
    OneMinusSourceAlpha,
    DestinationAlpha,
    OneMinusDestinationAlpha,
    DestinationColor,
    OneMinusDestinationColor
};

/// The whole texture between four corners: top left, top right, bottom left, bottom right.
struct Quad {
    std::array<Point, 4> corners;
    Rgb color = 0xFFFFFF;
    double alpha = 1;
};

/// Tinted copies of one texture, which the GPU painter draws in one call; the software painter
/// leaves them out. The fragments that reach the blend factors are premultiplied.
class QuadBatch : public DisplayObject {
public:
    Ref<Bitmap> texture;
    std::vector<Quad> quads;
    BlendFactor blendFactorSource = BlendFactor::One;
    BlendFactor blendFactorDestination = BlendFactor::OneMinusSourceAlpha;

protected:
    /// A batch has no bounds and takes no mouse.
    Rect contentBounds(const Matrix& /*matrix*/) const override { return {}; }
    void drawContent(DrawList& list, const DrawState& state) const override;
};

}  // namespace fuselo
