#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/paint/DrawList.h"

namespace fuselo {

/// The columns of one row of a raster from its first pixel that is not clear to after its last.
struct Shown {
    int start = 0;
    int end = 0;
};

/// The pixels of one graphic at one scale, in one tint.
struct Raster {
    std::uint64_t key = 0;
    Surface image;

    /// Where the image's top-left corner lies from the scaled graphic's origin, in pixels.
    Point corner;

    /// The part of the image in which every pixel is opaque; may be empty.
    Rect solid;

    /// What each row of the image shows, so that its clear pixels need not be laid; empty when
    /// every pixel may show.
    std::vector<Shown> shown;
    std::uint64_t lastUsedFrame = 0;

    /// The image's own pixels, from 0, 0. Set by the cache that holds the raster.
    Rect whole;

    /// The serial number of the cache that holds the raster, or 0 once it has let go of it.
    std::uint64_t holder = 0;
};

/// A raster as it lies in the picture.
struct Placement {
    Ref<const Raster> raster;

    /// From the raster's pixels to the picture's.
    Matrix matrix;

    /// The whole pixels that it can touch.
    Rect area;
    double alpha = 1;

    /// Copied pixel for pixel; otherwise it is resampled, with or without filtering.
    bool aligned = true;
    bool smooth = true;

    bool operator==(const Placement&) const = default;
};

/// Rasterises each graphic once for each size it is shown at, and keeps that under a memory bound.
/// An upright graphic at a steady size gets exact pixels, which are copied. One that turns or
/// changes size is resampled from the next larger of a few fixed sizes, so that an animation does
/// not rasterise on every frame.
class RasterCache {
public:
    void beginFrame(Quality quality, const Rect& picture);

    /// None for an item that cannot be seen.
    std::optional<Placement> place(const DrawItem& item);

    /// Makes the raster now that an item with this matrix, without a tint, would be placed with.
    void prepare(const Graphic& graphic, const Matrix& matrix);
    Ref<const Raster> atOwnSize(const Graphic& graphic);

    /// For single pictures: every upright graphic gets exact pixels at once, whatever that costs.
    void setPatient(bool patient) { patient_ = patient; }
    bool patient() const { return patient_; }

    /// Whether the same draw list would be placed as in the last frame. It would not while an
    /// upright graphic waits for exact pixels at a size that has not rested long enough.
    bool settled() const { return !awaitsExactPixels_; }

    std::size_t bytes() const { return bytes_; }

private:
    struct Request;

    /// A graphic that has wanted no new size for this long is taken to be at rest.
    static constexpr std::uint64_t CALM_FRAMES = 40;

    /// Counts for how many frames each key has been noted, since it was first noted after a gap
    /// of more than `reach` frames. Ended streaks are swept out now and then, not on every frame.
    class Streaks {
    public:
        explicit Streaks(std::uint64_t reach) : reach_(reach) {}

        int note(std::uint64_t key, std::uint64_t frame);
        void sweep(std::uint64_t frame);

    private:
        struct Streak {
            std::uint64_t firstFrame;
            std::uint64_t lastFrame;
        };

        std::unordered_map<std::uint64_t, Streak> streaks_;
        std::uint64_t reach_;
    };

    Ref<Raster> fetch(const Request& request);

    /// Null if the graphic should be resampled for now.
    Ref<Raster> fetchExact(const Request& request);

    Ref<Raster> known(const Request& request);
    Ref<Raster> make(const Request& request);

    /// Notes that this frame shows the raster, and answers it.
    Ref<Raster> use(const Request& request, Ref<Raster> raster);
    bool deservesExactPixels(const Request& request);
    Placement placeResampled(const DrawItem& item, const ColorTransform& tint, bool keepsOwnPixels);
    void trim();

    static std::uint64_t newSerial();

    std::unordered_map<std::uint64_t, Ref<Raster>> rasters_;

    /// Which no other cache of the process has had.
    std::uint64_t serial_ = newSerial();

    /// The exact sizes that are wanted and not made, by raster key and by graphic.
    Streaks missedSizes_{1};
    Streaks missedGraphics_{CALM_FRAMES};
    Quality quality_ = Quality::High;
    Rect picture_;
    std::uint64_t frame_ = 0;
    std::size_t bytes_ = 0;

    /// Of the rasters that this frame and the last one used.
    std::size_t frameBytes_ = 0;
    std::size_t lastFrameBytes_ = 0;
    bool patient_ = false;
    bool awaitsExactPixels_ = false;
};

}  // namespace fuselo
