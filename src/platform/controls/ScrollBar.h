#pragma once

#include "platform/display/Container.h"
#include "platform/display/Shape.h"

namespace fuselo {

class MouseEvent;

/// A vertical scroll bar over the whole values from 0 to a maximum. Its thumb can be dragged, and
/// a press on its track moves by a page. It sends CHANGE only for what the user does.
class ScrollBar : public Container {
public:
    ScrollBar(double width, double height);

    int value() const { return value_; }
    void setValue(int value);
    int maximum() const { return maximum_; }
    double thumbShare() const { return thumbShare_; }

    /// The thumb takes that share of the track, from 0 to 1.
    void setRange(int maximum, int pageSize, double thumbShare);

private:
    Rect thumb() const;
    void redraw();
    void scrollTo(int value);
    void onPress(MouseEvent& event);
    void onDrag(MouseEvent& event);
    void onRelease();

    Rect track_;
    Ref<Shape> shape_ = create<Shape>();
    int value_ = 0;
    int maximum_ = 0;
    int pageSize_ = 1;
    double thumbShare_ = 1;
    double gripY_ = 0;
};

}  // namespace fuselo
