/*
 * Shows a bitmap or a repeated tile of it. Graphics are measured in pixels and the object in
 * points, so bounds and drawing both pass through pixelsToPoints() first.
 */
#include "platform/display/Picture.h"

#include <algorithm>

#include <cairo.h>

#include "platform/paint/DrawList.h"

namespace fuselo {

namespace {

/// A tile repeated over an area. The tile is rasterised on whole pixels first, which leaves no
/// seams.
class RepeatedGraphic : public Graphic {
public:
    // The base is initialised before `tile_`, so the tile's id is read before the move. The area's
    // corner is not part of the fingerprint; setRepeat() always puts it at 0, 0.
    RepeatedGraphic(Ref<const Graphic> tile, const Rect& area)
        : Graphic(area, Fingerprint().add(tile->id()).addNumbers(area.width, area.height).value()),
          tile_(std::move(tile)) {}

    bool isBitmap() const override { return true; }

    void paint(const Canvas& canvas) const override {
        const Rect& size = tile_->bounds();
        const Rect shown = canvas.matrix().apply(size);
        // A tile 10 units wide that would show at 12.6 pixels is rasterised at 13, and never below
        // 1. The inverse of the scale 1.3 is applied when painting, so it still repeats every 10
        // units.
        const Rect pixels{0, 0, std::max(1.0, std::round(shown.width)),
                          std::max(1.0, std::round(shown.height))};
        const Matrix toTile =
            Matrix::scaling(pixels.width / size.width, pixels.height / size.height);
        const Surface image = tile_->rasterise(toTile, pixels);

        const Canvas::Saved saved(canvas);
        // The clip is in the graphic's units, so it must be set before the canvas changes to tile
        // pixels.
        canvas.clip(bounds());
        canvas.transform(toTile.inverted());
        cairo_set_source_surface(canvas, image.get(), 0, 0);
        cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
        cairo_paint(canvas);
    }

private:
    Ref<const Graphic> tile_;
};

}  // namespace

Picture::Picture(Ref<Bitmap> bitmap, Point offset) : bitmap_(std::move(bitmap)), offset_(offset) {}

void Picture::setBitmap(Ref<Bitmap> bitmap, Point offset) {
    bitmap_ = std::move(bitmap);
    offset_ = offset;
    // A kept repeat would go on showing the old bitmap, so setRepeat() has to be called again
    // after this.
    repeated_ = nullptr;
    DisplayChanges::note();
}

void Picture::setRepeat(double width, double height) {
    if (bitmap_) {
        // At a bitmap scale of 2, a width of 100 points becomes 200 pixels, which pixelsToPoints()
        // halves again.
        const Rect area{0, 0, width * bitmap_->scale(), height * bitmap_->scale()};
        repeated_ = std::make_shared<RepeatedGraphic>(bitmap_->graphic(), area);
        DisplayChanges::note();
    }
}

Matrix Picture::pixelsToPoints() const {
    const double size = 1 / bitmap_->scale();
    return {size, 0, 0, size, offset_.x, offset_.y};
}

Rect Picture::contentBounds(const Matrix& matrix) const {
    if (!bitmap_) {
        return {};
    }
    return pixelsToPoints().then(matrix).apply(shownGraphic()->bounds());
}

void Picture::drawContent(DrawList& list, const DrawState& state) const {
    if (bitmap_) {
        list.add(shownGraphic(), {pixelsToPoints().then(state.matrix), state.color, state.clip},
                 smoothing_);
    }
}

}  // namespace fuselo
