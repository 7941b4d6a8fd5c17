#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "platform/paint/RasterCache.h"

namespace fuselo {

/// These own OpenGL objects, so their context must be current when they are made, used and freed.
class GlTexture {
public:
    GlTexture(int width, int height);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture();

    unsigned name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }

    void upload(const Surface& image, int x, int y) const;

private:
    unsigned name_ = 0;
    int width_;
    int height_;
};

/// A texture to draw into. Its first row is the top of the picture.
class GlTarget : public GlTexture {
public:
    GlTarget(int width, int height);
    ~GlTarget();

    void bind() const;

private:
    unsigned framebuffer_ = 0;
};

/// The painter's one vertex shader with a fragment shader. Throws an `Error` with the driver's
/// message when they do not compile.
class GlProgram {
public:
    enum Attribute : unsigned { POSITION, TEXEL, COLOR, WINDOW };

    explicit GlProgram(const std::string& fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void use() const;
    int uniform(const char* name) const;

private:
    unsigned name_;
};

/// Keeps rasters on the GPU: small ones side by side in one atlas, so that most of a picture is a
/// single draw call, and large ones each in a texture of its own.
class GlRasterStore {
public:
    struct Location {
        const GlTexture* texture;
        Point corner;
    };

    /// Fits the atlas to the picture and lets go of the large textures that are no longer shown.
    void beginFrame(int pictureHeight);

    /// None when the atlas is full: draw what is waiting, `clearAtlas`, and ask again.
    std::optional<Location> locate(const Raster& raster);
    void clearAtlas();

private:
    struct Shelf {
        int y;
        int height;
        int usedWidth;
    };

    struct Single {
        std::unique_ptr<GlTexture> texture;
        int idleFrames = 0;
    };

    std::optional<Point> findRoom(int width, int height);

    std::unique_ptr<GlTexture> atlas_;
    std::vector<Shelf> shelves_;
    std::unordered_map<std::uint64_t, Point> packed_;
    std::unordered_map<std::uint64_t, Single> singles_;
};

}  // namespace fuselo
