/*
 * Holds the run's stage size, frame rate and keyboard focus, and tells listeners when size or
 * focus changes.
 */
#include "platform/display/Stage.h"

#include <algorithm>

#include "platform/core/Runtime.h"

namespace fuselo {

void Stage::resize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    DisplayChanges::note();
    dispatchEvent(Event::RESIZE);
}

void Stage::setFrameRate(double framesPerSecond) {
    frameRate_ = std::clamp(framesPerSecond, 0.01, 1000.0);
}

DisplayObject* Stage::focus() const {
    // An object that has left the stage reads as no focus, though it is still remembered.
    return focus_ && focus_->stage() ? focus_.get() : nullptr;
}

void Stage::setFocus(AnyDisplay object) {
    const Weak<DisplayObject> next(object.object == this ? nullptr : object.object);
    if (next == focus_) {
        return;
    }
    DisplayChanges::note();
    // The new focus is stored before listeners run. One of them may move it again, so FOCUS_IN is
    // sent only if `next` still holds it.
    if (const auto previous = std::exchange(focus_, next)) {
        previous->dispatchEvent(Event(Event::FOCUS_OUT, true));
    }
    if (next && next == focus_) {
        next->dispatchEvent(Event(Event::FOCUS_IN, true));
    }
}

bool Stage::takeRenderRequest() {
    return std::exchange(renderRequested_, false);
}

Stage& theStage() {
    return perRun<Stage>();
}

}  // namespace fuselo
