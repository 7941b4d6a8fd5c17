/*
 * Works out what a blast does to a single cell and passes the damage on with the owner as the
 * attacker. previousHit_ lasts from one hitItem call to the next: it blocks a repeat on the same
 * cell and gives the direction of the hit.
 */
#include "engine/bombs/S_AbstractBomb.h"

#include "engine/bombs/CellDamage.h"
#include "engine/commands/S_TryToKillCommand.h"
#include "engine/gameEngine/S_HitMove.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/maps/S_Map.h"

namespace fuselo {

namespace {

/// The way that a hit came, as far as its last step tells.
Direction directionOfHit(Cell step) {
    // A step of one row wins over a step of one column, so {-1, -1} counts as vertical. No step at
    // all, or a straight jump of two cells, gives DOWN.
    if (std::abs(step.y) == 1) {
        return getDir({0, step.y});
    }
    return std::abs(step.x) == 1 ? getDir({step.x, 0}) : Direction::DOWN;
}

}  // namespace

S_AbstractRobot* S_AbstractBomb::ownerRobot() const {
    return dynamic_cast<S_AbstractRobot*>(bombAdder);
}

void S_AbstractBomb::hitRobotUnderPoint(Cell cell, bool selfHit) {
    for (S_AbstractRobot* robot : map->getRobot(cell)) {
        if (robot != ownerRobot()) {
            hitRobot(robot);
        } else if (selfHit) {
            robot->killSelf();
        }
    }
}

void S_AbstractBomb::hitRobot(S_AbstractRobot* robot) {
    strikeRobot(robot, ownerRobot());
}

void S_AbstractBomb::hitItem(Cell cell) {
    if (S_Map::isOutOfScene(cell) || cell == previousHit_) {
        return;
    }
    const Direction direction = directionOfHit(cell - previousHit_.value_or(cell));
    previousHit_ = cell;
    smashProp(*map, cell);
    hitBox(*map, cell, direction, ownerRobot());
    setOffBombs(*map, cell);
}

// Has to be asked before hitItem, which can break the box and so change the answer.
bool S_AbstractBomb::burns(Cell cell) const {
    const S_AbstractObject* item = map->getItem(cell);
    return map->isEmptyWithouIgnore(cell) || (item && item->isExist && !isA<S_AbstractBomb>(item));
}

}  // namespace fuselo
