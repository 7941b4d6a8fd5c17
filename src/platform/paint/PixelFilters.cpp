/*
 * Changes the pixels of an image in place: tints, colour matrices, and glows outside or inside the
 * ink. `changePixels` unpacks each pixel to premultiplied floats, calls a function on it and packs
 * the answer. Both glows first blur the opacity into a separate field, because the pixels they
 * read would otherwise already be changed. `applyFilter` picks the `apply` that fits the filter's
 * kind, and lengths in a filter are multiplied by `scale` to give pixels.
 */
#include "platform/paint/PixelFilters.h"

#include <algorithm>
#include <span>

namespace fuselo {

namespace {

/// A premultiplied colour, each channel from 0 to 1.
struct Pixel {
    static Pixel unpack(std::uint32_t packed) {
        const auto channel = [packed](unsigned shift) {
            return static_cast<float>((packed >> shift) & 0xFFU) * (1.0F / 255);
        };
        return {channel(16), channel(8), channel(0), channel(24)};
    }

    // The colour is unpacked as opaque and then scaled in all four channels, which makes it
    // premultiplied: pure red at 0.5 becomes red 0.5, alpha 0.5.
    static Pixel of(Rgb color, double alpha) { return unpack(color | 0xFF000000U) * alpha; }

    // No colour channel may exceed the opacity in a premultiplied pixel, so each is cut to it: red
    // 0.8 under alpha 0.5 is stored as 0.5, the byte 128. Filters can therefore return values out
    // of range.
    std::uint32_t pack() const {
        const float opacity = std::clamp(alpha, 0.0F, 1.0F);
        const auto byte = [opacity](float value) {
            // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and run for each pixel.
            return static_cast<std::uint32_t>(std::clamp(value, 0.0F, opacity) * 255 + 0.5F);
        };
        return byte(alpha) << 24U | byte(red) << 16U | byte(green) << 8U | byte(blue);
    }

    Pixel operator*(double factor) const {
        const auto by = static_cast<float>(factor);
        return {red * by, green * by, blue * by, alpha * by};
    }

    Pixel operator+(const Pixel& other) const {
        return {red + other.red, green + other.green, blue + other.blue, alpha + other.alpha};
    }

    float red;
    float green;
    float blue;
    float alpha;
};

/// Replaces each pixel by `change(pixel, its position in the image)`.
template <class Change>
void changePixels(const Surface& image, Change change) {
    // Treats the image as one run of pixels, which holds only while its rows have no gaps.
    const std::span pixels(image.pixels(),
                           static_cast<std::size_t>(image.width()) * image.height());
    for (std::size_t index = 0; index < pixels.size(); ++index) {
        pixels[index] = change(Pixel::unpack(pixels[index]), index).pack();
    }
    image.changed();
}

/// Averages each row over a box and turns the picture on its side, so that two calls blur both
/// ways.
std::vector<float> blurRows(const std::vector<float>& values, int width, int height, int radius) {
    std::vector<float> turned(values.size());
    const float share = 1.0F / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const auto at = [&](int x) { return x >= 0 && x < width ? values[y * width + x] : 0.0F; };
        float sum = 0;
        // Starts `radius` early to fill the sum before the first value is written.
        for (int x = -radius; x < width; ++x) {
            // The box slides: one value enters and one leaves, so the cost does not grow with the
            // radius. With radius 1 the row 0, 3, 0 becomes 1, 1, 1. Values beyond the row count
            // as 0.
            sum += at(x + radius) - at(x - radius - 1);
            if (x >= 0) {
                // Rows become columns, so the result is `height` wide and `width` high.
                turned[x * height + y] = sum * share;
            }
        }
    }
    return turned;
}

// Two passes of this radius spread by half the blur: 20 gives radius 5 and a spread of 10. The
// least radius is 1, so even a tiny blur softens.
int blurRadius(double blurPixels) {
    return std::max(1, static_cast<int>(std::lround(blurPixels / 4)));
}

/// The opacity blurred as over the whole picture, on the image grown by `margin` clear pixels
/// on every side. Two box passes carry it `2 * blurRadius` pixels beyond the ink and no further.
std::vector<float> blurredOpacity(const Surface& image, double blurPixels, int margin = 0) {
    const int width = image.width() + 2 * margin;
    const int height = image.height() + 2 * margin;
    std::vector<float> values(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < image.height(); ++y) {
        const std::uint32_t* row = image.pixels() + static_cast<std::size_t>(y) * image.width();
        std::transform(row, row + image.width(), values.begin() + (y + margin) * width + margin,
                       [](std::uint32_t pixel) { return Pixel::unpack(pixel).alpha; });
    }
    const int radius = blurRadius(blurPixels);
    for (int pass = 0; pass < 2; ++pass) {
        // The inner call blurs along the rows and turns the field, the outer one blurs along the
        // former columns and turns it back; hence the swapped sizes.
        values = blurRows(blurRows(values, width, height, radius), height, width, radius);
    }
    return values;
}

/// The image's part of a field grown by `margin`, as it reads from `shift` pixels away: each
/// pixel takes its value from the point that lies `shift` before it, between pixels by the four
/// around it; beyond the grown field the values are 0.
std::vector<float> shifted(std::vector<float> values, int width, int height, int margin,
                           Point shift) {
    // With a margin the field must still be cut down to the image, even when nothing moves.
    if (shift == Point{} && margin == 0) {
        return values;
    }
    const int grownWidth = width + 2 * margin;
    const auto at = [&](int x, int y) {
        return x >= 0 && x < grownWidth && y >= 0 && y < height + 2 * margin
                   ? values[y * grownWidth + x]
                   : 0.0F;
    };
    // Splits the way back into whole pixels and a remainder from 0 up to 1. For a shift of 2.25
    // these are -3 and 0.75, so pixel 10 takes a quarter of 7 and three quarters of 8, which is
    // the value at 7.75.
    const double left = std::floor(-shift.x);
    const double top = std::floor(-shift.y);
    const auto across = static_cast<float>(-shift.x - left);
    const auto down = static_cast<float>(-shift.y - top);
    const int fromX = static_cast<int>(left) + margin;
    const int fromY = static_cast<int>(top) + margin;
    std::vector<float> result(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int u = x + fromX;
            const int v = y + fromY;
            const float upper = at(u, v) * (1 - across) + at(u + 1, v) * across;
            const float lower = at(u, v + 1) * (1 - across) + at(u + 1, v + 1) * across;
            result[y * width + x] = upper * (1 - down) + lower * down;
        }
    }
    return result;
}

// Needs at least one stop, and stops sorted by position. Positions before the first or from the
// last onwards take the colour of that end; between two stops the premultiplied colours are mixed,
// so a quarter of the way along gives 75% of the first. `next` lies strictly beyond the position
// and `previous` does not, so the divisor is above 0 even when stops coincide.
Pixel gradientAt(const std::vector<InnerGlowFilter::Stop>& stops, double position) {
    const auto colorOf = [](const auto& stop) { return Pixel::of(stop.color, stop.alpha); };
    const auto next =
        std::ranges::upper_bound(stops, position, {}, &InnerGlowFilter::Stop::position);
    if (next == stops.begin() || next == stops.end()) {
        return colorOf(next == stops.begin() ? stops.front() : stops.back());
    }
    const auto previous = std::prev(next);
    const double share = (position - previous->position) / (next->position - previous->position);
    return colorOf(*previous) * (1 - share) + colorOf(*next) * share;
}

void apply(const Surface& image, const ColorMatrixFilter& filter, double /*scale*/) {
    changePixels(image, [&](Pixel pixel, std::size_t /*index*/) {
        // A clear pixel has no colour to recover, and dividing by its alpha would fail.
        if (pixel.alpha == 0) {
            return pixel;
        }
        // The matrix works on plain colours, so the alpha is divided out here and the new one
        // multiplied in at the end.
        const Pixel plain = pixel * (1 / pixel.alpha);
        const auto row = [&](std::size_t number) {
            // Each row has five weights: red, green, blue, alpha and a constant counted in 255ths,
            // so that 51 adds 0.2.
            const double* weights = &filter.matrix.at(number * 5);
            const double value = weights[0] * plain.red + weights[1] * plain.green +
                                 weights[2] * plain.blue + weights[3] * pixel.alpha +
                                 weights[4] / 255;
            return static_cast<float>(std::clamp(value, 0.0, 1.0));
        };
        return Pixel{row(0), row(1), row(2), 1} * row(3);
    });
}

void apply(const Surface& image, const GlowFilter& filter, double scale) {
    const auto halo = blurredOpacity(image, filter.blur * scale);
    const Pixel color = Pixel::of(filter.color, filter.alpha);
    changePixels(image, [&](Pixel pixel, std::size_t index) {
        // The halo lies behind the ink and shows only as far as the pixel is clear: a half-opaque
        // pixel takes half of it. Strength can push the halo past 1, hence the clamp.
        return pixel +
               color * (std::clamp(halo[index] * filter.strength, 0.0, 1.0) * (1 - pixel.alpha));
    });
}

void apply(const Surface& image, const InnerGlowFilter& filter, double scale) {
    if (filter.stops.empty()) {
        return;
    }
    const double moved = filter.distance * scale;
    const double turn = toRadians(filter.angle);
    // A moved glow reads the blur from beyond the image's edge too, where it fades out as it
    // would over the whole picture; unmoved, it reads only within the image.
    const int margin = moved == 0 ? 0 : 2 * blurRadius(filter.blur * scale);
    const auto depth =
        shifted(blurredOpacity(image, filter.blur * scale, margin), image.width(), image.height(),
                margin, {moved * std::cos(turn), moved * std::sin(turn)});
    changePixels(image, [&](Pixel pixel, std::size_t index) {
        // The blurred opacity is high deep inside the ink and falls towards its edge, so one minus
        // it grows outwards. A depth of 0.5 with a strength of 1.5 reads the gradient at 0.75.
        const Pixel glow = gradientAt(filter.stops, (1 - depth[index]) * filter.strength);
        // Lays the glow over the pixel but only where there is ink; the two alpha terms add up to
        // the pixel's own alpha, so the outline stays as it was.
        return glow * pixel.alpha + pixel * (1 - glow.alpha);
    });
}

}  // namespace

void applyTint(const Surface& image, const ColorTransform& tint) {
    changePixels(image, [&](Pixel pixel, std::size_t /*index*/) {
        const auto change = [&](float value, double multiplier, double offset) {
            // The colour is premultiplied, so the offset must be weighted by the alpha: 51 adds
            // 0.2 to an opaque pixel and 0.1 to a half-opaque one. The alpha multiplier is left to
            // the caller.
            return static_cast<float>(value * multiplier + pixel.alpha * offset * (1.0 / 255));
        };
        return Pixel{change(pixel.red, tint.redMultiplier, tint.redOffset),
                     change(pixel.green, tint.greenMultiplier, tint.greenOffset),
                     change(pixel.blue, tint.blueMultiplier, tint.blueOffset), pixel.alpha};
    });
}

void applyFilter(const Surface& image, const Filter& filter, double scale) {
    std::visit([&](const auto& kind) { apply(image, kind, scale); }, filter);
}

double reachOf(const Filter& filter) {
    const auto* glow = std::get_if<GlowFilter>(&filter);
    // Half the blur is what the two passes spread, and 2 more allow for rounding of the radius.
    // The other kinds leave clear pixels clear and so reach nowhere.
    return glow ? glow->blur / 2 + 2 : 0;
}

std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const Pixel color = Pixel::unpack(pixel);
    if (color.alpha == 0) {
        return 0;
    }
    // Dividing by the alpha makes the packed pixel opaque, so the alpha byte is taken from the
    // original: 0x80800000 becomes 0x80FF0000.
    return ((color * (1 / color.alpha)).pack() & 0xFFFFFFU) | (pixel & 0xFF000000U);
}

}  // namespace fuselo
