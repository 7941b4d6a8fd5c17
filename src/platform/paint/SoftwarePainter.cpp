#include "platform/paint/SoftwarePainter.h"

#include <algorithm>

#include <cairo.h>

namespace fuselo {

namespace {

/// How far ahead a placement is looked for in the last picture before it counts as new.
constexpr std::size_t SEARCH_REACH = 48;

/// Two areas are repainted as one when that costs no more than this many pixels extra.
constexpr double MERGE_WASTE = 1500;

double sizeOf(const Rect& rect) {
    return rect.width * rect.height;
}

void addArea(std::vector<Rect>& areas, Rect area) {
    const auto worthMerging = [&area](const Rect& other) {
        return sizeOf(area.united(other)) <= sizeOf(area) + sizeOf(other) + MERGE_WASTE;
    };
    for (auto near = std::ranges::find_if(areas, worthMerging); near != areas.end();
         near = std::ranges::find_if(areas, worthMerging)) {
        area = area.united(*near);
        areas.erase(near);
    }
    areas.push_back(area);
}

/// The areas of all placements but a run that both pictures have in the same order.
std::vector<Rect> differences(const std::vector<Placement>& before,
                              const std::vector<Placement>& now) {
    std::vector<Rect> areas;
    auto next = before.begin();
    for (const Placement& placement : now) {
        const auto limit = next + std::min<std::ptrdiff_t>(SEARCH_REACH, before.end() - next);
        const auto match = std::find(next, limit, placement);
        if (match == limit) {
            addArea(areas, placement.area);
            continue;
        }
        for (; next != match; ++next) {
            addArea(areas, next->area);
        }
        ++next;
    }
    for (; next != before.end(); ++next) {
        addArea(areas, next->area);
    }
    return areas;
}

bool hides(const Placement& placement, const Rect& area) {
    if (placement.raster->solid.empty() || !placement.aligned || placement.alpha < 1) {
        return false;
    }
    const Rect covered =
        placement.matrix.apply(placement.raster->solid).intersected(placement.area);
    return covered.intersected(area) == area;
}

void draw(const Canvas& canvas, const Placement& placement, const Rect& area) {
    const Matrix toRaster = placement.matrix.inverted();
    const cairo_matrix_t native{toRaster.a, toRaster.b,  toRaster.c,
                                toRaster.d, toRaster.tx, toRaster.ty};
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(placement.raster->image.get());
    cairo_pattern_set_matrix(pattern, &native);
    cairo_pattern_set_filter(pattern, placement.smooth && !placement.aligned
                                          ? CAIRO_FILTER_BILINEAR
                                          : CAIRO_FILTER_NEAREST);
    cairo_set_source(canvas, pattern);
    cairo_pattern_destroy(pattern);
    if (placement.alpha < 1) {
        const Canvas::Saved saved(canvas);
        canvas.clip(area);
        cairo_paint_with_alpha(canvas, placement.alpha);
    } else {
        cairo_rectangle(canvas, area.x, area.y, area.width, area.height);
        cairo_fill(canvas);
    }
}

}  // namespace

void SoftwarePainter::setTarget(Surface target) {
    target_ = std::move(target);
    invalidate();
}

bool SoftwarePainter::render(const Scene& scene, const Scene* previous) {
    if (!target_ || target_.width() != scene.width || target_.height() != scene.height) {
        target_ = Surface::opaqueImage(scene.width, scene.height);
    }
    const Rect whole{0, 0, static_cast<double>(scene.width), static_cast<double>(scene.height)};
    changedAreas_ =
        previous ? differences(previous->placements, scene.placements) : std::vector{whole};
    if (changedAreas_.empty()) {
        return false;
    }
    const Canvas canvas(target_);
    for (const Rect& area : changedAreas_) {
        repaint(canvas, scene, area);
    }
    cairo_surface_flush(target_.get());
    return true;
}

void SoftwarePainter::repaint(const Canvas& canvas, const Scene& scene, const Rect& area) const {
    const auto& placements = scene.placements;
    const auto cover =
        std::find_if(placements.rbegin(), placements.rend(),
                     [&](const Placement& placement) { return hides(placement, area); });
    if (cover == placements.rend()) {
        canvas.setColor(BACKDROP);
        cairo_rectangle(canvas, area.x, area.y, area.width, area.height);
        cairo_fill(canvas);
    }
    const auto first = cover == placements.rend() ? placements.begin() : std::prev(cover.base());
    for (auto placement = first; placement != placements.end(); ++placement) {
        if (placement->area.intersects(area)) {
            draw(canvas, *placement, placement->area.intersected(area));
        }
    }
}

Surface SoftwarePainter::snapshot() {
    Surface copy = Surface::opaqueImage(target_.width(), target_.height());
    Canvas(copy).paintPixels(target_, {});
    return copy;
}

}  // namespace fuselo
