#pragma once

#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/paint/DrawList.h"
#include "platform/paint/RasterCache.h"

namespace fuselo {

/// Makes the picture of the run: the GPU view, if one is running, and the stage above it. While
/// no display object has changed (see `DisplayChanges`) and the raster cache has settled, the
/// picture stands still, and `paint` neither flattens the list nor compares placements. A running
/// GPU view draws by itself, so with one the picture is always made.
class Painter {
public:
    /// What shows where nothing is drawn, such as beside the game in a wide window.
    static constexpr Rgb BACKDROP = 0x27204D;

    Painter() = default;
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    virtual ~Painter() = default;

    /// Brings a picture of that many pixels up to date, with `factor` of them to each of the
    /// stage's. Answers whether anything in it changed.
    bool paint(int width, int height, double factor);

    /// The next `paint` makes the whole picture anew.
    void invalidate() { stale_ = true; }

    /// Whether a `paint` at the last size would change nothing.
    bool atRest() const { return standsStill(scene_.width, scene_.height, factor_); }

    /// Flattens the list also when no change was noted, and throws an `Error` if it differs from
    /// the last one: a mutator that forgot to note its change.
    void setCheckingChanges(bool checking) { checkingChanges_ = checking; }

    /// A copy of the picture.
    virtual Surface snapshot() = 0;

    /// Rasterises a bitmap now as it shows with `toPixels` from its points to the picture's pixels.
    void prepare(const Bitmap& bitmap, const Matrix& toPixels);

    RasterCache& cache() { return cache_; }

    /// How many times the last picture called on OpenGL to draw.
    virtual int drawCalls() const { return 0; }

protected:
    struct Scene {
        int width = 0;
        int height = 0;
        std::vector<Placement> placements;

        /// Their positions count placements.
        std::vector<DrawList::GpuStep> gpuSteps;

        /// From the GPU view's points to pixels.
        Matrix gpuMatrix;
    };

    /// `previous` is null when nothing of the last picture can be kept.
    virtual bool render(const Scene& scene, const Scene* previous) = 0;

private:
    bool standsStill(int width, int height, double factor) const;
    void flatten(double factor);
    void checkStillList(double factor);

    RasterCache cache_;

    /// Its items last only while they are placed; its GPU steps stay until the next frame.
    DrawList list_;
    Scene scene_;
    Scene previous_;
    double factor_ = 0;

    /// The count of display changes when the list was last flattened.
    std::uint64_t flattenedChanges_ = 0;

    std::uint64_t listFingerprint_ = 0;
    bool checkingChanges_ = false;
    bool stale_ = true;
};

}  // namespace fuselo
