/*
 * Applies a blast to what stands on a cell. Robots are handled by `hitRobotUnderPoint` and
 * everything else by `hitItem`, which compares each cell with the one hit before it, both to skip
 * repeats and to find the direction in which a box is struck.
 */
#include "legacy/bombs/AbstractBomb.h"

#include <cstdlib>

#include "foundation/data/GameMode.h"
#include "foundation/robot/RobotModel.h"
#include "legacy/bombs/Hits.h"
#include "legacy/gameengine/AIRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/items/AbstractItem.h"
#include "legacy/maps/Box.h"
#include "legacy/maps/Map.h"

namespace fuselo::legacy {

namespace {

/// A step of one row counts before a step of one column; any other step has no direction.
Direction directionOfHit(Cell step) {
    return std::abs(step.y) == 1 ? getDir({0, step.y}) : getDir({step.x, 0});
}

}  // namespace

AbstractBomb::AbstractBomb(Game* game, IBombAdder* adder)
    : AbstractMoveObject(game), bombAdder(adder) {}

AbstractRobot* AbstractBomb::adderRobot() const {
    return dynamic_cast<AbstractRobot*>(bombAdder);
}

void AbstractBomb::hitRobot(AbstractRobot* robot) {
    if (robot->model->state == RobotState::NORMAL) {
        strikeRobot(robot, adderRobot());
    }
}

void AbstractBomb::hitRobotUnderPoint(Cell cell, bool hitSelf) {
    const bool sparesHunters = game->gameMode == GameMode::PAC_MAN_MODE;
    for (AbstractRobot* robot : map->getRobot(cell)) {
        // Checked before the robot is compared with the adder, so in this mode a computer robot is
        // spared by its own bomb too.
        if (sparesHunters && isRobotOf<AIRobot>(robot)) {
            continue;
        }
        if (robot != adderRobot()) {
            hitRobot(robot);
        } else if (hitSelf) {
            robot->killSelf();
        }
    }
}

void AbstractBomb::hitItem(Cell cell) {
    // Must be read before the record is overwritten, since the box's direction is the step from
    // the old cell: from (3, 4) to (4, 4) it is (1, 0). A cell outside the grid leaves the record
    // as it was.
    const Cell last{prevXGrid_, prevYGrid_};
    if (Map::isOutOfScene(cell) || cell == last) {
        return;
    }
    prevXGrid_ = cell.x;
    prevYGrid_ = cell.y;
    if (destroyProp) {
        deleProp(cell);
    }
    if (destroyBomb) {
        setOffBombs(*map, cell);
    }
    if (destroyBox) {
        deleBox(cell, directionOfHit(cell - last));
    }
    if (turnSlide) {
        flipSwitch(*map, cell);
    }
}

void AbstractBomb::deleProp(Cell cell) {
    if (AbstractItem* prop = map->getProp(cell)) {
        prop->deleProp();
    }
}

void AbstractBomb::deleBox(Cell cell, Direction direction) {
    Box* box = map->getBox(cell);
    // The box is struck with a direction only if `breakBox` returns false, and it is not touched
    // after a successful break.
    if (box && !breakBox(*map, cell, adderRobot())) {
        box->hitBox(direction);
    }
}

}  // namespace fuselo::legacy
