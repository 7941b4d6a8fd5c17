/*
 * Answers questions about straight lines on the arena grid and, from those answers, works out
 * where to flee from a bomb. The caller's predicates decide what is open, blocked or safe, so no
 * arena state is read or kept here. The escape search first lays out the blast as a cross, then
 * spreads outwards from the bomb one step at a time until it leaves that cross.
 */
#include "foundation/ai/CellLines.h"

#include <algorithm>
#include <set>
#include <utility>

namespace fuselo {

Direction directionTowards(Cell from, Cell to) {
    if (from.x != to.x) {
        return to.x > from.x ? Direction::RIGHT : Direction::LEFT;
    }
    if (from.y != to.y) {
        return to.y > from.y ? Direction::DOWN : Direction::UP;
    }
    return Direction::NONE;
}

std::vector<Cell> crossAround(Cell centre, int nearest, int farthest, const CellTest& isOpen) {
    using enum Direction;
    std::vector<Cell> cells;
    for (const Direction direction : {RIGHT, LEFT, UP, DOWN}) {
        for (int distance = nearest; distance <= farthest; ++distance) {
            const Cell cell = centre + getStep(direction) * distance;
            if (!isOpen(cell)) {
                break;
            }
            cells.push_back(cell);
        }
    }
    return cells;
}

bool isLineBlocked(Cell a, Cell b, FarEnd lowerOrRightEnd, const CellTest& isBlocked) {
    // Cells compare by column, then row, so the walk runs right or down whichever way the
    // arguments came. For a == b the loop is skipped and the cell is tested only when the far end
    // is.
    const auto [first, last] = std::minmax(a, b);
    for (Cell cell = first; cell != last; cell = cell + getStep(directionTowards(cell, last))) {
        if (isBlocked(cell)) {
            return true;
        }
    }
    return lowerOrRightEnd == FarEnd::Tested && isBlocked(last);
}

std::vector<Cell> findEscapeCells(Cell bomb, int range, const CellTest& stopsBlast,
                                  const CellTest& isSafe) {
    using enum Direction;
    const std::vector<Cell> blast = crossAround(bomb, 1, range, std::not_fn(stopsBlast));
    std::set<Cell> visited{bomb};
    std::vector<Cell> ring{bomb};
    std::vector<Cell> escapes;
    // Each ring is finished before the loop looks at `escapes`, so all answers lie equally many
    // steps from the bomb. The answer is empty when the rings run out first.
    while (escapes.empty() && !ring.empty()) {
        for (const Cell cell : std::exchange(ring, {})) {
            for (const Direction direction : {LEFT, RIGHT, UP, DOWN}) {
                const Cell next = cell + getStep(direction);
                // Marking comes before the safety test, so a refused cell is not asked about
                // again. On an open field with range 2 the four neighbours lie in the blast and
                // form the next ring, which yields the four diagonal cells.
                if (visited.insert(next).second && isSafe(next)) {
                    (std::ranges::count(blast, next) > 0 ? ring : escapes).push_back(next);
                }
            }
        }
    }
    return escapes;
}

}  // namespace fuselo
