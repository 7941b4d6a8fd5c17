#pragma once

#include <array>
#include <map>

#include "platform/gpu/GlObjects.h"
#include "platform/paint/Painter.h"

namespace fuselo {

/// Paints with OpenGL 2.1, from the same rasters as the software painter, into a texture of its
/// own. It alone runs fragment filters and quad batches. Its context must be current all its life.
class GlPainter : public Painter {
public:
    GlPainter();
    ~GlPainter() override;

    /// The description of the current context's driver, with the word "software" in it for a
    /// software rasteriser; none when the context cannot run this painter.
    static std::optional<std::string> describeDriver();

    /// Copies the picture to the context's window.
    void present();

    Surface snapshot() override;
    int drawCalls() const override { return drawCalls_; }

protected:
    bool render(const Scene& scene, const Scene* previous) override;

private:
    struct Vertex {
        std::array<float, 2> position;

        /// The place in the texture, in pixels, and 1 for filtering or 0 for none.
        std::array<float, 3> texel;
        std::array<float, 4> color;

        /// Left, top, right and bottom of the part of the picture that may be touched.
        std::array<float, 4> window;
    };

    GlRasterStore::Location locate(const Raster& raster);
    void addPlacement(const Placement& placement);
    void addQuad(const std::array<Point, 4>& corners, const Rect& texels, const Rect& window,
                 const std::array<float, 4>& color, bool smooth);
    void runStep(const DrawList::GpuStep& step, const Scene& scene);
    void drawQuads(const QuadBatch& batch, const DrawState& state);
    void drawFiltered(FragmentFilter& filter, const DrawState& state, const Matrix& gpuMatrix);
    void flush() { draw(plainProgram_); }
    void draw(const GlProgram& program, bool upsideDown = false);
    Rect wholePicture() const;

    GlProgram plainProgram_;
    std::map<std::string, GlProgram> filterPrograms_;
    GlRasterStore store_;
    std::unique_ptr<GlTarget> picture_;
    std::unique_ptr<GlTarget> filterInput_;
    int filterDepth_ = 0;
    unsigned vertexBuffer_ = 0;
    std::vector<Vertex> vertices_;
    const GlTexture* texture_ = nullptr;
    int drawCalls_ = 0;
};

}  // namespace fuselo
