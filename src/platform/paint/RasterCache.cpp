#include "platform/paint/RasterCache.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/core/Process.h"

namespace fuselo {

namespace {

/// The cache may hold this many pictures' worth of pixels, and at least the fixed amount, beyond
/// what the last picture showed.
constexpr double BUDGET_PICTURES = 6;
constexpr double MIN_BUDGET_BYTES = 20 << 20;

/// Letting go of this share of the budget at once hands the freed memory back to the system.
constexpr double RETURN_SHARE = 0.25;

/// No raster is made larger; beyond it the pixels are magnified.
constexpr double MAX_SIDE = 4000;

/// What is thinner than this, in pixels, is not drawn.
constexpr double MIN_SIDE = 0.05;

/// A size that is wanted for this many frames in a row has come to rest.
constexpr int STEADY_FRAMES = 6;

/// The fixed sizes lie this many to a doubling.
constexpr double SIZES_PER_OCTAVE = 3;

/// Tints are kept in coarse steps, so that a fading one comes back to the same rasters.
ColorTransform tintOf(const ColorTransform& color) {
    if (!color.tints()) {
        return {};
    }
    const auto factor = [](double value) { return std::round(value * 32) / 32; };
    const auto offset = [](double value) { return std::round(value / 255 * 32) * 255 / 32; };
    return {
        factor(color.redMultiplier), factor(color.greenMultiplier), factor(color.blueMultiplier), 1,
        offset(color.redOffset),     offset(color.greenOffset),     offset(color.blueOffset)};
}

double fixedSizeFor(double scale) {
    return std::exp2(std::ceil(std::log2(scale) * SIZES_PER_OCTAVE - 0.1) / SIZES_PER_OCTAVE);
}

/// The scales at which a graphic that turns or changes size is rasterised, to be resampled.
std::pair<double, double> resampledScales(const Matrix& matrix, const Rect& bounds,
                                          bool keepsOwnPixels) {
    // The lengths only choose among the fixed sizes. `std::hypot` would guard against overflow
    // that no scale comes near, at several times the cost.
    const auto sizeFor = [&](double x, double y, double side) {
        return std::min(keepsOwnPixels ? 1 : fixedSizeFor(std::sqrt(x * x + y * y)),
                        MAX_SIDE / side);
    };
    return {sizeFor(matrix.a, matrix.b, bounds.width), sizeFor(matrix.c, matrix.d, bounds.height)};
}

Rect onWholePixels(const Rect& rect) {
    const Point corner{std::round(rect.x), std::round(rect.y)};
    return {corner.x, corner.y, std::round(rect.right()) - corner.x,
            std::round(rect.bottom()) - corner.y};
}

/// The image less a thin rim, if all of that is opaque. Whatever lies under it need not be painted.
Rect solidPartOf(const Surface& image) {
    constexpr int RIM = 4;
    constexpr int WORTHWHILE_SIDE = 100;
    const int width = image.width();
    const int height = image.height();
    if (width < WORTHWHILE_SIDE || height < WORTHWHILE_SIDE) {
        return {};
    }
    const std::uint32_t* pixels = image.pixels();
    for (int y = RIM; y < height - RIM; ++y) {
        const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * width;
        if (!std::all_of(row + RIM, row + width - RIM, [](auto p) { return p >= 0xFF000000U; })) {
            return {};
        }
    }
    return Rect{0, 0, static_cast<double>(width), static_cast<double>(height)}.inflated(-RIM);
}

/// For each row, the columns between its first and last pixels that are not clear.
std::vector<Shown> shownPartOf(const Surface& image) {
    const int width = image.width();
    std::vector<Shown> rows(image.height());
    for (int y = 0; y < image.height(); ++y) {
        const std::uint32_t* row = image.pixels() + static_cast<std::ptrdiff_t>(y) * width;
        const std::uint32_t* first = std::find_if(row, row + width, [](auto p) { return p != 0; });
        const std::uint32_t* last =
            std::find_if(std::make_reverse_iterator(row + width), std::make_reverse_iterator(first),
                         [](auto p) { return p != 0; })
                .base();
        rows[y] = {static_cast<int>(first - row), static_cast<int>(last - row)};
    }
    return rows;
}

}  // namespace

struct RasterCache::Request {
    Request(const Graphic& graphic, double scaleX, double scaleY, const ColorTransform& tint)
        : graphic(graphic), scale(Matrix::scaling(scaleX, scaleY)), tint(tint) {
        Fingerprint fingerprint;
        fingerprint.add(graphic.id()).addNumbers(scaleX * 8, scaleY * 8);
        if (tint.tints()) {
            fingerprint.addNumbers(tint.redMultiplier, tint.greenMultiplier, tint.blueMultiplier,
                                   tint.redOffset, tint.greenOffset, tint.blueOffset);
        }
        key = fingerprint.value();
    }

    /// With a clear rim, which gives a resampled raster soft edges.
    Rect area() const { return scale.apply(graphic.bounds()).roundedOut().inflated(2); }

    const Graphic& graphic;
    Matrix scale;
    ColorTransform tint;
    std::uint64_t key;
};

int RasterCache::Streaks::note(std::uint64_t key, std::uint64_t frame) {
    Streak& streak = streaks_.try_emplace(key, Streak{frame, frame}).first->second;
    if (streak.lastFrame + reach_ < frame) {
        streak.firstFrame = frame;
    }
    streak.lastFrame = frame;
    return static_cast<int>(frame - streak.firstFrame) + 1;
}

void RasterCache::Streaks::sweep(std::uint64_t frame) {
    std::erase_if(streaks_,
                  [&](const auto& entry) { return entry.second.lastFrame + reach_ < frame; });
}

void RasterCache::beginFrame(Quality quality, const Rect& picture) {
    quality_ = quality;
    picture_ = picture;
    ++frame_;
    lastFrameBytes_ = std::exchange(frameBytes_, 0);
    awaitsExactPixels_ = false;
    if (frame_ % CALM_FRAMES == 0) {
        missedSizes_.sweep(frame_);
        missedGraphics_.sweep(frame_);
    }
    trim();
}

std::size_t RasterCache::Slot::bytes() const {
    return static_cast<std::size_t>(sizeof(std::uint32_t) * width * height);
}

void RasterCache::trim() {
    // A large raster that shows on every frame, such as the dark of the night, would otherwise
    // crowd out the small ones that come and go, which would then be made again and again.
    const double budget = std::max(MIN_BUDGET_BYTES, BUDGET_PICTURES * sizeof(std::uint32_t) *
                                                         picture_.width * picture_.height) +
                          static_cast<double>(lastFrameBytes_);
    const std::size_t before = bytes_;
    if (frame_ % CALM_FRAMES == 0) {
        for (std::uint32_t index = 0; index < slots_.size(); ++index) {
            const Slot& slot = slots_[index];
            if (slot.raster && slot.lastUsedFrame + IDLE_FRAMES < frame_ &&
                !prepared_.contains(index)) {
                letGo(index);
            }
        }
    }
    if (static_cast<double>(bytes_) > budget) {
        std::vector<std::uint32_t> byAge;
        byAge.reserve(rasters_.size());
        for (const auto& entry : rasters_) {
            byAge.push_back(entry.second);
        }
        std::ranges::sort(byAge, {}, [this](std::uint32_t index) {
            const Slot& slot = slots_[index];
            return std::pair(slot.lastUsedFrame, slot.key);
        });
        for (const std::uint32_t index : byAge) {
            // What the last frame showed stays: its placements point at it.
            if (static_cast<double>(bytes_) <= budget * 0.85 ||
                slots_[index].lastUsedFrame + 1 >= frame_) {
                break;
            }
            letGo(index);
        }
    }
    // When the screen changes, many small rasters go at once and leave their blocks free all over
    // the heap, while the new screen's large rasters get pages of their own and do not reuse them.
    if (static_cast<double>(before - bytes_) >= budget * RETURN_SHARE) {
        returnFreedMemory();
    }
}

void RasterCache::letGo(std::uint32_t index) {
    Slot& slot = slots_[index];
    bytes_ -= slot.bytes();
    rasters_.erase(slot.key);
    prepared_.erase(index);
    slot = {};
    freeSlots_.push_back(index);
}

std::uint32_t RasterCache::known(const Request& request) const {
    for (const Graphic::LastRaster& last : request.graphic.lastRasters()) {
        // A slot of another cache holds that cache's own raster for the key, if any.
        if (last.key == request.key && last.slot < slots_.size() &&
            slots_[last.slot].key == request.key && slots_[last.slot].raster) {
            return last.slot;
        }
    }
    const auto found = rasters_.find(request.key);
    return found == rasters_.end() ? NO_SLOT : found->second;
}

std::uint32_t RasterCache::make(const Request& request) {
    auto raster = std::make_shared<Raster>();
    const Rect area = request.area();
    raster->key = request.key;
    raster->image = request.graphic.rasterise(request.scale, area, request.tint);
    raster->corner = area.topLeft();
    raster->solid = solidPartOf(raster->image);
    raster->shown = shownPartOf(raster->image);
    std::uint32_t index = 0;
    if (freeSlots_.empty()) {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Slot& slot = slots_[index];
    slot.key = request.key;
    slot.corner = raster->corner;
    slot.width = raster->image.width();
    slot.height = raster->image.height();
    slot.raster = std::move(raster);
    bytes_ += slot.bytes();
    rasters_.emplace(request.key, index);
    return index;
}

std::uint32_t RasterCache::use(const Request& request, std::uint32_t index) {
    Slot& slot = slots_[index];
    auto& [latest, earlier] = request.graphic.lastRasters();
    const auto remembered = [&](const Graphic::LastRaster& last) {
        return last.key == request.key && last.slot == index;
    };
    if (!remembered(latest)) {
        std::swap(latest, earlier);
        if (!remembered(latest)) {
            latest = {request.key, index};
        }
    }
    if (slot.lastUsedFrame != frame_) {
        slot.lastUsedFrame = frame_;
        frameBytes_ += slot.bytes();
    }
    return index;
}

std::uint32_t RasterCache::fetch(const Request& request) {
    const std::uint32_t slot = known(request);
    return use(request, slot != NO_SLOT ? slot : make(request));
}

std::uint32_t RasterCache::fetchExact(const Request& request) {
    if (const std::uint32_t slot = known(request); slot != NO_SLOT) {
        return use(request, slot);
    }
    return deservesExactPixels(request) ? use(request, make(request)) : NO_SLOT;
}

bool RasterCache::deservesExactPixels(const Request& request) {
    if (const Rect area = request.area(); std::max(area.width, area.height) > MAX_SIDE) {
        return false;
    }
    const bool deserves = patient_ || missedGraphics_.note(request.graphic.id(), frame_) == 1 ||
                          missedSizes_.note(request.key, frame_) >= STEADY_FRAMES;
    awaitsExactPixels_ = awaitsExactPixels_ || !deserves;
    return deserves;
}

std::optional<Placement> RasterCache::place(const DrawItem& item) {
    const auto& [matrix, color, clip] = item.state;
    const Rect window = clip ? onWholePixels(*clip).intersected(picture_) : picture_;
    const Rect shown = matrix.apply(item.graphic->bounds());
    if (!shown.intersects(window) || std::min(shown.width, shown.height) < MIN_SIDE) {
        return std::nullopt;
    }
    const ColorTransform tint = tintOf(color);
    const bool keepsOwnPixels = item.graphic->isBitmap() && quality_ != Quality::High;

    Placement placement;
    std::uint32_t exact = NO_SLOT;
    if (matrix.isUpright() && !keepsOwnPixels) {
        exact = fetchExact({*item.graphic, matrix.a, matrix.d, tint});
    }
    if (exact != NO_SLOT) {
        const Slot& slot = slots_[exact];
        placement.matrix = Matrix::translation(std::round(matrix.tx) + slot.corner.x,
                                               std::round(matrix.ty) + slot.corner.y);
        placement.raster = slot.raster;
        placement.area = placement.matrix.apply(Rect{0, 0, slot.width, slot.height})
                             .roundedOut()
                             .intersected(window);
    } else {
        placement = placeResampled(item, tint, keepsOwnPixels, window);
    }
    placement.alpha = std::min(color.alphaMultiplier, 1.0);
    return placement.area.empty() ? std::nullopt : std::optional(placement);
}

Placement RasterCache::placeResampled(const DrawItem& item, const ColorTransform& tint,
                                      bool keepsOwnPixels, const Rect& window) {
    const Matrix& matrix = item.state.matrix;
    const auto [scaleX, scaleY] = resampledScales(matrix, item.graphic->bounds(), keepsOwnPixels);

    Placement placement;
    const Slot& slot = slots_[fetch({*item.graphic, scaleX, scaleY, tint})];
    placement.raster = slot.raster;
    placement.matrix = Matrix::translation(slot.corner.x, slot.corner.y)
                           .then(Matrix::scaling(1 / scaleX, 1 / scaleY))
                           .then(matrix);
    placement.area = placement.matrix.apply(Rect{0, 0, slot.width, slot.height})
                         .roundedOut()
                         .intersected(window);
    placement.aligned = false;
    placement.smooth = item.smoothing || quality_ != Quality::Low;
    return placement;
}

Ref<const Raster> RasterCache::atOwnSize(const Graphic& graphic) {
    return slots_[fetch({graphic, 1, 1, {}})].raster;
}

void RasterCache::prepare(const Graphic& graphic, const Matrix& matrix) {
    const auto [scaleX, scaleY] =
        matrix.isUpright() ? std::pair(matrix.a, matrix.d)
                           : resampledScales(matrix, graphic.bounds(),
                                             graphic.isBitmap() && quality_ != Quality::High);
    const Request request(graphic, scaleX, scaleY, {});
    if (const Rect area = request.area(); std::max(area.width, area.height) <= MAX_SIDE) {
        prepared_.insert(fetch(request));
    }
}

}  // namespace fuselo
