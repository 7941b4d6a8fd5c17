#pragma once

#include "platform/paint/Painter.h"

namespace fuselo {

/// Paints without a GPU, and only where the picture has changed since the last one.
class SoftwarePainter : public Painter {
public:
    /// Paints into these pixels from now on. Without them the painter keeps a picture of its own.
    void setTarget(Surface target);

    /// The parts of the picture that the last `paint` changed.
    const std::vector<Rect>& changedAreas() const { return changedAreas_; }

    Surface snapshot() override;

protected:
    bool render(const Scene& scene, const Scene* previous) override;

private:
    Surface target_;
    std::vector<Rect> changedAreas_;
};

}  // namespace fuselo
