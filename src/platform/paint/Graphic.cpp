/*
 * Numbers the graphics that bring no id of their own, paints graphics into images cut to an area,
 * and answers whether a point has ink by painting a single pixel.
 */
#include "platform/paint/Graphic.h"

#include "platform/paint/PixelFilters.h"

namespace fuselo {

namespace {

std::uint64_t newId() {
    static std::uint64_t count = 0;
    return ++count;
}

}  // namespace

Graphic::Graphic(const Rect& bounds) : Graphic(bounds, newId()) {}

Surface Graphic::rasterise(const Matrix& matrix, const Rect& area,
                           const ColorTransform& tint) const {
    Surface surface = Surface::image(static_cast<int>(area.width), static_cast<int>(area.height));
    if (matrix.isInvertible()) {
        paint(Canvas(surface, matrix.then(Matrix::translation(-area.x, -area.y))));
    }
    if (tint.tints()) {
        applyTint(surface, tint);
    }
    return surface;
}

bool Graphic::hasInkAt(Point point) const {
    if (!bounds_.contains(point)) {
        return false;
    }
    // The pixel is centred on the point: for (3, 4) it spans 2.5 to 3.5 across and 3.5 to 4.5
    // down.
    return *rasterise({}, {point.x - 0.5, point.y - 0.5, 1, 1}).pixels() != 0;
}

}  // namespace fuselo
