/*
 * Finds cells where a pick-up or bomb can be put down, and picks one of them at random.
 */
#include "legacy/gameengine/AbstractMoveObject.h"

#include "legacy/maps/Map.h"
#include "platform/core/Chance.h"
#include "platform/display/Container.h"

namespace fuselo::legacy {

void AbstractMoveObject::addDisplay() {
    mainContainer->addChild(container_);
}

std::vector<Cell> AbstractMoveObject::getAllEmptyPositions(const Map& map, int top, int left,
                                                           int bottom, int right) {
    std::vector<Cell> cells;
    // With a left margin of 0 the search starts in column 1, and with 2 in column 3. A right
    // margin of 0 still takes in column MAP_WIDTH - 1.
    for (int x = 1 + left; x < GameConfig::MAP_WIDTH - right; ++x) {
        for (int y = 1 + top; y < GameConfig::MAP_HEIGHT - bottom; ++y) {
            const Cell cell{x, y};
            if (map.isEmpty(cell) && !map.isBelt(cell) && !map.isHandTouch(cell) &&
                !map.getProp(cell)) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

std::optional<Cell> AbstractMoveObject::containerMove(const Map& map, int top, int left, int bottom,
                                                      int right) {
    const auto cells = getAllEmptyPositions(map, top, left, bottom, right);
    // No fitting cell gives an empty result, which the caller must test for.
    return cells.empty() ? std::nullopt : std::optional(pickAtRandom(cells));
}

}  // namespace fuselo::legacy
