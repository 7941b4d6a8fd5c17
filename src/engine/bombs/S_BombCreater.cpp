/*
 * Picks the cells for sky bombs and has the game make them with a null owner. A wave draws its
 * cells from the free ones at the moment it is made, and once dispose has cleared game_ both kinds
 * of wave do nothing.
 */
#include "engine/bombs/S_BombCreater.h"

#include "engine/bombs/S_DropBombs.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/maps/S_Map.h"
#include "engine/match/S_GameController.h"
#include "foundation/GameConfig.h"
#include "platform/core/Chance.h"

namespace fuselo {

namespace {

constexpr double SHORTEST_FALL_SECONDS = 0.5;
constexpr double PLAIN_BOMB_CHANCE = 0.8;
constexpr int LAST_COLUMN = GameConfig::MAP_WIDTH - 1;
constexpr int LAST_ROW = GameConfig::MAP_HEIGHT - 1;

}  // namespace

void S_BombCreater::createRandomDropBombs() {
    if (!game_) {
        return;
    }
    const S_Map* map = game_->map;
    if (randomReal() < 0.5) {
        // The outermost rows, 0 and LAST_ROW, get no turn, and a row without a free cell is passed
        // over.
        for (int y = 1; y < LAST_ROW; ++y) {
            dropOnOneOf(S_AbstractMoveObject::getEmptyPositionInRange(map, 1, LAST_COLUMN, y, y));
        }
    } else {
        for (int x = 1; x < LAST_COLUMN; ++x) {
            dropOnOneOf(S_AbstractMoveObject::getEmptyPositionInRange(map, x, x, 1, LAST_ROW));
        }
    }
}

void S_BombCreater::dropOnOneOf(const std::vector<Cell>& cells) {
    if (cells.empty()) {
        return;
    }
    const Cell cell = pickAtRandom(cells);
    const bool isPlain = randomReal() < PLAIN_BOMB_CHANCE;
    // A draw of 0.3 gives a fall of 0.8 seconds, so the bombs of one wave can land at different
    // moments.
    const double fallSeconds = SHORTEST_FALL_SECONDS + randomReal();
    if (isPlain) {
        game_->make<S_DropBombs>(game_, nullptr, cell, 0, fallSeconds);
    } else {
        game_->make<S_SuperDropBomb>(game_, nullptr, cell, 0, fallSeconds);
    }
}

void S_BombCreater::createSurroundingBombs() {
    if (!game_) {
        return;
    }
    const std::vector<Cell> neighbours{{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    const std::vector<Cell> triangle{{0, -2}, {-2, 2}, {2, 2}};
    // One draw settles the pattern for the whole wave. With the triangle, a robot on {5, 5} gets
    // bombs on {5, 3}, {3, 7} and {7, 7}, as far as those cells are free.
    const std::vector<Cell>& pattern = randomReal() > 0.5 ? neighbours : triangle;
    for (const S_AbstractRobot* robot : game_->robots) {
        for (const Cell offset : pattern) {
            const Cell cell = robot->view->cell() + offset;
            if (game_->map->isEmptyWithouIgnore(cell)) {
                game_->make<S_DropBombs>(game_, nullptr, cell, 0, SHORTEST_FALL_SECONDS);
            }
        }
    }
}

}  // namespace fuselo
