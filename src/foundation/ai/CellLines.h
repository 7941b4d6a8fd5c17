#pragma once

#include <cstdlib>
#include <functional>
#include <vector>

#include "foundation/data/Direction.h"

namespace fuselo {

using CellTest = std::function<bool(Cell)>;

/// The length of the shortest walk on a clear field.
inline int stepsBetween(Cell a, Cell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

constexpr bool areInLine(Cell a, Cell b) {
    return a.x == b.x || a.y == b.y;
}

/// Sideways while the columns differ, then up or down; NONE for the same cell.
Direction directionTowards(Cell from, Cell to);

/// The cells from `nearest` to `farthest` steps away: to the right, to the left, above, below. Each
/// arm ends before the first cell that `isOpen` refuses.
std::vector<Cell> crossAround(Cell centre, int nearest, int farthest, const CellTest& isOpen);

/// Whether a cell between two cells in line is blocked. The upper or left end is always tested.
enum class FarEnd { Tested, Spared };
bool isLineBlocked(Cell a, Cell b, FarEnd lowerOrRightEnd, const CellTest& isBlocked);

/// Where to run from a bomb of that range: the nearest cells off its blast lines that can be
/// reached along those lines. `stopsBlast` ends a line, and only `isSafe` cells are stepped on.
std::vector<Cell> findEscapeCells(Cell bomb, int range, const CellTest& stopsBlast,
                                  const CellTest& isSafe);

}  // namespace fuselo
