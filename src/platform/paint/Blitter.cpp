#include "platform/paint/Blitter.h"

#include <algorithm>
#include <array>
#include <cstring>

// The helpers that take or give wide vectors are always inlined, so no call passes one, and the
// ways in which processors would pass them do not matter.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace fuselo {

namespace {

// The compiler turns these into the processor's vector instructions.
using EightPixels [[gnu::vector_size(32)]] = std::uint32_t;
using PixelPairs [[gnu::vector_size(32)]] = std::uint64_t;
using EightLanes [[gnu::vector_size(32)]] = std::uint16_t;

constexpr std::uint32_t OPAQUE = 0xFF000000U;
constexpr std::uint16_t WHOLE = 256;
constexpr double FIXED_ONE = 0x1p32;

template <class T>
[[gnu::always_inline]] inline T load(const void* pixels) {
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

/// Lays eight pixels over those at `target`, each times `share` out of 256.
[[gnu::always_inline]] inline void blendEight(std::uint32_t* target, EightPixels pixels,
                                              std::uint16_t share) {
    const auto pairs = cast<PixelPairs>(pixels);
    if ((pairs[0] | pairs[1] | pairs[2] | pairs[3]) == 0) {
        return;
    }
    constexpr std::uint64_t BOTH_OPAQUE = 0xFF000000FF000000ULL;
    if (share != WHOLE) {
        pixels = over(scaled(pixels, EightLanes{} + share), load<EightPixels>(target));
    } else if ((pairs[0] & pairs[1] & pairs[2] & pairs[3] & BOTH_OPAQUE) != BOTH_OPAQUE) {
        pixels = over(pixels, load<EightPixels>(target));
    }
    std::memcpy(target, &pixels, sizeof pixels);
}

constexpr int STEP = sizeof(EightPixels) / sizeof(std::uint32_t);

/// Lays the first `count` of eight pixels, by way of a copy when the eight would run past `end`.
[[gnu::always_inline]] inline void blendFirst(std::uint32_t* target, const std::uint32_t* end,
                                              EightPixels pixels, int count, std::uint16_t share) {
    if (target + STEP <= end) {
        // The other lanes lay the pixels that lie there again.
        const auto below = load<EightPixels>(target);
        const EightPixels laid = over(scaled(pixels, EightLanes{} + share), below);
        constexpr EightPixels LANES{0, 1, 2, 3, 4, 5, 6, 7};
        const auto kept = cast<EightPixels>(LANES < static_cast<std::uint32_t>(count));
        const EightPixels result = (laid & kept) | (below & ~kept);
        std::memcpy(target, &result, sizeof result);
        return;
    }
    std::array<std::uint32_t, STEP> below{};
    const std::size_t bytes = static_cast<std::size_t>(count) * sizeof *target;
    std::memcpy(below.data(), target, bytes);
    blendEight(below.data(), pixels, share);
    std::memcpy(target, below.data(), bytes);
}

/// Most of the painter's time goes here, so it is also built for processors with wider vectors.
/// The pictures end at `targetEnd` and `sourceEnd`.
[[gnu::target_clones("avx2", "default")]] void blendRow(std::uint32_t* target,
                                                        const std::uint32_t* targetEnd,
                                                        const std::uint32_t* source,
                                                        const std::uint32_t* sourceEnd, int count,
                                                        std::uint16_t share) {
    int x = 0;
    for (; x + STEP <= count; x += STEP) {
        blendEight(target + x, load<EightPixels>(source + x), share);
    }
    if (x < count && source + x + STEP <= sourceEnd) {
        blendFirst(target + x, targetEnd, load<EightPixels>(source + x), count - x, share);
        return;
    }
    for (; x < count; ++x) {
        const std::uint32_t pixel = scaled(source[x], share);
        target[x] = pixel + scaled(target[x], WHOLE - (pixel >> 24U));
    }
}

/// Goes `share` out of 256 of the way from `from` to `to`, in each lane.
[[gnu::always_inline]] inline EightLanes between(EightLanes from, EightLanes to, EightLanes share) {
    // The sums wrap, but what they stand for lies between 0 and 0xFFFF, so they come out exact.
    return ((from << 8) + (to - from) * share) >> 8;
}

[[gnu::always_inline]] inline EightLanes evenChannels(EightPixels pixels) {
    return cast<EightLanes>(pixels) & 0xFF;
}

[[gnu::always_inline]] inline EightLanes oddChannels(EightPixels pixels) {
    return cast<EightLanes>(pixels) >> 8;
}

/// The four pixels around each of eight places in a raster, and how far each place lies from the
/// top-left one, as shares out of 256 that stand in both lanes of each pixel.
struct Corners {
    EightPixels topLeft;
    EightPixels topRight;
    EightPixels bottomLeft;
    EightPixels bottomRight;
    EightLanes right;
    EightLanes down;
};

[[gnu::always_inline]] inline EightLanes mixedLanes(const Corners& corners,
                                                    EightLanes (*channels)(EightPixels)) {
    const EightLanes left =
        between(channels(corners.topLeft), channels(corners.bottomLeft), corners.down);
    const EightLanes right =
        between(channels(corners.topRight), channels(corners.bottomRight), corners.down);
    return between(left, right, corners.right);
}

[[gnu::always_inline]] inline EightPixels mixed(const Corners& corners) {
    return cast<EightPixels>(mixedLanes(corners, evenChannels) | mixedLanes(corners, oddChannels)
                                                                     << 8);
}

/// A raster and the way through it that one row of the picture takes, in 32.32 fixed point.
struct Walk {
    const std::uint32_t* pixels;
    std::ptrdiff_t width;
    std::int64_t u;
    std::int64_t v;
    std::int64_t stepU;
    std::int64_t stepV;
    std::uint32_t fractionMask;
};

[[gnu::always_inline]] inline EightPixels evens(PixelPairs first, PixelPairs second) {
    return __builtin_shufflevector(cast<EightPixels>(first), cast<EightPixels>(second), 0, 2, 4, 6,
                                   8, 10, 12, 14);
}

[[gnu::always_inline]] inline EightPixels odds(PixelPairs first, PixelPairs second) {
    return __builtin_shufflevector(cast<EightPixels>(first), cast<EightPixels>(second), 1, 3, 5, 7,
                                   9, 11, 13, 15);
}

/// Eight places along a walk, as the raster pixels of their top-left corners and their shares of
/// the pixels to the right and below.
struct Places {
    std::array<std::uint32_t, STEP> corners;
    EightLanes right;
    EightLanes down;
};

/// The places of the next eight steps of a walk.
class Strides {
public:
    explicit Strides(const Walk& walk)
        : width_(static_cast<std::uint32_t>(walk.width)),
          fractionMask_(walk.fractionMask),
          strideU_(PixelPairs{} + static_cast<std::uint64_t>(walk.stepU * STEP / 2)),
          strideV_(PixelPairs{} + static_cast<std::uint64_t>(walk.stepV * STEP / 2)) {
        for (int lane = 0; lane < STEP / 2; ++lane) {
            firstU_[lane] = static_cast<std::uint64_t>(walk.u + walk.stepU * lane);
            firstV_[lane] = static_cast<std::uint64_t>(walk.v + walk.stepV * lane);
        }
    }

    /// Places outside the raster, where a coordinate can be negative, come out meaningless.
    [[gnu::always_inline]] Places next() {
        const PixelPairs secondU = firstU_ + strideU_;
        const PixelPairs secondV = firstV_ + strideV_;
        constexpr std::uint32_t BOTH_LANES = 0x10001;
        const EightPixels corners = odds(firstV_, secondV) * width_ + odds(firstU_, secondU);
        const auto share = [this](EightPixels fractions) {
            return cast<EightLanes>(((fractions >> 24) & fractionMask_) * BOTH_LANES);
        };
        Places places{.corners = {},
                      .right = share(evens(firstU_, secondU)),
                      .down = share(evens(firstV_, secondV))};
        std::memcpy(places.corners.data(), &corners, sizeof corners);
        firstU_ = secondU + strideU_;
        firstV_ = secondV + strideV_;
        return places;
    }

private:
    std::uint32_t width_;
    std::uint32_t fractionMask_;
    PixelPairs strideU_;
    PixelPairs strideV_;
    PixelPairs firstU_{};
    PixelPairs firstV_{};
};

/// The pixels around eight places; false when all of them are clear.
[[gnu::always_inline]] inline bool gather(const Walk& walk, const Places& places,
                                          Corners& corners) {
    std::array<std::uint64_t, STEP> upper{};
    std::array<std::uint64_t, STEP> lower{};
    for (int lane = 0; lane < STEP; ++lane) {
        const std::uint32_t* corner = walk.pixels + places.corners[lane];
        upper[lane] = load<std::uint64_t>(corner);
        lower[lane] = load<std::uint64_t>(corner + walk.width);
    }
    const auto upperFirst = load<PixelPairs>(upper.data());
    const auto upperSecond = load<PixelPairs>(upper.data() + STEP / 2);
    const auto lowerFirst = load<PixelPairs>(lower.data());
    const auto lowerSecond = load<PixelPairs>(lower.data() + STEP / 2);
    const auto seen = upperFirst | upperSecond | lowerFirst | lowerSecond;
    if ((seen[0] | seen[1] | seen[2] | seen[3]) == 0) {
        return false;
    }
    corners = {.topLeft = evens(upperFirst, upperSecond),
               .topRight = odds(upperFirst, upperSecond),
               .bottomLeft = evens(lowerFirst, lowerSecond),
               .bottomRight = odds(lowerFirst, lowerSecond),
               .right = places.right,
               .down = places.down};
    return true;
}

/// Lays `count` pixels resampled along `walk` from `target` on, in a picture that ends at `end`.
[[gnu::always_inline]] inline void resampleRow(std::uint32_t* target, const std::uint32_t* end,
                                               const Walk& walk, int count, std::uint16_t share) {
    Strides strides(walk);
    int x = 0;
    Corners corners;
    for (; x + STEP <= count; x += STEP) {
        if (gather(walk, strides.next(), corners)) {
            blendEight(target + x, mixed(corners), share);
        }
    }
    const int left = count - x;
    if (left == 0) {
        return;
    }
    // The last lanes would lie outside the raster, so they take the last place again.
    Places last = strides.next();
    std::fill(last.corners.begin() + left, last.corners.end(), last.corners[left - 1]);
    if (gather(walk, last, corners)) {
        blendFirst(target + x, end, mixed(corners), left, share);
    }
}

/// Narrows the steps from `first` to before `end` to those at which a coordinate that begins at
/// `start` lies between `low` and `high`.
[[gnu::always_inline]] inline void keepWithin(double start, double step, double low, double high,
                                              double& first, double& end) {
    if (std::abs(step) < 1e-9) {
        end = start >= low && start <= high ? end : first;
        return;
    }
    const double enters = ((step > 0 ? low : high) - start) / step;
    const double leaves = ((step > 0 ? high : low) - start) / step;
    first = std::max(first, std::ceil(enters));
    end = std::min(end, std::floor(leaves) + 1);
}

/// The part of a raster that its samples can take from: safely inside it, and out to half a pixel
/// beyond the pixels that show. A sample further out would mix only clear pixels.
struct Reach {
    double left;
    double top;
    double right;
    double bottom;
};

Reach reachOf(const Raster& raster) {
    constexpr double MARGIN = 0.01;
    constexpr double SLACK = 0.5;
    const int width = raster.image.width();
    const int height = raster.image.height();
    Reach reach{MARGIN, MARGIN, width - 1 - MARGIN, height - 1 - MARGIN};
    if (raster.shown.empty()) {
        return reach;
    }
    const auto shows = [](const Shown& row) { return row.start < row.end; };
    const auto top = std::ranges::find_if(raster.shown, shows);
    if (top == raster.shown.end()) {
        return {.left = 1, .top = 1, .right = 0, .bottom = 0};
    }
    const auto bottom = std::ranges::find_if(raster.shown.rbegin(), raster.shown.rend(), shows);
    int left = width;
    int right = 0;
    for (auto row = top; row != bottom.base(); ++row) {
        if (shows(*row)) {
            left = std::min(left, row->start);
            right = std::max(right, row->end);
        }
    }
    return {
        std::max(reach.left, left - 1 - SLACK),
        std::max(reach.top, static_cast<double>(top - raster.shown.begin()) - 1 - SLACK),
        std::min(reach.right, right + SLACK),
        std::min(reach.bottom, static_cast<double>(bottom.base() - raster.shown.begin()) + SLACK)};
}

/// Keeps a row that stays at one height in the raster to the columns that show there. A sample
/// further out mixes only clear pixels; the bounds leave it half a pixel more.
[[gnu::always_inline]] inline void keepToShown(const std::vector<Shown>& shown, double startX,
                                               double stepX, std::int64_t v, double& first,
                                               double& end) {
    const auto top = static_cast<std::size_t>(v >> 32);
    const int from = std::min(shown[top].start, shown[top + 1].start);
    const int to = std::max(shown[top].end, shown[top + 1].end);
    if (from >= to) {
        end = first;
        return;
    }
    constexpr double SLACK = 0.5;
    keepWithin(startX, stepX, from - 1 - SLACK, to + SLACK, first, end);
}

std::int64_t fixed(double value) {
    return static_cast<std::int64_t>(value * FIXED_ONE);
}

/// The rows of one part of a resampled placement, and where they go in the picture.
struct Resampling {
    std::uint32_t* picture;
    std::ptrdiff_t stride;
    const std::uint32_t* end;
    const std::vector<Shown>& shown;
    Matrix toRaster;
    Reach reach;
    Walk walk;

    /// The placement's own left edge, and the part of it to lay.
    double edge;
    Rect area;
    std::uint16_t share;
};

/// Its set-up for each row costs as much as the row, so all of it is built for wider vectors.
[[gnu::target_clones("avx2", "default")]] void resampleRows(const Resampling& job) {
    const Matrix& toRaster = job.toRaster;
    Walk walk = job.walk;
    for (int y = static_cast<int>(job.area.y); y < job.area.bottom(); ++y) {
        // From the placement's own edge, so that every part of it gets the same pixels as the
        // whole.
        const Point start = toRaster.apply(Point{job.edge + 0.5, y + 0.5});
        double first = job.area.x - job.edge;
        double end = job.area.right() - job.edge;
        keepWithin(start.x, toRaster.a, job.reach.left, job.reach.right, first, end);
        keepWithin(start.y, toRaster.b, job.reach.top, job.reach.bottom, first, end);
        if (walk.stepV == 0 && first < end && !job.shown.empty()) {
            keepToShown(job.shown, start.x, toRaster.a, fixed(start.y), first, end);
        }
        if (first >= end) {
            continue;
        }
        walk.u = fixed(start.x) + walk.stepU * static_cast<int>(first);
        walk.v = fixed(start.y) + walk.stepV * static_cast<int>(first);
        resampleRow(job.picture + y * job.stride + static_cast<int>(job.edge + first), job.end,
                    walk, static_cast<int>(end - first), job.share);
    }
}

std::uint16_t shareOf(const Placement& placement) {
    return static_cast<std::uint16_t>(std::lround(placement.alpha * WHOLE));
}

}  // namespace

Blitter::Blitter(const Surface& target)
    : pixels_(target.pixels()), stride_(target.stride()), end_(row(target.height())) {}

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
    const Raster& raster = *placement.raster;
    const std::ptrdiff_t width = raster.image.width();
    const int left = static_cast<int>(area.x - placement.matrix.tx);
    const int top = static_cast<int>(area.y - placement.matrix.ty);
    const int count = static_cast<int>(area.width);
    const std::uint32_t* source = raster.image.drawnPixels() + top * width + left;
    const std::uint32_t* sourceEnd = raster.image.drawnPixels() + raster.image.height() * width;
    const std::uint16_t share = shareOf(placement);
    const bool covers =
        share == WHOLE && placement.matrix.apply(raster.solid).intersected(area) == area;
    for (int y = 0; y < area.height; ++y) {
        std::uint32_t* target = row(static_cast<int>(area.y) + y) + static_cast<int>(area.x);
        if (covers) {
            std::memcpy(target, source + y * width,
                        static_cast<std::size_t>(count) * sizeof *source);
            continue;
        }
        // Clear pixels leave the picture as it is.
        const Shown shown =
            raster.shown.empty() ? Shown{0, static_cast<int>(width)} : raster.shown[top + y];
        const int first = std::max(shown.start - left, 0);
        const int end = std::min(shown.end - left, count);
        if (first < end) {
            blendRow(target + first, end_, source + y * width + first, sourceEnd, end - first,
                     share);
        }
    }
}

void Blitter::resample(const Placement& placement, const Rect& area) const {
    const Surface& image = placement.raster->image;
    // Filtering measures from the middles of the pixels. The raster's clear rim makes its edges.
    const double shift = placement.smooth ? -0.5 : 0;
    const Matrix toRaster = placement.matrix.inverted().then(Matrix::translation(shift, shift));
    resampleRows({.picture = pixels_,
                  .stride = stride_,
                  .end = end_,
                  .shown = placement.raster->shown,
                  .toRaster = toRaster,
                  .reach = reachOf(*placement.raster),
                  .walk = {.pixels = image.drawnPixels(),
                           .width = image.width(),
                           .u = 0,
                           .v = 0,
                           .stepU = fixed(toRaster.a),
                           .stepV = fixed(toRaster.b),
                           .fractionMask = placement.smooth ? 0xFFU : 0U},
                  .edge = placement.area.x,
                  .area = area,
                  .share = shareOf(placement)});
}

}  // namespace fuselo
