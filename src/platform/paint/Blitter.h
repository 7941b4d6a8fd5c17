#pragma once

#include <cstdint>

#include "platform/paint/RasterCache.h"

namespace fuselo {

/// Lays finished rasters over an opaque picture; Cairo makes the rasters. Cairo could do this step
/// too, but it resamples a turned picture about four times as slowly, and its set-up for each small
/// copy costs more than the copy. Together those were most of the game's processor time. It works
/// on eight pixels at once, and at the end of a row it may read a few pixels beyond the area and
/// write them back as they were, so nothing else may paint the same picture at the same time.
class Blitter {
public:
    explicit Blitter(const Surface& target);

    /// Each touches only `area`, which must lie on whole pixels of the target.
    void fill(const Rect& area, Rgb color) const;
    void draw(const Placement& placement, const Rect& area) const;

private:
    void copy(const Placement& placement, const Rect& area) const;
    void resample(const Placement& placement, const Rect& area) const;
    std::uint32_t* row(int y) const { return pixels_ + static_cast<std::ptrdiff_t>(y) * stride_; }

    std::uint32_t* pixels_;
    int stride_;
    const std::uint32_t* end_;
};

}  // namespace fuselo
