/*
 * Holds the arena as two tables of the same size, one of cells and one of path nodes, both indexed
 * by column and then row. Changes to boxes, bombs, tram cars and fire go through here so that a
 * cell and its node change together: what blocks a cell closes the node, and danger raises its
 * cost. Removal opens a node only when nothing else fills the cell. The search methods gather
 * cells that pass a test, and some then draw a random sample from them.
 */
#include "engine/maps/S_Map.h"

#include <utility>

#include "engine/bombs/S_Bomb.h"
#include "engine/gameEngine/Effects.h"
#include "engine/items/ItemClass.h"
#include "engine/items/S_AbstractItem.h"
#include "engine/maps/S_Box.h"
#include "engine/maps/center/S_Center.h"
#include "engine/maps/platform/S_AbstractPlatform.h"
#include "engine/match/S_GameController.h"
#include "foundation/GameConfig.h"
#include "platform/core/Chance.h"

namespace fuselo {

S_Map::S_Map(S_GameController* game)
    : game(game), mapArr(GameConfig::MAP_WIDTH), nodes(GameConfig::MAP_WIDTH) {
    for (int x = 0; x < GameConfig::MAP_WIDTH; ++x) {
        for (int y = 0; y < GameConfig::MAP_HEIGHT; ++y) {
            S_Grid& grid = mapArr[x].emplace_back();
            grid.x = x;
            grid.y = y;
            nodes[x].emplace_back(x, y);
        }
    }
}

bool S_Map::isOutOfScene(Cell cell) {
    return cell.x < 0 || cell.x >= GameConfig::MAP_WIDTH || cell.y < 0 ||
           cell.y >= GameConfig::MAP_HEIGHT;
}

S_Grid& S_Map::getGrid(Cell cell) {
    // Off the map the caller gets a scratch cell, wiped on each such call, so writes to it are
    // lost and cannot harm the arena.
    return isOutOfScene(cell) ? outside_ = {} : mapArr[cell.x][cell.y];
}

const S_Grid& S_Map::getGrid(Cell cell) const {
    static const S_Grid nothing;
    return isOutOfScene(cell) ? nothing : mapArr[cell.x][cell.y];
}

bool S_Map::isEmpty(Cell cell) const {
    // The border is tested first because the blank cell returned for off-map places would count as
    // empty.
    return !isOutOfScene(cell) && getGrid(cell).isEmpty();
}

bool S_Map::isEmptyWithouIgnore(Cell cell) const {
    return !isOutOfScene(cell) && getGrid(cell).isEmptyWithoutIgnore();
}

void S_Map::addBox(S_Box* box, Cell cell) {
    getGrid(cell).box = box;
    blockNode(cell, true);
}

void S_Map::deleBox(Cell cell) {
    deleteItem(cell);
    // A bomb or tile still on the cell keeps the node closed.
    openNodeIfEmpty(cell);
}

void S_Map::addItem(S_AbstractObject* object, Cell cell) {
    // An object of none of these kinds is only moved to the cell's corner, not recorded.
    if (auto* box = dynamic_cast<S_Box*>(object)) {
        addBox(box, cell);
    } else if (auto* item = dynamic_cast<S_AbstractItem*>(object)) {
        getGrid(cell).prop = item;
    } else if (auto* platform = dynamic_cast<S_AbstractPlatform*>(object)) {
        getGrid(cell).platform = platform;
    }
    object->setPosition(cornerOf(cell));
}

void S_Map::addPlatForm(S_AbstractPlatform* platform, Cell cell) {
    getGrid(cell).platform = platform;
    // The slot is filled before this call, so the tile can already be found on the map.
    platform->postAdd(*this);
    platform->setPosition(cornerOf(cell));
}

void S_Map::removePlatForm(S_AbstractPlatform* platform, Cell cell) {
    // A tile that has since been replaced must not take its successor off the cell.
    if (platform && getPlatForm(cell) == platform) {
        getGrid(cell).platform = nullptr;
        platform->postRemove(*this);
    }
}

void S_Map::setIgnorePlatform(Cell cell, S_AbstractPlatform* tile) {
    getGrid(cell).ignorePlatform = tile;
}

void S_Map::addProp(Cell cell, S_AbstractItem* item) {
    if (!isOutOfScene(cell)) {
        ++game->currentItemsNum;
        getGrid(cell).prop = item;
    }
}

void S_Map::deleProp(Cell cell) {
    // The check keeps the item count right when a cell is cleared twice.
    if (getProp(cell)) {
        --game->currentItemsNum;
        getGrid(cell).deleProp();
    }
}

void S_Map::addBomb(Cell cell, S_AbstractBomb* bomb) {
    if (isOutOfScene(cell)) {
        return;
    }
    getGrid(cell).addBomb(bomb);
    blockNode(cell, true);

    const auto* fused = dynamic_cast<const S_Bomb*>(bomb);
    // Only an S_Bomb has a reach to mark; other bombs just block their own cell.
    const int range = fused ? fused->bombPow() : 0;
    for (const Direction direction : FOUR_DIRECTIONS) {
        for (int distance = 1; distance <= range; ++distance) {
            const Cell reached = cell + getStep(direction) * distance;
            // A box stops the marking in that direction. With a reach of 3 and a box two cells to
            // the right, only the first cell on the right is marked. Cells off the map have no
            // node, so setNodeCost ignores them.
            if (getBox(reached)) {
                break;
            }
            setNodeCost(reached, FIRE_COST);
        }
    }
}

void S_Map::deleBomb(Cell cell, S_AbstractBomb* bomb) {
    getGrid(cell).delBomb(bomb);
    // With two bombs on a cell, removing the first leaves the node closed.
    openNodeIfEmpty(cell);
}

void S_Map::setTramcar(Cell cell, S_AbstractObject* car) {
    getGrid(cell).tramcar = car;
    blockNode(cell, true);
}

void S_Map::setFire(Cell cell, bool burning) {
    getGrid(cell).fire = burning;
    // Putting a fire out also wipes the FIRE_COST that addBomb set on the cell.
    setNodeCost(cell, burning ? BURNING_COST : NORMAL_COST);
}

Node* S_Map::getNode(Cell cell) {
    return isOutOfScene(cell) ? nullptr : &nodes[cell.x][cell.y];
}

void S_Map::blockNode(Cell cell, bool blocked) {
    if (Node* node = getNode(cell)) {
        node->isBlock = blocked;
    }
}

void S_Map::setNodeCost(Cell cell, double cost) {
    if (Node* node = getNode(cell)) {
        node->costMultiplier = cost;
    }
}

void S_Map::setNodeDirection(Cell cell, Direction direction) {
    if (Node* node = getNode(cell)) {
        node->walkDirection = direction;
    }
}

void S_Map::openNodeIfEmpty(Cell cell) {
    if (isEmptyWithouIgnore(cell)) {
        blockNode(cell, false);
    }
}

void S_Map::createRandomProp(int count) {
    if (game->mapPropArr.empty()) {
        return;
    }
    const auto free = S_AbstractMoveObject::getAllEmptyPositions(this, 0, 0, 0, 0);
    for (const Cell cell : sampleAtRandom(free, count)) {
        makeItem(game, pickAtRandom(game->mapPropArr), cell);
    }
}

std::vector<Cell> S_Map::findCells(const std::function<bool(Cell)>& accepts) const {
    std::vector<Cell> cells;
    // Column 0 and row 0 are left out, so a cell such as (0, 4) is never offered.
    for (int x = 1; x < GameConfig::MAP_WIDTH; ++x) {
        for (int y = 1; y < GameConfig::MAP_HEIGHT; ++y) {
            if (accepts({x, y})) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

bool S_Map::isVacant(Cell cell) const {
    return !isBlock(cell) && !getProp(cell) && getRobot(cell).empty();
}

bool S_Map::holdsFixedBox(Cell cell) const {
    // For a box, isExist false means fixed, not absent.
    return getBox(cell) && !getBox(cell)->isExist;
}

std::vector<Cell> S_Map::getAllEmptyPosition() const {
    // Refuses a cell with any tile in its platform slot, even one that does not block.
    return findCells([&](Cell cell) { return isVacant(cell) && !getPlatForm(cell); });
}

std::vector<Cell> S_Map::getRandomPropPosition(int count) const {
    return sampleAtRandom(findCells([&](Cell cell) { return isVacant(cell) && !isRebound(cell); }),
                          count);
}

std::vector<Cell> S_Map::getExistPosition(int count) const {
    // Only fixed boxes are ruled out, so the result may include cells with breakable boxes, bombs
    // or robots.
    return sampleAtRandom(findCells([&](Cell cell) { return !holdsFixedBox(cell); }), count);
}

std::vector<Cell> S_Map::getExistPositionInArea(int count, Cell corner, int width, int height,
                                                Cell skipped) const {
    std::vector<Cell> cells;
    for (int x = corner.x; x < corner.x + width; ++x) {
        for (int y = corner.y; y < corner.y + height; ++y) {
            const Cell cell{x, y};
            // Leaves out the whole column and row through the skipped cell, not just that cell.
            // For a 3 by 3 area from (2, 3) with (3, 4) skipped, the four corners remain: (2, 3),
            // (2, 5), (4, 3) and (4, 5).
            if (x != skipped.x && y != skipped.y && !isOutOfScene(cell) && !holdsFixedBox(cell)) {
                cells.push_back(cell);
            }
        }
    }
    return sampleAtRandom(cells, count);
}

void S_Map::dispose() {
    for (auto& column : mapArr) {
        for (S_Grid& grid : column) {
            grid.dispose();
        }
    }
    if (center) {
        // The pointer is cleared before the call, so a second dispose finds no centre.
        std::exchange(center, nullptr)->dispose();
    }
    if (bg) {
        std::exchange(bg, nullptr)->removeFromParent();
    }
}

}  // namespace fuselo
