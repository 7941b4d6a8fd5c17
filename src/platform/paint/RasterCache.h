#pragma once

#include <optional>
#include <unordered_map>
#include <unordered_set>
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
};

/// A raster that another keeps alive, pointed at plainly: copying one touches nothing.
class RasterPointer {
public:
    RasterPointer() = default;
    RasterPointer(const Raster* raster) : raster_(raster) {}
    template <class T>
    RasterPointer(const Ref<T>& raster) : raster_(raster.get()) {}

    const Raster* get() const { return raster_; }
    const Raster* operator->() const { return raster_; }
    const Raster& operator*() const { return *raster_; }
    explicit operator bool() const { return raster_ != nullptr; }
    bool operator==(const RasterPointer&) const = default;

private:
    const Raster* raster_ = nullptr;
};

/// A raster as it lies in the picture. The cache that placed it keeps its raster for as long as
/// the next frame, so a picture and the one before it can be compared and drawn.
struct Placement {
    RasterPointer raster;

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
/// not rasterise on every frame. What placing needs of a raster lies in a slot of the cache's own,
/// so that a frame finds and places the rasters it knows without reaching into them. A raster
/// that the last frame showed is never let go of, which keeps the last picture's placements good.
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

    /// A raster that no frame has shown for this long, twenty seconds at the game's pace, is let
    /// go of even while the budget has room, so that a screen does not keep the last one's.
    static constexpr std::uint64_t IDLE_FRAMES = 800;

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

    /// A raster that the cache holds, with what placing it needs. One line of memory each.
    struct alignas(64) Slot {
        /// Null while the slot is free.
        Ref<Raster> raster;
        std::uint64_t key = 0;
        std::uint64_t lastUsedFrame = 0;

        /// Of the raster's image.
        Point corner;
        double width = 0;
        double height = 0;

        std::size_t bytes() const;
    };

    static constexpr std::uint32_t NO_SLOT = UINT32_MAX;

    std::uint32_t fetch(const Request& request);

    /// `NO_SLOT` if the graphic should be resampled for now.
    std::uint32_t fetchExact(const Request& request);

    std::uint32_t known(const Request& request) const;
    std::uint32_t make(const Request& request);

    /// Notes that this frame shows the slot's raster, and answers the slot.
    std::uint32_t use(const Request& request, std::uint32_t index);
    bool deservesExactPixels(const Request& request);
    Placement placeResampled(const DrawItem& item, const ColorTransform& tint, bool keepsOwnPixels,
                             const Rect& window);
    void trim();
    void letGo(std::uint32_t index);

    /// Slots by raster key.
    std::unordered_map<std::uint64_t, std::uint32_t> rasters_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;

    /// Slots made ahead of their first showing, which may be long in coming: they do not idle.
    std::unordered_set<std::uint32_t> prepared_;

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
