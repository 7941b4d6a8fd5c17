/*
 * Paints a scene's placements into a pixel surface, touching only the areas where the scene
 * differs from the one before. The differing areas are gathered and merged, cut into bands, and
 * painted from the bottom up, starting at the topmost placement that hides the band. When a large
 * placement without a solid part lies over the scene, what is under it is kept painted in a raster
 * of its own, which then stands in for those placements. That raster and the list of what it shows
 * carry over from one render to the next.
 */
#include "platform/paint/SoftwarePainter.h"

#include <algorithm>
#include <cmath>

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

// Two 10 by 10 areas with a gap of 30 between them unite to 50 by 10: 500 pixels against 200 plus
// the allowed waste, so they become one.
void addArea(std::vector<Rect>& areas, Rect area) {
    const auto worthMerging = [&area](const Rect& other) {
        return sizeOf(area.united(other)) <= sizeOf(area) + sizeOf(other) + MERGE_WASTE;
    };
    // The search starts over after each merge, because the grown area may now be worth uniting
    // with one that was turned down before.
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
            // `next` stays where it is, so that the placements after a new one can still match.
            addArea(areas, placement.area);
            continue;
        }
        // Old placements that are skipped have gone or changed order. From A B C to A C B, B's
        // area is added here and again when B itself finds no match, and the two merge into one.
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
    // Most placements fail the first tests, which do not reach into the raster: it is seldom in
    // the processor's cache.
    const Rect& whole = placement.area;
    if (area.x < whole.x || area.y < whole.y || area.right() > whole.right() ||
        area.bottom() > whole.bottom() || !placement.aligned || placement.alpha < 1 ||
        placement.raster->solid.empty()) {
        return false;
    }
    const Rect covered =
        placement.matrix.apply(placement.raster->solid).intersected(placement.area);
    // The intersection equals the area only if the area lies wholly inside the solid part.
    return covered.intersected(area) == area;
}

void repaint(const Blitter& blitter, const std::vector<Placement>& placements, const Rect& area) {
    const auto cover =
        std::find_if(placements.rbegin(), placements.rend(),
                     [&](const Placement& placement) { return hides(placement, area); });
    if (cover == placements.rend()) {
        blitter.fill(area, Painter::BACKDROP);
    }
    // `base()` of a reverse iterator points one past its element, so the step back lands on the
    // cover itself, which must be painted too.
    const auto first = cover == placements.rend() ? placements.begin() : std::prev(cover.base());
    for (auto placement = first; placement != placements.end(); ++placement) {
        if (placement->area.intersects(area)) {
            blitter.draw(*placement, placement->area.intersected(area));
        }
    }
}

/// Areas are repainted in bands of about this many pixels, which stay in the processor's cache
/// while all that lies over them is laid.
constexpr double BAND_PIXELS = 1 << 15;

void repaintInBands(const Blitter& blitter, const std::vector<Placement>& placements,
                    const Rect& area) {
    // An area 1000 pixels wide gets bands of 32 rows. The minimum of one row keeps the loop
    // advancing when the width exceeds `BAND_PIXELS`.
    const double rows = std::max(1.0, std::floor(BAND_PIXELS / area.width));
    for (double y = area.y; y < area.bottom(); y += rows) {
        repaint(blitter, placements, {area.x, y, area.width, std::min(rows, area.bottom() - y)});
    }
}

// Where areas overlap, the shared pixels count more than once.
double coverage(const std::vector<Rect>& areas) {
    double pixels = 0;
    for (const Rect& area : areas) {
        pixels += sizeOf(area);
    }
    return pixels;
}

/// A placement over this share of the picture or more, with no solid part, veils what lies below.
constexpr double VEIL_SHARE = 0.5;

using Iterator = std::vector<Placement>::const_iterator;

/// The topmost veil, or the end.
Iterator veilOf(const std::vector<Placement>& placements, const Rect& whole) {
    const auto veils = [&whole](const Placement& placement) {
        return sizeOf(placement.area) >= VEIL_SHARE * sizeOf(whole) &&
               placement.raster->solid.empty();
    };
    const auto found = std::find_if(placements.rbegin(), placements.rend(), veils);
    return found == placements.rend() ? placements.end() : std::prev(found.base());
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
    if (const auto veil = veilOf(scene.placements, whole); veil != scene.placements.end()) {
        return renderVeiled(scene.placements, veil, previous ? &previous->placements : nullptr);
    }
    // Without a veil the lower raster is dropped, so the next veiled scene paints it afresh.
    below_ = nullptr;
    belowShows_.clear();
    changedAreas_ =
        previous ? differences(previous->placements, scene.placements) : std::vector{whole};
    return repaintChanges(scene.placements);
}

bool SoftwarePainter::renderVeiled(const std::vector<Placement>& placements, Iterator veil,
                                   const std::vector<Placement>* previous) {
    const Rect whole{0, 0, static_cast<double>(target_.width()),
                     static_cast<double>(target_.height())};
    const Iterator previousVeil = previous ? veilOf(*previous, whole) : Iterator{};
    const bool followsVeil = below_ && previous && previousVeil != previous->end();
    std::vector<Placement> under(placements.begin(), veil);
    // Must come before `belowShows_` is replaced, as it compares with what the last veiled render
    // recorded there.
    std::vector<Rect> changedBelow =
        followsVeil ? differences(belowShows_, under) : std::vector{whole};
    belowShows_ = std::move(under);
    // `belowShows_` already lists the new placements, but `below_` keeps its old pixels. The flag
    // makes the next render that uses the raster repaint it whole, since differences alone would
    // miss what was passed over here.
    if (followsVeil && coverage(changedBelow) >= VEIL_SHARE * sizeOf(whole)) {
        // When everything moves, as when the screen shakes, one pass over all costs less.
        belowIsStale_ = true;
        changedAreas_ = {whole};
        return repaintChanges(placements);
    }
    if (!followsVeil || belowIsStale_) {
        if (!below_ || below_->solid != whole) {
            below_ = std::make_shared<Raster>();
            below_->image = Surface::opaqueImage(target_.width(), target_.height());
            below_->solid = whole;
        }
        changedBelow = {whole};
        belowIsStale_ = false;
    }
    const Blitter blitter(below_->image);
    for (const Rect& area : changedBelow) {
        repaintInBands(blitter, belowShows_, area);
    }

    const std::vector<Placement> shown = overBelow(veil, placements.end());
    changedAreas_ = followsVeil ? differences(overBelow(previousVeil, previous->end()), shown)
                                : std::vector{whole};
    // Both lists begin with the same `below_` placement, which compares equal even when its pixels
    // have just been repainted, so those areas are added by hand.
    for (const Rect& area : changedBelow) {
        addArea(changedAreas_, area);
    }
    return repaintChanges(shown);
}

std::vector<Placement> SoftwarePainter::overBelow(Iterator first, Iterator last) const {
    // Its solid part fills its whole area, so painting can start from it. The placement holds a
    // plain pointer, and `below_` must outlive the list.
    std::vector<Placement> placements{{.raster = below_, .area = below_->solid}};
    placements.insert(placements.end(), first, last);
    return placements;
}

bool SoftwarePainter::repaintChanges(const std::vector<Placement>& placements) {
    if (changedAreas_.empty()) {
        return false;
    }
    const Blitter blitter(target_);
    for (const Rect& area : changedAreas_) {
        repaintInBands(blitter, placements, area);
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
