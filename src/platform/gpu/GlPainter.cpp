/*
 * Draws a scene into an off-screen picture, which can then be shown in the window or read back.
 * Placements become quads that pile up in `vertices_` and go out in one draw call for as long as
 * they share a texture. A change of texture, a full atlas or a GPU step flushes them first, which
 * keeps the painting order. Between the outermost begin and end of a filter, drawing goes to a
 * second target that the filter's shader then paints onto the picture. `render` must come before
 * `present` and `snapshot`, and the OpenGL context must be current throughout.
 */
#include "platform/gpu/GlPainter.h"

#include <algorithm>

#include <epoxy/gl.h>

#include "platform/core/Strings.h"
#include "platform/gpu/FragmentFilter.h"
#include "platform/gpu/QuadBatch.h"

namespace fuselo {

namespace {

// `inWindow` is 1 inside the quad's window, edges included, and 0 outside. Clipping in the shader
// lets quads with different windows share a draw call. The array size must agree with
// `FragmentFilter::MAX_CONSTANTS`.
constexpr std::string_view FRAGMENT_HEAD = R"(#version 120
uniform sampler2D image;
uniform vec2 imageSize;
uniform vec4 constants[4];
varying vec2 position;
varying vec3 texel;
varying vec4 color;
varying vec4 window;
float inWindow() {
    vec2 inside = step(window.xy, position) * step(position, window.zw);
    return inside.x * inside.y;
}
)";

// `texel.z` picks the sampling: 0 moves the place to the middle of its texel, so 10.3 reads at
// 10.5 and nothing is blended, while 1 keeps it for linear filtering.
constexpr std::string_view PLAIN_MAIN = R"(
void main() {
    vec2 place = mix(floor(texel.xy) + 0.5, texel.xy, texel.z);
    gl_FragColor = texture2D(image, place / imageSize) * color * inWindow();
})";

// Here `texel.xy` is the filter's uv. The image is read at the picture position instead, which
// works because the filter input has the picture's size.
constexpr std::string_view FILTER_MAIN = R"(
void main() {
    gl_FragColor = shade(texture2D(image, position / imageSize), texel.xy) * inWindow();
})";

/// In the order of `BlendFactor`.
constexpr std::array<GLenum, 10> BLEND_FACTORS{GL_ZERO,      GL_ONE,
                                               GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                               GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                               GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
                                               GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR};

template <class... Numbers>
std::array<float, sizeof...(Numbers)> floats(Numbers... numbers) {
    return {static_cast<float>(numbers)...};
}

// The order is top left, top right, bottom left, bottom right, and `addQuad` relies on it.
std::array<Point, 4> cornersOf(const Rect& rect, const Matrix& matrix = {}) {
    return {matrix.apply(rect.topLeft()), matrix.apply(Point{rect.right(), rect.y}),
            matrix.apply(Point{rect.x, rect.bottom()}),
            matrix.apply(Point{rect.right(), rect.bottom()})};
}

Rect sizeOf(const Surface& image) {
    return {0, 0, static_cast<double>(image.width()), static_cast<double>(image.height())};
}

// The defaults suit premultiplied colour. Alpha keeps the same factors whatever the colour uses,
// so an opaque picture stays opaque: 0.3 drawn over 1 gives 0.3 + 0.7.
void setBlending(BlendFactor source = BlendFactor::One,
                 BlendFactor destination = BlendFactor::OneMinusSourceAlpha) {
    glBlendFuncSeparate(BLEND_FACTORS.at(static_cast<int>(source)),
                        BLEND_FACTORS.at(static_cast<int>(destination)), GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

/// Binds the target, made anew if its size is another, and fills it.
void startTarget(std::unique_ptr<GlTarget>& target, int width, int height, Rgb color, float alpha) {
    if (!target || target->width() != width || target->height() != height) {
        target = std::make_unique<GlTarget>(width, height);
    }
    // Clearing works on the bound framebuffer, so this comes first. The target stays bound for the
    // drawing that follows.
    target->bind();
    const auto [red, green, blue] = channelsOf(color);
    const auto channels = floats(red, green, blue);
    glClearColor(channels[0], channels[1], channels[2], alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

// Needs a current context. None means that the driver cannot run this painter: it takes desktop
// OpenGL 2.1, for GLSL 1.20, and framebuffer objects.
std::optional<std::string> GlPainter::describeDriver() {
    const bool hasTargets =
        epoxy_gl_version() >= 30 || epoxy_has_gl_extension("GL_ARB_framebuffer_object");
    if (!epoxy_is_desktop_gl() || epoxy_gl_version() < 21 || !hasTargets) {
        return std::nullopt;
    }
    const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool software = std::ranges::any_of(
        std::array{"llvmpipe", "softpipe", "swrast", "software"},
        [name = toLower(renderer)](const char* word) { return contains(name, word); });
    return concat("OpenGL ", renderer, software ? " (software)" : "");
}

GlPainter::GlPainter() : plainProgram_(concat(FRAGMENT_HEAD, PLAIN_MAIN)) {
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto describe = [](GLuint attribute, GLint count, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
        const auto* start = reinterpret_cast<const void*>(offset);
        // Records the buffer bound at this moment. The layout is set once, and `draw` counts on
        // the same buffer still being bound when it refills it.
        glVertexAttribPointer(attribute, count, GL_FLOAT, GL_FALSE, sizeof(Vertex), start);
    };
    describe(GlProgram::POSITION, 2, offsetof(Vertex, position));
    describe(GlProgram::TEXEL, 3, offsetof(Vertex, texel));
    describe(GlProgram::COLOR, 4, offsetof(Vertex, color));
    describe(GlProgram::WINDOW, 4, offsetof(Vertex, window));
    glEnable(GL_BLEND);
    setBlending();
}

GlPainter::~GlPainter() {
    glDeleteBuffers(1, &vertexBuffer_);
}

Rect GlPainter::wholePicture() const {
    return {0, 0, static_cast<double>(picture_->width()), static_cast<double>(picture_->height())};
}

// Returns false and leaves the picture alone when the placements are equal and neither scene has
// GPU steps. `previous` should be the scene that the picture now shows.
bool GlPainter::render(const Scene& scene, const Scene* previous) {
    if (previous && scene.gpuSteps.empty() && previous->gpuSteps.empty() &&
        scene.placements == previous->placements) {
        return false;
    }
    drawCalls_ = 0;
    // `beginFrame` may free the texture used last, so the pointer must not outlive it.
    texture_ = nullptr;
    store_.beginFrame(scene.height);
    startTarget(picture_, scene.width, scene.height, BACKDROP, 1);

    auto step = scene.gpuSteps.begin();
    // Runs one round past the last placement: with 3 placements, a step at position 3 comes after
    // all of them. Steps must be sorted by position, as one that is out of order would never match
    // and would hold up those behind it.
    for (std::size_t index = 0; index <= scene.placements.size(); ++index) {
        for (; step != scene.gpuSteps.end() && step->position == index; ++step) {
            runStep(*step, scene);
        }
        if (index < scene.placements.size()) {
            addPlacement(scene.placements[index]);
        }
    }
    flush();
    return true;
}

GlRasterStore::Location GlPainter::locate(const Raster& raster) {
    auto location = store_.locate(raster);
    if (!location) {
        // The waiting quads refer to places in the atlas, so they are drawn before it is emptied
        // and overwritten. The second attempt then finds an empty atlas.
        flush();
        store_.clearAtlas();
        location = store_.locate(raster);
    }
    if (location.value().texture != texture_) {
        // One draw call samples one texture, and `draw` binds whatever `texture_` holds, so the
        // old quads must go out before it changes.
        flush();
        texture_ = location->texture;
    }
    return *location;
}

void GlPainter::addPlacement(const Placement& placement) {
    const Point corner = locate(*placement.raster).corner;

    // Half of the clear rim is left out, so that filtering never reaches a neighbour in the atlas.
    const Rect part = sizeOf(placement.raster->image).inflated(placement.aligned ? 0 : -0.5);
    // Alpha scales all four channels, since the default blending expects premultiplied colour.
    const double alpha = placement.alpha;
    addQuad(cornersOf(part, placement.matrix), Matrix::translation(corner.x, corner.y).apply(part),
            placement.area, floats(alpha, alpha, alpha, alpha),
            placement.smooth && !placement.aligned);
}

void GlPainter::addQuad(const std::array<Point, 4>& corners, const Rect& texels, const Rect& window,
                        const std::array<float, 4>& color, bool smooth) {
    const auto places = cornersOf(texels);
    // Two triangles that share the diagonal from top right to bottom left. Nothing reaches OpenGL
    // yet; the vertices wait for `draw`.
    for (const int corner : {0, 1, 2, 2, 1, 3}) {
        vertices_.push_back({floats(corners[corner].x, corners[corner].y),
                             floats(places[corner].x, places[corner].y, smooth), color,
                             floats(window.x, window.y, window.right(), window.bottom())});
    }
}

void GlPainter::runStep(const DrawList::GpuStep& step, const Scene& scene) {
    using Kind = DrawList::GpuStep::Kind;
    // What waits was placed before this step and belongs in the target that is still bound.
    flush();
    if (step.kind == Kind::Quads) {
        drawQuads(*step.quads, step.state);
    } else if (step.kind == Kind::BeginFilter) {
        // A filter inside another is passed over.
        if (filterDepth_++ == 0) {
            // The input starts out transparent, and everything up to the matching end is drawn
            // into it.
            startTarget(filterInput_, scene.width, scene.height, 0, 0);
        }
    } else if (--filterDepth_ == 0) {
        // Only the outermost end gets here: begin, begin, end, end counts 1, 2, 1, 0. The flush
        // above has already put the last content into the filter input.
        picture_->bind();
        drawFiltered(*step.filter, step.state, scene.gpuMatrix);
    }
}

void GlPainter::drawQuads(const QuadBatch& batch, const DrawState& state) {
    const auto raster = cache().atOwnSize(*batch.texture->graphic());
    // Subtracting the raster's own corner turns the graphic's coordinates into places in the
    // texture. Finding it now also settles `texture_` before any quad is added.
    const Point corner = locate(*raster).corner - raster->corner;
    const Rect texels =
        Matrix::translation(corner.x, corner.y).apply(batch.texture->graphic()->bounds());
    for (const Quad& quad : batch.quads) {
        std::array<Point, 4> corners;
        std::ranges::transform(quad.corners, corners.begin(),
                               [&](Point point) { return state.matrix.apply(point); });
        const auto [red, green, blue] = channelsOf(quad.color);
        // The product is clamped and then multiplied into the colour, so the vertices carry
        // premultiplied values.
        const double alpha = std::clamp(quad.alpha * state.color.alphaMultiplier, 0.0, 1.0);
        addQuad(corners, texels, state.clip.value_or(wholePicture()),
                floats(red * alpha, green * alpha, blue * alpha, alpha), true);
    }
    // `runStep` has emptied the queue, so this blending touches only the batch's own quads. The
    // flush has to come before the defaults return, or the quads would be drawn with those.
    setBlending(batch.blendFactorSource, batch.blendFactorDestination);
    flush();
    setBlending();
}

void GlPainter::drawFiltered(FragmentFilter& filter, const DrawState& state,
                             const Matrix& gpuMatrix) {
    const std::string source = concat(FRAGMENT_HEAD, filter.source(), FILTER_MAIN);
    // The full source is the key, so filters with equal source share a program, and it is compiled
    // only on first use.
    const GlProgram& program = filterPrograms_.try_emplace(source, source).first->second;
    auto constants = filter.activate(filter.area.width, filter.area.height);
    // Missing entries become zeros and surplus ones are cut, so the upload below can read all
    // four.
    constants.resize(FragmentFilter::MAX_CONSTANTS);
    // Uniforms are set on the program in use, so it must be current before the constants go in.
    program.use();
    glUniform4fv(program.uniform("constants"), FragmentFilter::MAX_CONSTANTS, constants[0].data());

    texture_ = filterInput_.get();
    // The unit rectangle gives uv from 0 to 1 across the area, wherever `gpuMatrix` puts it. The
    // colour stays empty because the filter shader does not read it.
    addQuad(cornersOf(filter.area, gpuMatrix), {0, 0, 1, 1}, state.clip.value_or(wholePicture()),
            {}, true);
    draw(program);
}

// Draws the waiting quads into whichever framebuffer is bound; with none waiting it does nothing
// and needs no texture.
void GlPainter::draw(const GlProgram& program, bool upsideDown) {
    if (vertices_.empty()) {
        return;
    }
    const float up = upsideDown ? -1 : 1;
    const auto scale = floats(2.0 / picture_->width(), 2.0 / picture_->height());
    const auto imageSize = floats(texture_->width(), texture_->height());
    program.use();
    // Maps 0 to the picture's size onto -1 to 1. Normally y = 0 goes to -1, the first row of a
    // target; upside down it goes to 1, the top of a window.
    glUniform4f(program.uniform("toClipSpace"), scale[0], scale[1] * up, -1, -up);
    glUniform2fv(program.uniform("imageSize"), 1, imageSize.data());
    glBindTexture(GL_TEXTURE_2D, texture_->name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
    ++drawCalls_;
}

void GlPainter::present() {
    // Only the framebuffer is switched, so the viewport set last decides where the picture lands.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    texture_ = picture_.get();
    addQuad(cornersOf(wholePicture()), wholePicture(), wholePicture(), {1, 1, 1, 1}, false);
    draw(plainProgram_, true);
}

Surface GlPainter::snapshot() {
    Surface image = Surface::opaqueImage(picture_->width(), picture_->height());
    // Needed after `present`, which leaves the window's framebuffer bound. Reading begins at the
    // first row, which is the picture's top, so no flip is needed.
    picture_->bind();
    glReadPixels(0, 0, image.width(), image.height(), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 image.pixels());
    image.changed();
    return image;
}

}  // namespace fuselo
