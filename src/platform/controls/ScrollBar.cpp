/*
 * Keeps a whole value between 0 and `maximum_` and draws the thumb from it. Presses and drags go
 * through `scrollTo()`, which sends CHANGE if the value moved; `setValue()` and `setRange()` stay
 * silent.
 */
#include "platform/controls/ScrollBar.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"

namespace fuselo {

ScrollBar::ScrollBar(double width, double height) : track_{0, 0, width, height} {
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &ScrollBar::onPress});
    addChild(shape_);
    redraw();
}

void ScrollBar::setValue(int value) {
    value_ = std::clamp(value, 0, maximum_);
    redraw();
}

void ScrollBar::setRange(int maximum, int pageSize, double thumbShare) {
    maximum_ = std::max(0, maximum);
    pageSize_ = pageSize;
    thumbShare_ = std::clamp(thumbShare, 0.0, 1.0);
    // Clamps the old value to the new range: 80 becomes 50 when the maximum falls to 50.
    setValue(value_);
}

// The thumb is never shorter than the track is wide. On a 10 by 200 track with a share of 0.25 it
// is 50 long, and value 30 of 60 puts it at 150 * 0.5 = 75.
Rect ScrollBar::thumb() const {
    const double length = std::max(track_.width, track_.height * thumbShare_);
    const double along = maximum_ == 0 ? 0 : static_cast<double>(value_) / maximum_;
    return {0, (track_.height - length) * along, track_.width, length};
}

void ScrollBar::redraw() {
    shape_->clear();
    shape_->fillRect(track_, 0x666666, 0.6);
    shape_->fillRect(thumb().inflated(-2), 0xDDDDDD, 1, 3);
}

void ScrollBar::scrollTo(int value) {
    const int before = value_;
    setValue(value);
    if (value_ != before) {
        dispatchEvent(Event::CHANGE);
    }
}

void ScrollBar::onPress(MouseEvent& event) {
    const double y = globalToLocal(event.stagePoint).y;
    if (y < thumb().y) {
        scrollTo(value_ - pageSize_);
    } else if (y >= thumb().bottom()) {
        scrollTo(value_ + pageSize_);
    } else {
        // Remembers where the thumb was gripped, so that it does not jump to the pointer.
        // Listening on the stage keeps the drag going outside the bar.
        gripY_ = y - thumb().y;
        theStage().addEventListener(MouseEvent::MOUSE_MOVE, {this, &ScrollBar::onDrag});
        theStage().addEventListener(MouseEvent::MOUSE_UP, {this, &ScrollBar::onRelease});
    }
}

void ScrollBar::onDrag(MouseEvent& event) {
    const double travel = track_.height - thumb().height;
    // A thumb that fills the track has no travel to divide by.
    if (travel > 0) {
        const double along = (globalToLocal(event.stagePoint).y - gripY_) / travel;
        scrollTo(static_cast<int>(std::lround(std::clamp(along, 0.0, 1.0) * maximum_)));
    }
}

void ScrollBar::onRelease() {
    theStage().removeEventListenersOf(this);
}

}  // namespace fuselo
