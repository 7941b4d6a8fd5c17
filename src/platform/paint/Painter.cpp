/*
 * Brings the picture up to date in stages: it asks whether anything can have changed, flattens the
 * display list, has the raster cache turn items into placements, and hands the scene to the
 * derived painter's `render` together with the last one. `scene_` and `previous_` trade places
 * whenever a picture is made, so between calls `scene_` describes the latest picture, and
 * `standsStill` compares the wanted size with it.
 */
#include "platform/paint/Painter.h"

#include "platform/core/Error.h"
#include "platform/display/DisplayChanges.h"
#include "platform/display/Stage.h"
#include "platform/gpu/GpuView.h"

namespace fuselo {

namespace {

std::uint64_t fingerprintOf(const DrawList& list) {
    Fingerprint fingerprint;
    list.addTo(fingerprint);
    return fingerprint.value();
}

}  // namespace

bool Painter::paint(int width, int height, double factor) {
    if (standsStill(width, height, factor)) {
        if (checkingChanges_) {
            checkStillList(factor);
        }
        return false;
    }
    std::swap(scene_, previous_);
    scene_.width = width;
    scene_.height = height;
    scene_.placements.clear();
    flatten(factor);

    const Rect picture{0, 0, static_cast<double>(width), static_cast<double>(height)};
    cache_.beginFrame(theStage().quality(), picture);
    scene_.gpuSteps = list_.gpuSteps;
    auto step = scene_.gpuSteps.begin();
    // A step's position counts items, but the scene needs it to count placements, and an item may
    // yield none. With three items of which the second yields none, a step at 2 becomes 1. The
    // extra round after the last item catches the steps that follow it. Steps must come in
    // ascending order, because the iterator does not go back.
    for (std::size_t index = 0; index <= list_.items.size(); ++index) {
        for (; step != scene_.gpuSteps.end() && step->position == index; ++step) {
            step->position = scene_.placements.size();
        }
        if (auto placement =
                index < list_.items.size() ? cache_.place(list_.items[index]) : std::nullopt) {
            scene_.placements.push_back(*placement);
        }
    }
    // The placements need no graphic. Let go of them while their counts are still in the
    // processor's cache, and not in the next frame, when they have long left it.
    list_.items.clear();

    // The exchange stands first so that the flag is cleared even when the size has changed as
    // well.
    const bool fresh =
        std::exchange(stale_, false) || previous_.width != width || previous_.height != height;
    return render(scene_, fresh ? nullptr : &previous_);
}

bool Painter::standsStill(int width, int height, double factor) const {
    return !stale_ && width == scene_.width && height == scene_.height && factor == factor_ &&
           DisplayChanges::count() == flattenedChanges_ && cache_.settled() && !cache_.patient() &&
           list_.gpuSteps.empty() && !GpuView::current();
}

void Painter::flatten(double factor) {
    // Read first: a drawing that changes itself while it is flattened is flattened again.
    flattenedChanges_ = DisplayChanges::count();
    factor_ = factor;
    const Matrix toPixels = Matrix::scaling(factor, factor);
    list_.clear();
    // The view goes into the list before the stage and so lies behind it.
    if (const GpuView* view = GpuView::current()) {
        scene_.gpuMatrix = view->viewportMatrix().then(toPixels);
        view->draw(list_, {scene_.gpuMatrix, {}, toPixels.apply(view->viewport())});
    }
    theStage().draw(list_, {toPixels});
    if (checkingChanges_) {
        listFingerprint_ = fingerprintOf(list_);
    }
}

void Painter::checkStillList(double factor) {
    DrawList list;
    theStage().draw(list, {Matrix::scaling(factor, factor)});
    if (fingerprintOf(list) != listFingerprint_) {
        throw Error("the display list changed, and no change was noted");
    }
}

void Painter::prepare(const Bitmap& bitmap, const Matrix& toPixels) {
    if (theStage().quality() == Quality::High) {
        // The graphic is measured in the bitmap's pixels: at a scale of 2, its pixel 10 lies at
        // point 5.
        const double pointsPerPixel = 1 / bitmap.scale();
        cache_.prepare(*bitmap.graphic(),
                       Matrix::scaling(pointsPerPixel, pointsPerPixel).then(toPixels));
    }
}

}  // namespace fuselo
