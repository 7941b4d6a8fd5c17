/*
 * Renders a draw list into an image of its own, cuts it by an optional mask, runs the filters over
 * it in order and lays the result on the canvas. Bounds and id are worked out once, in the
 * constructor, while `paint` limits the image to the pixels that can matter to the view. Content
 * and mask are rastered over the same area, so their pixels match one to one.
 */
#include "platform/paint/Composite.h"

#include <cairo.h>

#include "platform/paint/PixelFilters.h"

namespace fuselo {

namespace {

double reachOf(const std::vector<Filter>& filters) {
    double reach = 0;
    for (const Filter& filter : filters) {
        // Each filter works on what the one before it left, so the reaches add up: glows with
        // blurs of 20 and 10 reach 12 + 7 = 19.
        reach += fuselo::reachOf(filter);
    }
    return reach;
}

Rect boundsOf(const DrawList& content, const std::optional<DrawList>& mask,
              const std::vector<Filter>& filters) {
    const Rect inked = mask ? content.bounds().intersected(mask->bounds()) : content.bounds();
    // The mask cuts before the filters run, so a glow may spread past it. Empty bounds stay empty,
    // since growing them would give a size to nothing.
    return inked.empty() ? inked : inked.inflated(reachOf(filters));
}

void addTo(Fingerprint& fingerprint, const ColorMatrixFilter& filter) {
    for (const double weight : filter.matrix) {
        fingerprint.addNumbers(weight);
    }
}

void addTo(Fingerprint& fingerprint, const GlowFilter& filter) {
    fingerprint.add(filter.color).addNumbers(filter.alpha, filter.blur, filter.strength);
}

void addTo(Fingerprint& fingerprint, const InnerGlowFilter& filter) {
    fingerprint.addNumbers(filter.blur, filter.strength, filter.distance, filter.angle);
    for (const auto& stop : filter.stops) {
        fingerprint.add(stop.color).addNumbers(stop.position, stop.alpha);
    }
}

std::uint64_t idOf(const DrawList& content, const std::optional<DrawList>& mask,
                   const std::vector<Filter>& filters) {
    Fingerprint fingerprint;
    content.addTo(fingerprint);
    if (mask) {
        mask->addTo(fingerprint);
    }
    for (const Filter& filter : filters) {
        std::visit([&](const auto& kind) { addTo(fingerprint, kind); }, filter);
    }
    return fingerprint.value();
}

}  // namespace

// The base class is initialised first, so it reads the parameters before they are moved from.
Composite::Composite(DrawList content, std::optional<DrawList> mask, std::vector<Filter> filters)
    : Graphic(boundsOf(content, mask, filters), idOf(content, mask, filters)),
      content_(std::move(content)),
      mask_(std::move(mask)),
      filters_(std::move(filters)) {}

void Composite::paint(const Canvas& canvas) const {
    const Matrix toPixels = canvas.matrix();
    const double scale = std::hypot(toPixels.a, toPixels.b);
    // Ink just outside the view can still glow into it, so the view grows by the reach, turned
    // into pixels.
    const Rect wanted = canvas.visiblePixels().inflated(reachOf(filters_) * scale);
    const Rect area = toPixels.apply(bounds()).intersected(wanted).roundedOut();
    if (area.empty()) {
        return;
    }
    const auto rasterOf = [&](const DrawList& list) {
        Surface image = Surface::image(static_cast<int>(area.width), static_cast<int>(area.height));
        list.paint(Canvas(image, toPixels.then(Matrix::translation(-area.x, -area.y))));
        return image;
    };

    const Surface image = rasterOf(content_);
    if (mask_) {
        const Canvas masking(image);
        // Keeps the content as far as the mask is opaque; the mask's colours play no part.
        cairo_set_operator(masking, CAIRO_OPERATOR_DEST_IN);
        masking.paintPixels(rasterOf(*mask_), {});
    }
    for (const Filter& filter : filters_) {
        applyFilter(image, filter, scale);
    }
    canvas.paintPixels(image, area.topLeft());
}

}  // namespace fuselo
