#include "platform/paint/SoftwarePainter.h"

#include <algorithm>

#include "platform/paint/Blitter.h"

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

void repaint(const Blitter& blitter, const std::vector<Placement>& placements, const Rect& area) {
    const auto cover =
        std::find_if(placements.rbegin(), placements.rend(),
                     [&](const Placement& placement) { return hides(placement, area); });
    if (cover == placements.rend()) {
        blitter.fill(area, Painter::BACKDROP);
    }
    const auto first = cover == placements.rend() ? placements.begin() : std::prev(cover.base());
    for (auto placement = first; placement != placements.end(); ++placement) {
        if (placement->area.intersects(area)) {
            blitter.draw(*placement, placement->area.intersected(area));
        }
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
    const Blitter blitter(target_);
    for (const Rect& area : changedAreas_) {
        repaint(blitter, scene.placements, area);
    }
    target_.changed();
    return true;
}

Surface SoftwarePainter::snapshot() {
    Surface copy = Surface::opaqueImage(target_.width(), target_.height());
    Canvas(copy).paintPixels(target_, {});
    return copy;
}

}  // namespace fuselo
