/*
 * Drawing calls are kept here as a list of items, and neither a painter's graphic nor real pixels
 * exist until somebody asks for them. `graphic()` wraps a copy of the list, and `pixels()`
 * rasterises that graphic; both results are held in `Content` until the next change. Changing a
 * bitmap that may already have been shown therefore goes through `Content::change()`, which drops
 * both. Images enter the same list as an item with real pixels.
 */
#include "platform/display/Bitmap.h"

#include <cairo.h>

#include "platform/core/Error.h"
#include "platform/host/Host.h"
#include "platform/paint/DrawList.h"
#include "platform/paint/PixelFilters.h"

namespace fuselo {

namespace {

Rect wholeOf(int width, int height) {
    return {0, 0, static_cast<double>(width), static_cast<double>(height)};
}

/// Real pixels, from a file or a painter.
class ImageGraphic : public Graphic {
public:
    // The bounds are read before the image is moved from, because a base class is initialised
    // before the members.
    explicit ImageGraphic(Surface image)
        : Graphic(wholeOf(image.width(), image.height())), image_(std::move(image)) {}

    void paint(const Canvas& canvas) const override {
        // With the pad mode the edge pixels repeat outwards, so an enlarged or shifted image does
        // not fade into transparency at its border.
        cairo_set_source_surface(canvas, image_.get(), 0, 0);
        cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_PAD);
        cairo_rectangle(canvas, 0, 0, bounds().width, bounds().height);
        cairo_fill(canvas);
    }

private:
    Surface image_;
};

/// What was drawn into a bitmap up to one moment. Its id follows from that, so the painters' copies
/// serve every bitmap that is drawn the same way, also in a later level.
class RememberedGraphic : public Graphic {
public:
    RememberedGraphic(const Rect& bounds, std::optional<Rgb> background, DrawList drawn)
        : Graphic(bounds, idOf(bounds, background, drawn)),
          background_(background),
          drawn_(std::move(drawn)) {}

    bool isBitmap() const override { return true; }

    void paint(const Canvas& canvas) const override {
        const Canvas::Saved saved(canvas);
        // `cairo_paint` fills whatever the clip leaves open, so the clip has to stand before the
        // background is painted. It also trims items that reach past the bitmap's edge.
        canvas.clip(bounds());
        if (background_) {
            canvas.setColor(*background_);
            cairo_paint(canvas);
        }
        drawn_.paint(canvas);
    }

private:
    static std::uint64_t idOf(const Rect& bounds, std::optional<Rgb> background,
                              const DrawList& drawn) {
        Fingerprint fingerprint;
        // Only the size is added, since the bounds start at 0, 0. A missing background counts as a
        // value with all bits set.
        fingerprint.addNumbers(bounds.width, bounds.height).add(background.value_or(~0U));
        drawn.addTo(fingerprint);
        return fingerprint.value();
    }

    std::optional<Rgb> background_;
    DrawList drawn_;
};

}  // namespace

struct Bitmap::Content {
    // Call this before touching `drawn`. A graphic handed out earlier has its own copy of the
    // list, so its holder goes on seeing the old picture.
    DrawList& change() {
        DisplayChanges::note();
        graphic = nullptr;
        pixels = {};
        return drawn;
    }

    std::optional<Rgb> background;
    DrawList drawn;
    Ref<const Graphic> graphic;
    Surface pixels;
};

Bitmap::Bitmap(int width, int height, double scale, std::optional<Rgb> background)
    : width_(width), height_(height), scale_(scale), content_(std::make_unique<Content>()) {
    if (width < 1 || height < 1 || scale <= 0) {
        throw ArgumentError("a bitmap needs at least one pixel");
    }
    content_->background = background;
}

// Defined here because `Content` must be complete where the `unique_ptr` deletes it.
Bitmap::~Bitmap() = default;

Ref<Bitmap> Bitmap::of(const Surface& image) {
    auto bitmap = create<Bitmap>(image.width(), image.height());
    bitmap->content_->change().add(std::make_shared<ImageGraphic>(image), {});
    return bitmap;
}

Ref<Bitmap> Bitmap::loadPng(const std::string& path) {
    try {
        // Cairo reports a failed read through the surface's status and not by a null pointer. An
        // `Error` raised on the way is thrown again with the path.
        return of(Surface(cairo_image_surface_create_from_png(path.c_str())));
    } catch (const Error& error) {
        throw DataError(path, 0, error.what());
    }
}

void Bitmap::draw(AnyDisplay object, const Matrix& matrix, const ColorTransform& color,
                  std::optional<Rect> clip) {
    DrawList& drawn = content_->change();
    object.object->drawInOwnSpace(drawn, {matrix, color, clip});
    // GPU steps refer to items by position. They are dropped after each object, so a container's
    // fragment filter leaves no trace in a bitmap.
    drawn.gpuSteps.clear();
}

// A bitmap drawn into itself gains an item that holds a snapshot of its earlier list, so no cycle
// arises.
void Bitmap::draw(const Bitmap& source, const Matrix& matrix) {
    // The source may be this very bitmap, whose graphic the change lets go of.
    const DrawItem item{source.graphic(), {matrix}};
    content_->change().add(item.graphic, item.state);
}

// Copies the items that touch the rectangle and moves them, without making pixels. For a rectangle
// at 10, 20 an item placed at 15, 25 ends up at 5, 5. Items that cross the edge are kept whole and
// trimmed when painted.
Ref<Bitmap> Bitmap::region(const Rect& pixels) const {
    const Rect size = Rect{0, 0, pixels.width, pixels.height}.roundedOut();
    auto part = create<Bitmap>(static_cast<int>(size.width), static_cast<int>(size.height), scale_,
                               content_->background);
    const Matrix shift = Matrix::translation(-pixels.x, -pixels.y);
    for (DrawItem item : content_->drawn.items) {
        // The test compares in this bitmap's space, so it comes before the item is shifted.
        if (item.bounds().intersects(pixels)) {
            item.state.matrix = item.state.matrix.then(shift);
            if (item.state.clip) {
                item.state.clip = shift.apply(*item.state.clip);
            }
            // The new bitmap has made neither graphic nor pixels yet, so there is nothing for
            // `change()` to drop.
            part->content_->drawn.items.push_back(std::move(item));
        }
    }
    return part;
}

// The reference is to the stored pointer itself, which the next change sets to null. Copy the
// `Ref` to keep the picture beyond that.
const Ref<const Graphic>& Bitmap::graphic() const {
    if (!content_->graphic) {
        content_->graphic = std::make_shared<RememberedGraphic>(
            wholeOf(width_, height_), content_->background, content_->drawn);
    }
    return content_->graphic;
}

const Surface& Bitmap::pixels() const {
    if (!content_->pixels) {
        content_->pixels = graphic()->rasterise({}, graphic()->bounds());
    }
    return content_->pixels;
}

std::uint32_t Bitmap::pixel(int x, int y) const {
    const bool inside = x >= 0 && x < width_ && y >= 0 && y < height_;
    // Rows lie one after the other: in a bitmap 4 wide, the pixel 3, 2 is at 2 * 4 + 3 = 11. A
    // point outside is answered without rasterising anything.
    return inside ? unpremultiplied(pixels().pixels()[y * width_ + x]) : 0;
}

std::string Bitmap::encodePng() const {
    std::string png;
    // Cairo hands over the file in pieces and takes a plain function, so the lambda captures
    // nothing and gets the string through `target`.
    const auto append = [](void* target, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(pixels().get(), append, &png) != CAIRO_STATUS_SUCCESS) {
        throw Error("the picture could not be encoded");
    }
    return png;
}

void Bitmap::prepare(const Matrix& toStage) const {
    theHost().prepareBitmap(*this, toStage);
}

}  // namespace fuselo
