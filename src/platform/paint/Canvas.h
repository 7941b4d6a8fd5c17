#pragma once

#include <cstdint>
#include <memory>

#include "platform/geometry/Color.h"
#include "platform/geometry/Geometry.h"

// NOLINTBEGIN(bugprone-reserved-identifier): Cairo's own names for its opaque types.
struct _cairo;
struct _cairo_surface;
// NOLINTEND(bugprone-reserved-identifier)

namespace fuselo {

/// Shares a Cairo surface: pixels (premultiplied 0xAARRGGBB, rows without gaps unless it was made
/// on memory of its own) or a recording. An image keeps its size and the place of its pixels beside
/// the handle, because the painter asks for them for every raster it lays and Cairo's own surface
/// lies elsewhere in memory, seldom in the processor's cache.
class Surface {
public:
    Surface() = default;
    explicit Surface(_cairo_surface* owned);

    static Surface image(int width, int height);
    static Surface opaqueImage(int width, int height);
    static Surface recording();

    explicit operator bool() const { return surface_ != nullptr; }
    _cairo_surface* get() const { return surface_.get(); }

    /// 0 for a recording.
    int width() const { return width_; }
    int height() const { return height_; }

    /// From one row of pixels to the next, in pixels.
    int stride() const { return stride_; }

    /// The pixels, to read or to write. Call `changed` after writing.
    std::uint32_t* pixels() const;

    /// The pixels of an image that Cairo no longer draws into, to read; unlike `pixels` it leaves
    /// Cairo's surface alone.
    const std::uint32_t* drawnPixels() const { return data_; }
    void changed() const;

private:
    std::shared_ptr<_cairo_surface> surface_;
    std::uint32_t* data_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
};

/// A Cairo context on a surface, which passes for the plain context in Cairo's calls.
class Canvas {
public:
    explicit Canvas(const Surface& target, const Matrix& matrix = {});
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    operator _cairo*() const { return context_; }

    /// Maps what is drawn from now on by `matrix` first.
    void transform(const Matrix& matrix) const;

    /// From the present space to pixels.
    Matrix matrix() const;

    void setColor(Rgb color, double alpha = 1) const;
    void clip(const Rect& rect) const;

    /// The pixels that drawing can still reach.
    Rect visiblePixels() const;

    /// Paints a surface with its corner on a pixel, whatever the present matrix.
    void paintPixels(const Surface& surface, Point corner, double alpha = 1) const;

    /// Puts matrix, clip and source back when it goes.
    class Saved {
    public:
        explicit Saved(const Canvas& canvas);
        Saved(const Saved&) = delete;
        Saved& operator=(const Saved&) = delete;
        ~Saved();

    private:
        _cairo* context_;
    };

private:
    _cairo* context_;
};

}  // namespace fuselo
