#pragma once

#include "foundation/GameConfig.h"
#include "platform/geometry/Geometry.h"

namespace fuselo {

constexpr double HALF_CELL = GameConfig::GRID_SIZE / 2.0;

/// The column or row that a pixel of the map lies in.
inline int gridIndex(double pixel) {
    return static_cast<int>(std::floor(pixel / GameConfig::GRID_SIZE));
}

inline Cell cellAt(Point point) {
    return {gridIndex(point.x), gridIndex(point.y)};
}

/// A step between cells as a vector.
constexpr Point toPoint(Cell step) {
    return {static_cast<double>(step.x), static_cast<double>(step.y)};
}

/// The top-left corner of a cell, in the map's pixels.
constexpr Point cornerOf(Cell cell) {
    return toPoint(cell * GameConfig::GRID_SIZE);
}

/// False on the outer ring of cells and beyond it.
constexpr bool isInsideRing(Cell cell) {
    return cell.x > 0 && cell.y > 0 && cell.x < GameConfig::MAP_WIDTH - 1 &&
           cell.y < GameConfig::MAP_HEIGHT - 1;
}

}  // namespace fuselo
