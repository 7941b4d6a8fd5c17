#pragma once

#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/paint/DrawList.h"
#include "platform/paint/RasterCache.h"

namespace fuselo {

/// Makes the picture of the run: the GPU view, if one is running, and the stage above it.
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

    /// A copy of the picture.
    virtual Surface snapshot() = 0;

    /// Rasterises a bitmap now for `scale` pixels to each of its points.
    void prepare(const Bitmap& bitmap, double scale);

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
    RasterCache cache_;
    DrawList list_;
    Scene scene_;
    Scene previous_;
    bool stale_ = true;
};

}  // namespace fuselo
