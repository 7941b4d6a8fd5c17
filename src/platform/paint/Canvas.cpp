/*
 * Wraps Cairo's surfaces and contexts in objects that free them, and turns this project's
 * matrices, rectangles and colours into Cairo's. Copies of a Surface share one counted handle and
 * so the same pixels; a Canvas draws on one through a context that holds the matrix, the clip and
 * the source. Code that touches pixels directly takes them from `pixels`, which first lets Cairo
 * finish its drawing, and ends with `changed`, so that Cairo does not go on using what it knew
 * before.
 */
#include "platform/paint/Canvas.h"

#include <cairo.h>

#include "platform/core/Error.h"

namespace fuselo {

// The handle owns the surface before the status is checked, so a throw still frees it. A recording
// leaves the pixel fields at null and 0.
Surface::Surface(cairo_surface_t* owned) : surface_(owned, cairo_surface_destroy) {
    if (const auto status = cairo_surface_status(owned); status != CAIRO_STATUS_SUCCESS) {
        throw Error(std::string("no picture could be made: ") + cairo_status_to_string(status));
    }
    if (cairo_surface_get_type(owned) == CAIRO_SURFACE_TYPE_IMAGE) {
        data_ = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(owned));
        width_ = cairo_image_surface_get_width(owned);
        height_ = cairo_image_surface_get_height(owned);
        // Cairo counts the stride in bytes: 400 bytes make 100 pixels.
        stride_ = cairo_image_surface_get_stride(owned) / static_cast<int>(sizeof *data_);
    }
}

Surface Surface::image(int width, int height) {
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

Surface Surface::opaqueImage(int width, int height) {
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
}

Surface Surface::recording() {
    return Surface(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
}

std::uint32_t* Surface::pixels() const {
    cairo_surface_flush(get());
    return data_;
}

void Surface::changed() const {
    cairo_surface_mark_dirty(get());
}

Canvas::Canvas(const Surface& target, const Matrix& matrix) : context_(cairo_create(target.get())) {
    transform(matrix);
}

Canvas::~Canvas() {
    cairo_destroy(context_);
}

void Canvas::transform(const Matrix& matrix) const {
    const cairo_matrix_t native{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_transform(context_, &native);
}

Matrix Canvas::matrix() const {
    cairo_matrix_t native;
    cairo_get_matrix(context_, &native);
    return {native.xx, native.yx, native.xy, native.yy, native.x0, native.y0};
}

void Canvas::setColor(Rgb color, double alpha) const {
    const auto [red, green, blue] = channelsOf(color);
    cairo_set_source_rgba(context_, red, green, blue, alpha);
}

// Cairo cuts the new clip out of the present one, so it can only shrink until a `Saved` goes.
void Canvas::clip(const Rect& rect) const {
    cairo_rectangle(context_, rect.x, rect.y, rect.width, rect.height);
    cairo_clip(context_);
}

Rect Canvas::visiblePixels() const {
    const Saved saved(*this);
    // Cairo gives the extents in the present space; with the identity matrix that space is pixels.
    cairo_identity_matrix(context_);
    Point first;
    Point last;
    cairo_clip_extents(context_, &first.x, &first.y, &last.x, &last.y);
    return Rect{first.x, first.y, last.x - first.x, last.y - first.y}.roundedOut();
}

void Canvas::paintPixels(const Surface& surface, Point corner, double alpha) const {
    const Saved saved(*this);
    // Resetting the matrix does not move the clip, which Cairo keeps in pixels.
    cairo_identity_matrix(context_);
    cairo_set_source_surface(context_, surface.get(), corner.x, corner.y);
    cairo_paint_with_alpha(context_, alpha);
}

Canvas::Saved::Saved(const Canvas& canvas) : context_(canvas) {
    cairo_save(context_);
}

Canvas::Saved::~Saved() {
    cairo_restore(context_);
}

}  // namespace fuselo
