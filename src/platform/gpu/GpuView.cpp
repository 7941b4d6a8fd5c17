/*
 * Keeps the run's single GPU view. Starting one disposes of the view before it, ties the new one
 * to the stage's resizing and leaves its content to a later turn; disposing undoes these ties and
 * gives up the run's reference.
 */
#include "platform/gpu/GpuView.h"

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/display/Stage.h"

namespace fuselo {

namespace {

struct RunningView {
    Ref<GpuView> view;
};

/// Below every listener of the game, which lays itself out first.
constexpr int RESIZE_PRIORITY = -1000;

}  // namespace

GpuView::GpuView(const Rect& viewport)
    : viewport_(viewport), size_{viewport.width, viewport.height} {}

Ref<GpuView> GpuView::start(const Rect& viewport, std::function<Ref<DisplayObject>()> makeRoot) {
    if (GpuView* earlier = current()) {
        earlier->dispose();
    }
    auto started = create<GpuView>(viewport);
    perRun<RunningView>().view = started;
    GpuView* view = started.get();
    theStage().addEventListener(
        Event::RESIZE, {view, [view] { view->dispatchEvent(Event::RESIZE); }}, RESIZE_PRIORITY);
    callLater({view, [view, makeRoot = std::move(makeRoot)] {
                   // A view that was replaced or disposed of before this call comes must get no
                   // content.
                   if (current() == view) {
                       view->addChild(makeRoot());
                   }
               }});
    return started;
}

GpuView* GpuView::current() {
    return perRun<RunningView>().view.get();
}

Matrix GpuView::viewportMatrix() const {
    // With a first viewport of 800 by 600 and a present one of 400 by 300 at (10, 20), both scales
    // are 0.5 and the point (800, 600) lands on (410, 320).
    return {viewport_.width / size_.x, 0, 0, viewport_.height / size_.y, viewport_.x, viewport_.y};
}

void GpuView::dispose() {
    theStage().removeEventListenersOf(this);
    removeChildren();
    if (current() == this) {
        freeAfterTurn(std::exchange(perRun<RunningView>().view, nullptr));
    }
}

}  // namespace fuselo
