#pragma once

#include <cstdint>
#include <random>

namespace fuselo {

/// A source of chance that gives the same numbers from the same seed on every system.
class Random {
public:
    void seed(std::uint64_t seed) { engine_.seed(seed); }

    /// Uniform in [0, 1).
    double real() { return static_cast<double>(engine_() >> 11U) * 0x1p-53; }

    /// Uniform in 0 .. count - 1; 0 for an empty range.
    int index(std::size_t count) { return static_cast<int>(real() * static_cast<double>(count)); }

private:
    std::mt19937_64 engine_;
};

}  // namespace fuselo
