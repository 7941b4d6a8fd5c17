/*
 * Finds free cells in a rectangle of the map and draws one of them at random. Margins become
 * inclusive column and row limits, each cell within them is tested, and the draw is made from the
 * finished list. The search reserves nothing, so its answer holds only until the map or the robots
 * change.
 */
#include "engine/gameEngine/S_AbstractMoveObject.h"

#include <algorithm>

#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/maps/S_Map.h"
#include "engine/match/S_GameController.h"
#include "foundation/GameConfig.h"
#include "foundation/tool/SpriteProxy.h"
#include "platform/core/Chance.h"

namespace fuselo {

namespace {

bool isFree(const S_Map& map, Cell cell) {
    const auto isNear = [cell](const S_AbstractRobot* robot) {
        const Cell way = robot->view->cell() - cell;
        // Counts steps along the axes: a robot on (5, 5) rules out (4, 5) and (5, 6), but not the
        // diagonal (4, 4), which is two steps away.
        return std::abs(way.x) + std::abs(way.y) <= 1;
    };
    return map.isEmpty(cell) && !map.getProp(cell) && map.getRobot(cell).empty() &&
           std::ranges::none_of(map.game->robots, isNear);
}

}  // namespace

void S_AbstractMoveObject::addDisplay() {
    mainContainer->addChild(container_);
}

std::vector<Cell> S_AbstractMoveObject::getAllEmptyPositions(const S_Map* map, int top, int left,
                                                             int bottom, int right) {
    // On a map 15 columns wide, margins of 1 leave columns 2 to 12. Margins that leave no room
    // give an empty list.
    return getEmptyPositionInRange(map, 1 + left, GameConfig::MAP_WIDTH - 2 - right, 1 + top,
                                   GameConfig::MAP_HEIGHT - 2 - bottom);
}

std::vector<Cell> S_AbstractMoveObject::getEmptyPositionInRange(const S_Map* map, int firstColumn,
                                                                int lastColumn, int firstRow,
                                                                int lastRow) {
    std::vector<Cell> cells;
    for (int x = firstColumn; x <= lastColumn; ++x) {
        for (int y = firstRow; y <= lastRow; ++y) {
            if (isFree(*map, {x, y})) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

std::optional<Cell> S_AbstractMoveObject::containerMove(const S_Map* map, int top, int left,
                                                        int bottom, int right) {
    const std::vector<Cell> cells = getAllEmptyPositions(map, top, left, bottom, right);
    // There is nothing to draw from an empty list, so the caller must be ready for no cell at all.
    if (cells.empty()) {
        return std::nullopt;
    }
    return cells[randomIndex(cells.size())];
}

}  // namespace fuselo
