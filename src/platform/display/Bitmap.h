#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/display/DisplayObject.h"

namespace fuselo {

class Graphic;
class Surface;

/// A rectangle of pixels, and equally the GPU's texture. It remembers what was drawn into it and
/// makes pixels only when a painter or a caller wants them, so drawing is cheap and the picture
/// stays sharp at any size. `scale` is its pixels per point: a `Picture` shows it that much
/// smaller.
class Bitmap : public Object {
public:
    /// Transparent, or opaque in the given colour. A side below 1 is an `ArgumentError`.
    Bitmap(int width, int height, double scale = 1, std::optional<Rgb> background = {});
    ~Bitmap() override;

    static Ref<Bitmap> of(const Surface& image);
    static Ref<Bitmap> loadPng(const std::string& path);

    int width() const { return width_; }
    int height() const { return height_; }
    double scale() const { return scale_; }

    /// Draws the object as it looks now. Its own position, scale and colour are left out: `matrix`
    /// maps its own space to pixels. `clip` is in pixels.
    void draw(AnyDisplay object, const Matrix& matrix = {}, const ColorTransform& color = {},
              std::optional<Rect> clip = {});
    void draw(const Bitmap& source, const Matrix& matrix = {});

    /// A new bitmap of the same scale with a rectangle of this one's pixels.
    Ref<Bitmap> region(const Rect& pixels) const;

    /// 0xAARRGGBB, not premultiplied; 0 outside.
    std::uint32_t pixel(int x, int y) const;

    std::string encodePng() const;

    /// Asks the painter to make its copy for `magnification` times the size in points ahead of
    /// its first showing, as a loading screen wants.
    void prepare(double magnification) const {
        prepare(Matrix::scaling(magnification, magnification));
    }

    /// The same for showing it with `toStage` from its points to the stage's, which may turn it.
    void prepare(const Matrix& toStage) const;

    /// The present content, in pixels.
    const Ref<const Graphic>& graphic() const;
    const Surface& pixels() const;

private:
    struct Content;

    int width_;
    int height_;
    double scale_;
    std::unique_ptr<Content> content_;
};

}  // namespace fuselo
