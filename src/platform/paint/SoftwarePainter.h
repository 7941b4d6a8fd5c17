#pragma once

#include "platform/paint/Painter.h"

namespace fuselo {

/// Paints without a GPU, and only where the picture has changed since the last one. Below a large
/// translucent placement, such as the dark of the night, it keeps a second picture of what lies
/// beneath, so that moving that placement costs one pass over its pixels and not the whole stack.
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
    using Iterator = std::vector<Placement>::const_iterator;

    bool renderVeiled(const std::vector<Placement>& placements, Iterator veil,
                      const std::vector<Placement>* previous);

    /// The picture below the veil, then the placements from `first` to `last`.
    std::vector<Placement> overBelow(Iterator first, Iterator last) const;
    bool repaintChanges(const std::vector<Placement>& placements);

    Surface target_;
    std::vector<Rect> changedAreas_;

    /// What lies below the veil of the last picture, if it had one, and the placements it shows.
    /// The picture is stale after a picture in which all of that changed.
    Ref<Raster> below_;
    std::vector<Placement> belowShows_;
    bool belowIsStale_ = false;
};

}  // namespace fuselo
