/*
 * Wraps textures, framebuffers and shader programs in owning objects, and decides where each
 * raster lives on the GPU. A frame starts with `beginFrame`, which provides the atlas; `locate`
 * then finds a raster by its key or uploads it on first use. Small rasters are packed onto shelves
 * in the atlas, and large ones get textures that are dropped after a spell without use. When the
 * atlas is full, nothing is evicted piecemeal: the caller empties it as a whole.
 */
#include "platform/gpu/GlObjects.h"

#include <algorithm>
#include <array>

#include <epoxy/gl.h>

#include "platform/core/Error.h"

namespace fuselo {

namespace {

// The varyings pass through unchanged. `toClipSpace` holds the scale in xy and the offset in zw,
// so the caller decides which way is up.
constexpr const char* VERTEX_SHADER = R"(#version 120
attribute vec2 aPosition;
attribute vec3 aTexel;
attribute vec4 aColor;
attribute vec4 aWindow;
uniform vec4 toClipSpace;
varying vec2 position;
varying vec3 texel;
varying vec4 color;
varying vec4 window;
void main() {
    position = aPosition;
    texel = aTexel;
    color = aColor;
    window = aWindow;
    gl_Position = vec4(aPosition * toClipSpace.xy + toClipSpace.zw, 0.0, 1.0);
})";

// A large texture goes at the 81st `beginFrame` in a row without a `locate` for it.
constexpr int SINGLE_IDLE_FRAMES = 80;

/// Shelves come in steps of this height, so that rasters of about one height share them.
constexpr int SHELF_STEP = 8;

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // An attached shader is only marked here and lives on until its program is deleted. The log
    // has to be read before this.
    glDeleteShader(shader);
    if (compiled == GL_FALSE) {
        throw Error(std::string("a shader does not compile: ") + log.data());
    }
}

}  // namespace

GlTexture::GlTexture(int width, int height) : width_(width), height_(height) {
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    // The null pointer reserves storage with undefined content, so a texture must be uploaded to
    // or cleared before it is sampled.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and without them the texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &name_);
}

// The image must fit inside the texture at (x, y). Each pixel is read as one 32-bit word with
// alpha in the top byte, whatever the byte order of the machine. The texture stays bound
// afterwards.
void GlTexture::upload(const Surface& image, int x, int y) const {
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width(), image.height(), GL_BGRA,
                    GL_UNSIGNED_INT_8_8_8_8_REV, image.pixels());
}

// The base class has made the texture by now, so it can be attached. The new framebuffer stays
// bound.
GlTarget::GlTarget(int width, int height) : GlTexture(width, height) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name(), 0);
}

GlTarget::~GlTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
}

void GlTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width(), height());
}

GlProgram::GlProgram(const std::string& fragmentSource) : name_(glCreateProgram()) {
    attachShader(name_, GL_VERTEX_SHADER, VERTEX_SHADER);
    attachShader(name_, GL_FRAGMENT_SHADER, fragmentSource.c_str());
    // Attribute numbers take effect only at linking, so they are bound before it. As each program
    // uses the same numbers, one vertex layout serves them all.
    glBindAttribLocation(name_, POSITION, "aPosition");
    glBindAttribLocation(name_, TEXEL, "aTexel");
    glBindAttribLocation(name_, COLOR, "aColor");
    glBindAttribLocation(name_, WINDOW, "aWindow");
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        throw Error("the shaders do not link");
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(name_);
}

void GlProgram::use() const {
    glUseProgram(name_);
}

// Gives -1 for a uniform that the linked program does not use; OpenGL ignores values set there.
int GlProgram::uniform(const char* name) const {
    return glGetUniformLocation(name_, name);
}

void GlRasterStore::beginFrame(int pictureHeight) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // A picture 1080 high gets an atlas of 2048 and one 1440 high gets 4096, unless the driver
    // allows less.
    const int side = std::min(pictureHeight > 1100 ? 4096 : 2048, largest);
    if (!atlas_ || atlas_->width() != side) {
        atlas_ = std::make_unique<GlTexture>(side, side);
        // The remembered places belong to the old texture and would point at undefined content in
        // the new one.
        clearAtlas();
    }
    for (auto& single : singles_) {
        ++single.second.idleFrames;
    }
    std::erase_if(singles_,
                  [](const auto& single) { return single.second.idleFrames > SINGLE_IDLE_FRAMES; });
}

// Forgets the places but leaves the pixels, which later uploads overwrite. Quads that still refer
// to them must be drawn first.
void GlRasterStore::clearAtlas() {
    shelves_.clear();
    packed_.clear();
}

// Needs an earlier `beginFrame` for the atlas. A raster that is already held is not uploaded
// again, so changed pixels need another key.
std::optional<GlRasterStore::Location> GlRasterStore::locate(const Raster& raster) {
    if (const auto found = packed_.find(raster.key); found != packed_.end()) {
        return Location{atlas_.get(), found->second};
    }
    const int width = raster.image.width();
    const int height = raster.image.height();
    // In an atlas of 2048, a raster with a side over 512 gets its own texture.
    if (std::max(width, height) > atlas_->width() / 4) {
        Single& single = singles_[raster.key];
        if (!single.texture) {
            single.texture = std::make_unique<GlTexture>(width, height);
            single.texture->upload(raster.image, 0, 0);
        }
        single.idleFrames = 0;
        return Location{single.texture.get(), {}};
    }
    const auto corner = findRoom(width, height);
    if (!corner) {
        return std::nullopt;
    }
    atlas_->upload(raster.image, static_cast<int>(corner->x), static_cast<int>(corner->y));
    packed_.emplace(raster.key, *corner);
    return Location{atlas_.get(), *corner};
}

std::optional<Point> GlRasterStore::findRoom(int width, int height) {
    // Rounds up to a whole step, so 17 becomes 24. Shelves from 24 to 36 high are then acceptable,
    // which keeps low rasters from wasting tall shelves.
    const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& candidate) {
        return candidate.height >= shelfHeight && candidate.height <= shelfHeight * 3 / 2 &&
               candidate.usedWidth + width <= atlas_->width();
    });
    if (shelf == shelves_.end()) {
        // Shelves are stacked downwards and never reordered, so the last one marks where free
        // space begins.
        const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        if (y + shelfHeight > atlas_->height()) {
            return std::nullopt;
        }
        shelf = shelves_.insert(shelves_.end(), {y, shelfHeight, 0});
    }
    // The old used width is the new raster's x. A fresh shelf needs no width check, because
    // `locate` sends only rasters of up to a quarter of the atlas here.
    const int x = std::exchange(shelf->usedWidth, shelf->usedWidth + width);
    return Point{static_cast<double>(x), static_cast<double>(shelf->y)};
}

}  // namespace fuselo
