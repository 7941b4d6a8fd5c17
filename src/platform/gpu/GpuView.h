#pragma once

#include <functional>

#include "platform/display/Container.h"

namespace fuselo {

/// The layer that OpenGL draws, below the stage: a display list of its own, whose area of
/// `stageWidth` by `stageHeight` points (the size of the first viewport) is stretched over the
/// viewport. It sends RESIZE after the stage has, and takes no mouse. The run has one at most.
class GpuView : public Container {
public:
    /// Starts a view, in place of any earlier one. `makeRoot` is called in a later turn, and what
    /// it answers becomes the view's child.
    static Ref<GpuView> start(const Rect& viewport, std::function<Ref<DisplayObject>()> makeRoot);

    /// The view that is running, or null.
    static GpuView* current();

    explicit GpuView(const Rect& viewport);

    /// In the stage's pixels.
    const Rect& viewport() const { return viewport_; }
    void setViewport(const Rect& viewport) { viewport_ = viewport; }

    double stageWidth() const { return size_.x; }
    double stageHeight() const { return size_.y; }

    /// From the view's points to the stage's pixels.
    Matrix viewportMatrix() const;

    /// Takes the view off the screen. It is freed when the present turn has ended.
    void dispose();

protected:
    bool isStageRoot() const override { return true; }

private:
    Rect viewport_;
    Point size_;
};

}  // namespace fuselo
