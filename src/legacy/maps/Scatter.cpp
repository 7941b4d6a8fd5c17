/*
 * Picks random cells that lie well apart by sorting the candidates into four quarters and drawing
 * at most one from each. Cells next to an earlier choice are struck out before a quarter is drawn
 * from, so the result can be shorter than asked for, or empty.
 */
#include "legacy/maps/Scatter.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/GameConfig.h"
#include "platform/core/Chance.h"

namespace fuselo::legacy {

namespace {

/// Clockwise from the top left. The middle column and row count as right and bottom.
int quarterOf(Cell cell) {
    const bool right = cell.x >= GameConfig::MAP_WIDTH / 2;
    if (cell.y < GameConfig::MAP_HEIGHT / 2) {
        return right ? 1 : 0;
    }
    return right ? 2 : 3;
}

// Cells (3,3) and (4,4) touch, (3,3) and (5,3) don't. A cell also touches itself.
bool touchesAny(Cell cell, const std::vector<Cell>& others) {
    return std::ranges::any_of(others, [cell](Cell other) {
        return std::abs(cell.x - other.x) <= 1 && std::abs(cell.y - other.y) <= 1;
    });
}

}  // namespace

std::vector<Cell> scatterOverQuarters(const std::vector<Cell>& cells, int count) {
    std::vector<std::vector<Cell>> quarters(4);
    for (const Cell cell : cells) {
        quarters[quarterOf(cell)].push_back(cell);
    }
    std::vector<Cell> chosen;
    // Each pass uses up one quarter, even if it yields no cell, so the loop ends after four passes
    // at the latest.
    while (std::ssize(chosen) < count && !quarters.empty()) {
        std::vector<Cell> quarter = takeAtRandom(quarters);
        std::erase_if(quarter, [&](Cell cell) { return touchesAny(cell, chosen); });
        if (!quarter.empty()) {
            chosen.push_back(pickAtRandom(quarter));
        }
    }
    return chosen;
}

}  // namespace fuselo::legacy
