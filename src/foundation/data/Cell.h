#pragma once

#include <compare>

namespace fuselo {

/// A column and a row of the arena, or a step between two cells. y grows downwards.
struct Cell {
    int x = 0;
    int y = 0;

    constexpr Cell operator+(Cell step) const { return {x + step.x, y + step.y}; }
    constexpr Cell operator-(Cell other) const { return {x - other.x, y - other.y}; }
    constexpr Cell operator*(int times) const { return {x * times, y * times}; }
    constexpr auto operator<=>(const Cell&) const = default;
};

}  // namespace fuselo
