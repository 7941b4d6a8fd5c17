/*
 * Holds graphics with their matrix, colour change and clip, and paints them in the order in which
 * they were added. An item without a colour change is painted straight through the canvas; one
 * with it goes through an image first. `addTo` folds the items into a fingerprint, by which lists
 * are compared without being kept.
 */
#include "platform/paint/DrawList.h"

#include <algorithm>

namespace fuselo {

namespace {

void paintItem(const Canvas& canvas, const DrawItem& item) {
    const Matrix toPixels = item.state.matrix.then(canvas.matrix());
    if (!toPixels.isInvertible()) {
        return;
    }
    // Takes back the clip and the matrix after this item, or they would carry over to the next.
    const Canvas::Saved saved(canvas);
    // The clip lies in the list's space, so it must be set before the item's matrix;
    // `visiblePixels` then takes it into account.
    if (item.state.clip) {
        canvas.clip(*item.state.clip);
    }
    const Rect area =
        toPixels.apply(item.graphic->bounds()).roundedOut().intersected(canvas.visiblePixels());
    if (area.empty()) {
        return;
    }
    const ColorTransform& color = item.state.color;
    if (color == ColorTransform{}) {
        canvas.transform(item.state.matrix);
        item.graphic->paint(canvas);
    } else {
        // `rasterise` applies the tint but leaves out the alpha multiplier, which is therefore
        // given here, capped at 1.
        canvas.paintPixels(item.graphic->rasterise(toPixels, area, color), area.topLeft(),
                           std::min(color.alphaMultiplier, 1.0));
    }
}

}  // namespace

Rect DrawItem::bounds() const {
    const Rect whole = state.matrix.apply(graphic->bounds());
    return state.clip ? whole.intersected(*state.clip) : whole;
}

void DrawList::add(const Ref<const Graphic>& graphic, const DrawState& state, bool smoothing) {
    if (state.color.alphaMultiplier > 0 && state.matrix.isInvertible() &&
        !graphic->bounds().empty()) {
        items.push_back({graphic, state, smoothing});
    }
}

void DrawList::clear() {
    items.clear();
    gpuSteps.clear();
}

Rect DrawList::bounds() const {
    Rect all;
    for (const DrawItem& item : items) {
        all = all.united(item.bounds());
    }
    return all;
}

void DrawList::paint(const Canvas& canvas) const {
    for (const DrawItem& item : items) {
        paintItem(canvas, item);
    }
}

void DrawList::addTo(Fingerprint& fingerprint) const {
    // The count marks where a list ends: two items followed by a list of one do not fold like one
    // followed by a list of two.
    fingerprint.add(items.size());
    for (const DrawItem& item : items) {
        const auto& [matrix, color, clip] = item.state;
        const Rect box = clip.value_or(Rect{});
        fingerprint.add(item.graphic->id())
            .addNumbers(matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty)
            .addNumbers(color.redMultiplier, color.greenMultiplier, color.blueMultiplier,
                        color.alphaMultiplier, color.redOffset, color.greenOffset, color.blueOffset)
            .addNumbers(box.x, box.y, box.width, box.height);
    }
}

}  // namespace fuselo
