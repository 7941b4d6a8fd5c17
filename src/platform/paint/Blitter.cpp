#include "platform/paint/Blitter.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include <cairo.h>

// The helpers that take or give wide vectors are always inlined, so no call passes one, and the
// ways in which processors would pass them do not matter.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace fuselo {

namespace {

// The compiler turns these into the processor's vector instructions.
using EightPixels [[gnu::vector_size(32)]] = std::uint32_t;
using PixelPairs [[gnu::vector_size(32)]] = std::uint64_t;
using EightLanes [[gnu::vector_size(32)]] = std::uint16_t;
using Halves [[gnu::vector_size(16)]] = std::uint64_t;
using Bytes [[gnu::vector_size(16)]] = std::uint8_t;
using Lanes [[gnu::vector_size(16)]] = std::uint16_t;

constexpr std::uint32_t OPAQUE = 0xFF000000U;
constexpr std::uint16_t WHOLE = 256;
constexpr double FIXED_ONE = 0x1p32;

template <class T>
[[gnu::always_inline]] inline T load(const std::uint32_t* pixels) {
    T value;
    std::memcpy(&value, pixels, sizeof value);
    return value;
}

/// `std::bit_cast`, which a build without optimisation would call.
template <class To, class From>
[[gnu::always_inline]] inline To cast(From from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

/// Each pixel times its own share out of 256, which stands in both lanes of that pixel.
[[gnu::always_inline]] inline EightPixels scaled(EightPixels pixels, EightLanes shares) {
    const auto lanes = cast<EightLanes>(pixels);
    return cast<EightPixels>((((lanes & 0xFF) * shares) >> 8) | (((lanes >> 8) * shares) & 0xFF00));
}

[[gnu::always_inline]] inline EightPixels over(EightPixels source, EightPixels below) {
    const EightPixels left = WHOLE - (source >> 24);
    return source + scaled(below, cast<EightLanes>(left | left << 16));
}

std::uint32_t scaled(std::uint32_t pixel, std::uint32_t share) {
    constexpr std::uint32_t ALTERNATE = 0x00FF00FFU;
    return (((pixel & ALTERNATE) * share >> 8U) & ALTERNATE) |
           (((pixel >> 8U) & ALTERNATE) * share & ~ALTERNATE);
}

/// Most of the painter's time goes here, so it is also built for processors with wider vectors.
[[gnu::target_clones("avx2", "default")]] void blendRow(std::uint32_t* target,
                                                        const std::uint32_t* source, int count,
                                                        std::uint16_t share) {
    constexpr int STEP = sizeof(EightPixels) / sizeof *source;
    int x = 0;
    for (; x + STEP <= count; x += STEP) {
        auto pixels = load<EightPixels>(source + x);
        const auto pairs = cast<PixelPairs>(pixels);
        if ((pairs[0] | pairs[1] | pairs[2] | pairs[3]) == 0) {
            continue;
        }
        constexpr std::uint64_t BOTH_OPAQUE = 0xFF000000FF000000ULL;
        if (share != WHOLE) {
            pixels = over(scaled(pixels, EightLanes{} + share), load<EightPixels>(target + x));
        } else if ((pairs[0] & pairs[1] & pairs[2] & pairs[3] & BOTH_OPAQUE) != BOTH_OPAQUE) {
            pixels = over(pixels, load<EightPixels>(target + x));
        }
        std::memcpy(target + x, &pixels, sizeof pixels);
    }
    for (; x < count; ++x) {
        const std::uint32_t pixel = scaled(source[x], share);
        target[x] = pixel + scaled(target[x], WHOLE - (pixel >> 24U));
    }
}

/// The channels of two pixels that lie side by side.
Lanes spread(std::uint64_t pair) {
    const auto bytes = std::bit_cast<Bytes>(Halves{pair, 0});
    return std::bit_cast<Lanes>(__builtin_shufflevector(bytes, Bytes{}, 0, 16, 1, 17, 2, 18, 3, 19,
                                                        4, 20, 5, 21, 6, 22, 7, 23));
}

/// The mix of the four pixels from `corner` on; `right` and `down` are shares out of 256.
std::uint32_t mixed(const std::uint32_t* corner, int width, std::uint16_t right,
                    std::uint16_t down) {
    const auto upper = load<std::uint64_t>(corner);
    const auto lower = load<std::uint64_t>(corner + width);
    if (upper == lower && corner[0] == corner[1]) {
        return corner[0];
    }
    const Lanes top = spread(upper);
    const Lanes columns = ((top << 8) + (spread(lower) - top) * down) >> 8;
    const Lanes other = __builtin_shufflevector(columns, columns, 4, 5, 6, 7, 4, 5, 6, 7);
    const Lanes channels = ((columns << 8) + (other - columns) * right) >> 8;
    using EightBytes [[gnu::vector_size(8)]] = std::uint8_t;
    return static_cast<std::uint32_t>(
        std::bit_cast<std::uint64_t>(__builtin_convertvector(channels, EightBytes)));
}

/// Narrows the steps from `first` to before `end` to those at which a coordinate that begins at
/// `start` lies safely between 0 and `limit`.
void keepInside(double start, double step, double limit, double& first, double& end) {
    constexpr double MARGIN = 0.01;
    if (std::abs(step) < 1e-9) {
        end = start >= MARGIN && start <= limit - MARGIN ? end : first;
        return;
    }
    const double enters = ((step > 0 ? MARGIN : limit - MARGIN) - start) / step;
    const double leaves = ((step > 0 ? limit - MARGIN : MARGIN) - start) / step;
    first = std::max(first, std::ceil(enters));
    end = std::min(end, std::floor(leaves) + 1);
}

std::uint16_t shareOf(const Placement& placement) {
    return static_cast<std::uint16_t>(std::lround(placement.alpha * WHOLE));
}

}  // namespace

Blitter::Blitter(const Surface& target)
    : pixels_(target.pixels()),
      stride_(cairo_image_surface_get_stride(target.get()) / static_cast<int>(sizeof *pixels_)) {}

void Blitter::fill(const Rect& area, Rgb color) const {
    for (int y = static_cast<int>(area.y); y < area.bottom(); ++y) {
        std::fill_n(row(y) + static_cast<int>(area.x), static_cast<int>(area.width),
                    color | OPAQUE);
    }
}

void Blitter::draw(const Placement& placement, const Rect& area) const {
    if (placement.aligned) {
        copy(placement, area);
    } else {
        resample(placement, area);
    }
}

void Blitter::copy(const Placement& placement, const Rect& area) const {
    const Surface& image = placement.raster->image;
    const std::ptrdiff_t width = image.width();
    const std::uint32_t* source = image.pixels() +
                                  static_cast<int>(area.y - placement.matrix.ty) * width +
                                  static_cast<int>(area.x - placement.matrix.tx);
    const std::uint16_t share = shareOf(placement);
    const bool covers =
        share == WHOLE && placement.matrix.apply(placement.raster->solid).intersected(area) == area;
    for (int y = 0; y < area.height; ++y) {
        if (covers) {
            std::memcpy(row(static_cast<int>(area.y) + y) + static_cast<int>(area.x),
                        source + y * width, static_cast<std::size_t>(area.width) * sizeof *source);
            continue;
        }
        blendRow(row(static_cast<int>(area.y) + y) + static_cast<int>(area.x), source + y * width,
                 static_cast<int>(area.width), share);
    }
}

void Blitter::resample(const Placement& placement, const Rect& area) const {
    const Surface& image = placement.raster->image;
    const std::uint32_t* source = image.pixels();
    const int width = image.width();
    const int height = image.height();
    const std::uint16_t share = shareOf(placement);

    // Filtering measures from the middles of the pixels. The raster's clear rim makes its edges.
    const double shift = placement.smooth ? -0.5 : 0;
    const std::uint16_t fractionMask = placement.smooth ? 0xFF : 0;
    const Matrix toRaster = placement.matrix.inverted().then(Matrix::translation(shift, shift));
    const auto fixed = [](double value) { return static_cast<std::int64_t>(value * FIXED_ONE); };
    const std::int64_t stepU = fixed(toRaster.a);
    const std::int64_t stepV = fixed(toRaster.b);

    std::vector<std::uint32_t> samples(static_cast<std::size_t>(area.width));
    for (int y = static_cast<int>(area.y); y < area.bottom(); ++y) {
        // From the placement's own edge, so that every part of it gets the same pixels as the
        // whole.
        const double edge = placement.area.x;
        const Point start = toRaster.apply(Point{edge + 0.5, y + 0.5});
        double first = area.x - edge;
        double end = area.right() - edge;
        keepInside(start.x, toRaster.a, width - 1, first, end);
        keepInside(start.y, toRaster.b, height - 1, first, end);
        if (first >= end) {
            continue;
        }
        const int count = static_cast<int>(end - first);
        std::int64_t u = fixed(start.x) + stepU * static_cast<int>(first);
        std::int64_t v = fixed(start.y) + stepV * static_cast<int>(first);
        for (int x = 0; x < count; ++x, u += stepU, v += stepV) {
            samples[x] = mixed(source + (v >> 32) * width + (u >> 32), width,
                               static_cast<std::uint16_t>(u >> 24) & fractionMask,
                               static_cast<std::uint16_t>(v >> 24) & fractionMask);
        }
        blendRow(row(y) + static_cast<int>(edge + first), samples.data(), count, share);
    }
}

}  // namespace fuselo
