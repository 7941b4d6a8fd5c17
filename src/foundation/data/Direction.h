#pragma once

#include <array>
#include <string_view>

#include "foundation/data/Cell.h"

namespace fuselo {

enum class Direction { NONE, UP, LEFT, RIGHT, DOWN, VERTICAL, HORIZONTAL };

/// The four that have a step.
constexpr std::array<Direction, 4> FOUR_DIRECTIONS{Direction::UP, Direction::LEFT, Direction::RIGHT,
                                                   Direction::DOWN};

/// "_Up" and so on, as art and animation names end; the empty text for NONE.
constexpr std::string_view nameOf(Direction direction) {
    constexpr std::array<std::string_view, 7> NAMES{"",      "_Up",       "_Left",      "_Right",
                                                    "_Down", "_Vertical", "_Horizontal"};
    return NAMES[static_cast<std::size_t>(direction)];
}

/// NONE for what is not the name of one of the four.
constexpr Direction directionNamed(std::string_view name) {
    for (const Direction direction : FOUR_DIRECTIONS) {
        if (nameOf(direction) == name) {
            return direction;
        }
    }
    return Direction::NONE;
}

/// The unit step; (0, 0) for a direction that has none.
constexpr Cell getStep(Direction direction) {
    switch (direction) {
        case Direction::UP:
            return {0, -1};
        case Direction::LEFT:
            return {-1, 0};
        case Direction::RIGHT:
            return {1, 0};
        case Direction::DOWN:
            return {0, 1};
        default:
            return {};
    }
}

/// The direction of a unit step; NONE for any other.
constexpr Direction getDir(Cell step) {
    for (const Direction direction : FOUR_DIRECTIONS) {
        if (getStep(direction) == step) {
            return direction;
        }
    }
    return Direction::NONE;
}

constexpr Direction getOpposite(Direction direction) {
    return getDir(getStep(direction) * -1);
}

}  // namespace fuselo
