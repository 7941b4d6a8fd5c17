#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/paint/Canvas.h"

namespace fuselo {

/// A picture that never changes and can be painted sharply at any size: a drawing, a text, a
/// bitmap's content. Painters keep pixels of it under its `id`.
class Graphic {
public:
    Graphic(const Graphic&) = delete;
    Graphic& operator=(const Graphic&) = delete;
    virtual ~Graphic() = default;

    /// Graphics with the same id look the same.
    std::uint64_t id() const { return id_; }

    /// No ink lies outside.
    const Rect& bounds() const { return bounds_; }

    /// Whether its units are a bitmap's pixels, which the lower qualities scale as they are.
    virtual bool isBitmap() const { return false; }

    virtual void paint(const Canvas& canvas) const = 0;

    /// The pixels in `area` after mapping the graphic by `matrix` and changing its colours.
    Surface rasterise(const Matrix& matrix, const Rect& area,
                      const ColorTransform& tint = {}) const;

    bool hasInkAt(Point point) const;

    /// The slots in which a cache found rasters for the graphic last, the latest first, so that
    /// one shown at a steady size, or at two such as mirrored and not, is placed without a
    /// look-up. One counts only while the slot still holds a raster of that key. Only the cache
    /// reads and writes them.
    struct LastRaster {
        std::uint64_t key = 0;
        std::uint32_t slot = 0;
    };
    std::array<LastRaster, 2>& lastRasters() const { return lastRasters_; }

protected:
    explicit Graphic(const Rect& bounds);
    Graphic(const Rect& bounds, std::uint64_t id) : id_(id), bounds_(bounds) {}

private:
    std::uint64_t id_;
    Rect bounds_;
    mutable std::array<LastRaster, 2> lastRasters_;
};

/// Folds numbers into one, for ids that follow from content.
class Fingerprint {
public:
    Fingerprint& add(std::uint64_t value) {
        value_ = (value_ ^ value) * 0x9E3779B97F4A7C15ULL;
        value_ ^= value_ >> 29U;
        return *this;
    }

    /// Numbers less than about a thousandth apart count as the same.
    template <class... Numbers>
    Fingerprint& addNumbers(Numbers... numbers) {
        (add(static_cast<std::uint64_t>(std::llrint(numbers * 1024.0))), ...);
        return *this;
    }

    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xCBF29CE484222325ULL;
};

}  // namespace fuselo
