/*
 * Holds the arena as two arrays of the same shape, cells and path nodes, and keeps them in step as
 * objects come and go. Writes go through `getGrid` or `getNode`, which absorb cells outside the
 * grid, so callers need no bounds check of their own. Adding a box, bomb or tram car blocks the
 * node, and a box or bomb that leaves opens it only after a check of what remains. The `create`
 * methods choose cells and make objects there through the game.
 */
#include "legacy/maps/Map.h"

#include <algorithm>

#include "foundation/utils/Tool.h"
#include "legacy/bombs/DropBombs.h"
#include "legacy/gameengine/PersonPlayer.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/gameengine/SheepRobot.h"
#include "legacy/items/ItemClass.h"
#include "legacy/items/collection/CoinProp.h"
#include "legacy/maps/Box.h"
#include "legacy/maps/Catalogue.h"
#include "legacy/maps/platform/AbstractPlatForm.h"
#include "platform/core/Chance.h"

namespace fuselo::legacy {

namespace {

constexpr int TREASURE_BOXES = 5;
// The outer ring is left out: on a grid of 17 by 15 this is (15, 13).
constexpr Cell LAST_INNER_CELL{GameConfig::MAP_WIDTH - 2, GameConfig::MAP_HEIGHT - 2};

/// The cells of a rectangle, column by column.
std::vector<Cell> cellsBetween(Cell first, Cell last) {
    std::vector<Cell> cells;
    for (int x = first.x; x <= last.x; ++x) {
        for (int y = first.y; y <= last.y; ++y) {
            cells.push_back({x, y});
        }
    }
    return cells;
}

}  // namespace

Map::Map(Game* game)
    : game(game), mapArr(GameConfig::MAP_WIDTH), nodes(GameConfig::MAP_WIDTH), outside_(nullptr) {
    for (int x = 0; x < GameConfig::MAP_WIDTH; ++x) {
        for (int y = 0; y < GameConfig::MAP_HEIGHT; ++y) {
            const Point corner = layerPointOf({x, y});
            Grid& grid = mapArr[x].emplace_back(game);
            grid.x = static_cast<int>(corner.x);
            grid.y = static_cast<int>(corner.y);
            nodes[x].emplace_back(x, y);
        }
    }
}

bool Map::isOutOfScene(Cell cell) {
    return cell.x < 0 || cell.x >= GameConfig::MAP_WIDTH || cell.y < 0 ||
           cell.y >= GameConfig::MAP_HEIGHT;
}

Grid& Map::getGrid(Cell cell) {
    // The blank cell is made anew for each request from outside, so a write to it is lost at the
    // next one. A reference to it must not be kept.
    return holds(cell) ? mapArr[cell.x][cell.y] : outside_ = Grid(nullptr);
}

const Grid& Map::getGrid(Cell cell) const {
    static const Grid nothing(nullptr);
    return holds(cell) ? mapArr[cell.x][cell.y] : nothing;
}

void Map::addItem(AbstractObject* object, Cell cell) {
    if (auto* box = dynamic_cast<Box*>(object)) {
        addBox(box, cell);
    } else if (auto* item = dynamic_cast<AbstractItem*>(object)) {
        addProp(cell, item);
    } else if (auto* tile = dynamic_cast<AbstractPlatForm*>(object)) {
        // This path only records the tile; `addPlatForm` is the one that also calls `postAdd`.
        getGrid(cell).platForm = tile;
    }
    object->setPosition(cornerOf(cell));
}

void Map::addBox(Box* box, Cell cell) {
    getGrid(cell).box = box;
    blockNode(cell, true);
}

void Map::deleBox(Cell cell) {
    getGrid(cell).box = nullptr;
    // The box is forgotten first, or the cell would still count as occupied. A bomb, tile or tram
    // car that remains leaves the node's flag as it was.
    openNodeIfEmpty(cell);
}

void Map::addBomb(Cell cell, Bomb* bomb) {
    if (!holds(cell)) {
        return;
    }
    getGrid(cell).addBomb(bomb);
    blockNode(cell, true);
    for (const Cell step : Tool::DIRECTIONS) {
        for (int distance = 1; distance <= bomb->bombPow(); ++distance) {
            const Cell reached = cell + step * distance;
            // A box shields what lies behind it. With a range of 3 and a box two cells away, only
            // the nearest cell in that direction gets the higher cost; the box's own cell keeps
            // its old one.
            if (getBox(reached)) {
                break;
            }
            setNodeCost(reached, FIRE_COST);
        }
    }
}

void Map::deleBomb(Cell cell, Bomb* bomb) {
    getGrid(cell).delBomb(bomb);
    openNodeIfEmpty(cell);
}

void Map::moveBomb(Cell from, Cell to) {
    // The loop runs over a copy because `deleteBomb` takes entries out of the cell's own list.
    // With two bombs, the old node stays blocked after the first leaves and can open after the
    // second.
    for (Bomb* bomb : std::vector(getBomb(from))) {
        deleBomb(from, bomb);
        addBomb(to, bomb);
        bomb->moveBombPos(to);
    }
}

void Map::addPlatForm(AbstractPlatForm* tile, Cell cell) {
    getGrid(cell).platForm = tile;
    // The tile is already on the grid when `postAdd` runs, and already off it when `postRemove`
    // does.
    tile->postAdd(*this);
    tile->setPosition(cornerOf(cell));
}

void Map::removePlatForm(AbstractPlatForm* tile, Cell cell) {
    if (tile && getPlatForm(cell) == tile) {
        getGrid(cell).platForm = nullptr;
        tile->postRemove(*this);
    }
}

void Map::setTramcar(Cell cell, Tractor* car) {
    getGrid(cell).tramcar = car;
    blockNode(cell, true);
}

void Map::deleTramcar(Cell cell) {
    getGrid(cell).deleTramcar();
    blockNode(cell, false);
}

Node* Map::getNode(Cell cell) {
    return holds(cell) ? &nodes[cell.x][cell.y] : nullptr;
}

void Map::blockNode(Cell cell, bool blocked) {
    // A cell outside the grid has no node, so the call does nothing there.
    if (Node* node = getNode(cell)) {
        node->isBlock = blocked;
    }
}

void Map::setNodeCost(Cell cell, double cost) {
    if (Node* node = getNode(cell)) {
        node->costMultiplier = cost;
    }
}

void Map::setNodeDirection(Cell cell, Direction direction) {
    if (Node* node = getNode(cell)) {
        node->walkDirection = direction;
    }
}

void Map::openNodeIfEmpty(Cell cell) {
    if (isEmpty(cell)) {
        blockNode(cell, false);
    }
}

int Map::getPaintedNum(const AbstractPlayer* player) const {
    int count = 0;
    for (const std::vector<Grid>& column : mapArr) {
        // Compares the painter stored in each cell, so a cell painted over by another player no
        // longer counts.
        count += static_cast<int>(std::ranges::count(column, player, &Grid::curPaintedPlayer));
    }
    return count;
}

void Map::clearPlayerPaintedGrid(const AbstractPlayer* player) {
    for (std::vector<Grid>& column : mapArr) {
        for (Grid& grid : column) {
            if (grid.curPaintedPlayer == player) {
                grid.clearPaint();
            }
        }
    }
}

void Map::deleteSheep(SheepRobot* sheep) {
    Tool::safeRemove(sheepsArr, sheep);
}

SheepRobot* Map::getSheep(Cell cell) const {
    const auto found = std::ranges::find(
        sheepsArr, cell, [](const SheepRobot* sheep) { return sheep->view->cell(); });
    return found != sheepsArr.end() ? *found : nullptr;
}

std::vector<Cell> Map::getPropPositions() const {
    // The last column and row are searched, the first are not.
    std::vector<Cell> cells = cellsBetween({1, 1}, LAST_INNER_CELL + Cell{1, 1});
    // A tile that does not block leaves its cell in the list. After `dispose` the grid holds no
    // cell, so the list comes out empty.
    std::erase_if(cells, [this](Cell cell) {
        return !holds(cell) || isBlock(cell) || isBelt(cell) || isRebound(cell) || getProp(cell) ||
               !getRobot(cell).empty();
    });
    return cells;
}

std::vector<Cell> Map::getAllEmptyPosition() const {
    std::vector<Cell> cells = getPropPositions();
    std::erase_if(cells, [this](Cell cell) { return isHandTouch(cell); });
    return cells;
}

void Map::createRamdonProp(int count) {
    // With an empty list there would be nothing to pick and dereference below.
    if (game->mapPropArr.empty()) {
        return;
    }
    // The free cells are listed once, before the first pick-up is made, and each chosen cell draws
    // its own kind.
    for (const Cell cell : sampleAtRandom(getPropPositions(), count)) {
        makeItem(game, *pickAtRandom(game->mapPropArr), cell);
    }
}

void Map::createCoins(int count) {
    for (const Cell cell : sampleAtRandom(getPropPositions(), count)) {
        game->make<CoinProp>(game, cell);
    }
}

void Map::createTreasureBoxes() {
    // Unlike the pick-ups and coins, the boxes also avoid cells that a toy hand is reaching into.
    for (const Cell cell : sampleAtRandom(getAllEmptyPosition(), TREASURE_BOXES)) {
        game->make<Box>(game, Box::TREASURE_FRAME, cell, true);
    }
}

void Map::createSoccer() {
    game->make<DropBombs>(game, nullptr, Cell{2, 2});
}

void Map::createRect() {
    for (const Cell cell : cellsBetween({1, 1}, LAST_INNER_CELL)) {
        // Rows 1 to 13 are visited, so bombs fall on 1 and 2, 6 and 7, and 11 to 13. Over 15
        // columns that makes 105 bombs.
        const bool isSafeRow = (cell.y >= 3 && cell.y <= 5) || (cell.y >= 8 && cell.y <= 10);
        if (!isSafeRow) {
            game->make<DropBombs>(game, nullptr, cell);
        }
    }
}

void Map::createRound() {
    constexpr int RADIUS = 2;
    for (const AbstractRobot* robot : game->robots) {
        const Cell middle = robot->view->cell();
        if (isOutOfScene(middle) || !dynamic_cast<const PersonPlayer*>(robot->player)) {
            continue;
        }
        // The square is cut off at the inner cells. A player in the open gets up to 24 bombs, five
        // by five less the player's own cell; one at (1, 1) has only the cells up to (3, 3), so at
        // most 8. Cells with any robot on them are passed over.
        const Cell first{std::max(1, middle.x - RADIUS), std::max(1, middle.y - RADIUS)};
        const Cell last{std::min(LAST_INNER_CELL.x, middle.x + RADIUS),
                        std::min(LAST_INNER_CELL.y, middle.y + RADIUS)};
        for (const Cell cell : cellsBetween(first, last)) {
            if (cell != middle && getRobot(cell).empty()) {
                game->make<DropBombs>(game, nullptr, cell);
            }
        }
    }
}

void Map::dispose() {
    for (std::vector<Grid>& column : mapArr) {
        for (Grid& grid : column) {
            grid.dispose();
        }
    }
    // The arrays are emptied only after the loop, so a dispose that calls back into the map still
    // finds its cells. From here on `holds` is false for any cell, and lookups give the blank cell
    // or a null node.
    mapArr.clear();
    nodes.clear();
    sheepsArr.clear();
}

}  // namespace fuselo::legacy
