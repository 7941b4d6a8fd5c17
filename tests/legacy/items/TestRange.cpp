/*
 * Sets up a quiet arena with two human players and gives tests short ways to arm, move and inspect
 * robots in it. A test has to call begin first, because that starts the match and fills hero and
 * rival. The actions press keys or call item methods directly, and the queries scan the map anew
 * on each call, so a result goes stale once frames pass.
 */
#include "legacy/items/TestRange.h"

#include "legacy/items/ItemClass.h"
#include "legacy/maps/Box.h"

namespace fuselo::legacy {
namespace {

// Scans column by column, so the result is sorted by x and then by y: {1, 9} comes before {2, 0}.
std::vector<Cell> cellsWhere(const std::function<bool(Cell)>& holds) {
    std::vector<Cell> cells;
    for (int x = 0; x < GameConfig::MAP_WIDTH; ++x) {
        for (int y = 0; y < GameConfig::MAP_HEIGHT; ++y) {
            if (holds({x, y})) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

}  // namespace

void TestRange::begin(std::string_view mode, std::string_view difficulty) {
    start(mode, "Cinema", difficulty, 2);
    hero = robot(0);
    rival = robot(1);
    outlastImmunity();
    clearArena();

    // Nothing comes out of boxes, or by itself.
    game->mapPropArr.clear();
    place(rival, {15, 1});
    place(hero, {5, 5}, Direction::RIGHT);
}

void TestRange::place(AbstractRobot* robot, Cell cell, Direction facing) {
    place(robot, cell);
    robot->view->setRobotMc(robot->robotID(), facing);
    frames(1);
}

void TestRange::addBox(Cell cell, bool breakable) const {
    constexpr int FIXED_FRAME = 49;
    constexpr int BREAKABLE_FRAME = 53;
    map().addBox(make<Box>(breakable ? BREAKABLE_FRAME : FIXED_FRAME, cell, breakable), cell);
}

AbstractItem* TestRange::lay(std::string_view className, Cell cell) const {
    return makeItem(game.get(), className, cell);
}

AbstractItem* TestRange::give(AbstractRobot* robot, std::string_view className) const {
    AbstractItem* item = lay(className, robot->view->cell());
    // These two calls hand the item over at once, with no frame in between and no step onto its
    // cell.
    item->changeStage(robot);
    item->eatProp();
    return item;
}

void TestRange::walk(Direction direction, int frameCount) {
    const Cell step = getStep(direction);
    // The first non-zero axis decides the key. y grows downwards, so a step of {0, -1} presses W
    // and {0, 1} falls through to S.
    hold(step.x < 0 ? 'A' : step.x > 0 ? 'D' : step.y < 0 ? 'W' : 'S', frameCount);
}

// The condition is tested before each frame and once more at the end, so it must have no side
// effects. A limit of 0 tests it once and lets no frame pass.
bool TestRange::runUntil(const std::function<bool()>& condition, int frameLimit) {
    for (; frameLimit > 0 && !condition(); --frameLimit) {
        frames(1);
    }
    return condition();
}

std::vector<Cell> TestRange::burningCells() const {
    return cellsWhere([this](Cell cell) { return map().getFire(cell); });
}

std::vector<Cell> TestRange::bombCells() const {
    return cellsWhere([this](Cell cell) { return !map().getBomb(cell).empty(); });
}

std::vector<std::string_view> TestRange::lyingPickUps() const {
    std::vector<std::string_view> names;
    for (const Cell cell :
         cellsWhere([this](Cell cell) { return map().getProp(cell) != nullptr; })) {
        names.push_back(itemClassOf(*map().getProp(cell))->name);
    }
    return names;
}

}  // namespace fuselo::legacy
