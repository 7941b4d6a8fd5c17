/*
 * Compares the Blitter, byte for byte, with a plain version that filters and lays one pixel at a
 * time. A soft disc is drawn over a patterned backdrop under several turns, scales and alphas.
 * Each placement is drawn three times on equal backdrops: by the plain version, by the Blitter in
 * one piece and by the Blitter in small parts. As the results must be identical, a rounding step
 * or its order can only change in both versions together.
 */
#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include <gtest/gtest.h>

#include "platform/paint/Blitter.h"

namespace fuselo {
namespace {

constexpr int SIDE = 40;

/// A disc with a soft edge and a clear rim, in colours that change from pixel to pixel, so that
/// a sample from the wrong place or a lane out of order shows. Its rows tell where they show.
Ref<Raster> disc() {
    auto raster = std::make_shared<Raster>();
    raster->image = Surface::image(SIDE, SIDE);
    std::uint32_t* pixels = raster->image.pixels();
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            // The radius is 18 of the 20 pixels to the edge, which leaves the rim clear. Alpha is
            // full up to three quarters of it, 13.5 pixels, and falls to 0 at 18.
            const double distance = std::hypot(x - SIDE / 2.0, y - SIDE / 2.0) / (SIDE / 2.0 - 2);
            const auto alpha =
                static_cast<std::uint32_t>(std::clamp(4 * (1 - distance), 0.0, 1.0) * 255);
            // Colours are premultiplied: shade, alpha - shade and alpha / 3 can none of them
            // exceed alpha, which the blending relies on.
            const auto shade = static_cast<std::uint32_t>((x * 37 + y * 11) % 256) * alpha / 255;
            pixels[y * SIDE + x] = alpha << 24U | shade << 16U | (alpha - shade) << 8U | alpha / 3;
        }
    }
    raster->image.changed();
    for (int y = 0; y < SIDE; ++y) {
        const std::uint32_t* row = pixels + y * SIDE;
        const auto shows = [](std::uint32_t pixel) { return pixel != 0; };
        const int start = static_cast<int>(std::find_if(row, row + SIDE, shows) - row);
        // Counts the clear pixels from the right, so the end is exclusive. A fully clear row gives
        // start 40 and end 0, which the max below turns into the empty range 40 to 40.
        const int end = SIDE - static_cast<int>(std::find_if(std::reverse_iterator(row + SIDE),
                                                             std::reverse_iterator(row), shows) -
                                                std::reverse_iterator(row + SIDE));
        raster->shown.push_back({start, std::max(start, end)});
    }
    return raster;
}

Surface backdrop(int width, int height) {
    Surface picture = Surface::opaqueImage(width, height);
    std::uint32_t* pixels = picture.pixels();
    for (int i = 0; i < width * height; ++i) {
        // The product wraps at 32 bits and scatters the index over the colour bits, so
        // neighbouring pixels differ. The alpha byte is set to full.
        pixels[i] = 0xFF000000U | (static_cast<std::uint32_t>(i) * 2654435761U >> 8U);
    }
    return picture;
}

// The share runs from 0 to 256, so that 256 returns the pixel unchanged; 128 turns 255 into 127.
std::uint32_t scaled(std::uint32_t pixel, std::uint32_t share) {
    std::uint32_t result = 0;
    for (const unsigned shift : {0U, 8U, 16U, 24U}) {
        result |= (((pixel >> shift) & 0xFFU) * share >> 8U) << shift;
    }
    return result;
}

/// Filters one pixel at a time and lays it. A copy is a sharp resample without a turn.
void drawOneByOne(const Surface& picture, const Placement& placement) {
    const Surface& image = placement.raster->image;
    const std::uint32_t* source = image.pixels();
    // Smooth sampling mixes the four pixels whose centres surround the point, and centres lie half
    // a pixel in. Sharp sampling takes the pixel that contains the point and needs no shift.
    const double shift = placement.smooth ? -0.5 : 0;
    const Matrix toRaster = placement.matrix.inverted().then(Matrix::translation(shift, shift));
    const auto share = static_cast<std::uint32_t>(std::lround(placement.alpha * 256));
    // Rounds down after each mix: from 100 to 200 with part 64 gives (25600 + 6400) >> 8 = 125.
    const auto between = [](int from, int to, int part) {
        return (from * 256 + (to - from) * part) >> 8;
    };
    // Gives 32 bits of fraction. Multiplying the fixed step by the column equals adding it that
    // many times, so a row cut into parts can meet the same positions as a whole one.
    const auto fixed = [](double value) { return static_cast<std::int64_t>(value * 0x1p32); };
    for (int y = static_cast<int>(placement.area.y); y < placement.area.bottom(); ++y) {
        // Each row steps from the placement's left edge; the clear rim hides where it stops.
        const Point start = toRaster.apply(Point{placement.area.x + 0.5, y + 0.5});
        for (int step = 0; step < placement.area.width; ++step) {
            const std::int64_t fixedU = fixed(start.x) + fixed(toRaster.a) * step;
            const std::int64_t fixedV = fixed(start.y) + fixed(toRaster.b) * step;
            const double u = static_cast<double>(fixedU) * 0x1p-32;
            const double v = static_cast<double>(fixedV) * 0x1p-32;
            // Keeps both coordinates below 39, so that the sample's right and lower neighbours
            // still lie inside the 40 by 40 raster. What is skipped falls in the clear rim.
            if (u < 0.01 || v < 0.01 || u > SIDE - 1.01 || v > SIDE - 1.01) {
                continue;
            }
            const int x = static_cast<int>(placement.area.x) + step;
            // The top eight bits of the fraction: at 3.25 the part is 64 of 256. A part of 0 keeps
            // the corner pixel alone, which is the sharp case.
            const int right = placement.smooth ? static_cast<int>((fixedU >> 24) & 0xFF) : 0;
            const int down = placement.smooth ? static_cast<int>((fixedV >> 24) & 0xFF) : 0;
            const std::uint32_t* corner = source + (fixedV >> 32) * SIDE + (fixedU >> 32);
            std::uint32_t sample = 0;
            for (const unsigned shift : {0U, 8U, 16U, 24U}) {
                const auto channel = [&](int offset) {
                    return static_cast<int>((corner[offset] >> shift) & 0xFFU);
                };
                // Mixes downwards first and then across. The other order could round differently
                // and break the exact comparison.
                const int left = between(channel(0), channel(SIDE), down);
                const int rightColumn = between(channel(1), channel(SIDE + 1), down);
                sample |= static_cast<std::uint32_t>(between(left, rightColumn, right)) << shift;
            }
            std::uint32_t& below = picture.pixels()[y * picture.width() + x];
            const std::uint32_t laid = scaled(sample, share);
            // With full alpha the share left is 1, which rounds every channel below to 0; with
            // none it is 256 and the backdrop stays. No channel exceeds the laid alpha, so the sum
            // cannot pass 255 and carry into the next one.
            below = laid + scaled(below, 256 - (laid >> 24U));
        }
    }
}

struct Case {
    double turn;
    double scale;
    double alpha;
    bool smooth;
    // Marks a plain copy onto whole pixels, so the cases that set it have no turn, a scale of 1
    // and no smoothing.
    bool aligned = false;
};

TEST(Blitter, LaysEightPixelsAtOnceAsOneByOneAndInAnyParts) {
    const Ref<Raster> raster = disc();
    for (const auto& [turn, scale, alpha, smooth, aligned] :
         {Case{0, 1, 1, true}, Case{0.3, 1, 1, true}, Case{1.9, 1.7, 1, true},
          Case{-0.7, 0.45, 1, true}, Case{2.5, 1.2, 0.5, true}, Case{0.9, 2.3, 1, false},
          Case{0, 0.8, 0.3, true}, Case{0, 1, 1, false, true}, Case{0, 1, 0.6, false, true}}) {
        SCOPED_TRACE(testing::Message() << "turn " << turn << ", scale " << scale);
        const double cosine = std::cos(turn) * scale;
        const double sine = std::sin(turn) * scale;
        const Point corner = aligned ? Point{50, 40} : Point{50.4, 40.7};
        Placement placement{.raster = raster,
                            .matrix = Matrix{cosine, sine, -sine, cosine, corner.x, corner.y}};
        // Clipped to the surface, since neither version should write outside it. The case turned
        // by 0.9 at scale 2.3 would otherwise begin near x -22.
        placement.area = placement.matrix.apply(Rect{0, 0, SIDE, SIDE})
                             .roundedOut()
                             .intersected({0, 0, 120, 90});
        placement.alpha = alpha;
        placement.aligned = aligned;
        placement.smooth = smooth;

        const Surface expected = backdrop(120, 90);
        drawOneByOne(expected, placement);
        const Surface whole = backdrop(120, 90);
        Blitter(whole).draw(placement, placement.area);
        const Surface parts = backdrop(120, 90);
        const Blitter blitter(parts);
        // Parts of odd sizes leave every number of pixels after the groups of eight.
        constexpr double PART_WIDTH = 13;
        constexpr double PART_HEIGHT = 3;
        for (double y = placement.area.y; y < placement.area.bottom(); y += PART_HEIGHT) {
            for (double x = placement.area.x; x < placement.area.right(); x += PART_WIDTH) {
                // Each part is given with the same full placement, so sampling still starts from
                // the placement's own edge; the last column and row of parts are trimmed to the
                // area.
                blitter.draw(placement,
                             Rect{x, y, PART_WIDTH, PART_HEIGHT}.intersected(placement.area));
            }
        }
        const std::size_t bytes = 120 * 90 * sizeof(std::uint32_t);
        EXPECT_EQ(std::memcmp(whole.pixels(), expected.pixels(), bytes), 0);
        EXPECT_EQ(std::memcmp(parts.pixels(), expected.pixels(), bytes), 0);
    }
}

}  // namespace
}  // namespace fuselo
