/*
 * Carries a glove punch from swing to prize. The constructor measures the free cells ahead once,
 * picks the glove's figure by that reach and starts the swing. When the blow lands, it tries the
 * next cell and goes on to the one after only if nothing stopped it. A pick-up that it touched is
 * remembered, and is offered to the robot on release.
 */
#include "engine/commands/weapon/S_BoxingPlayCommand.h"

#include "engine/bombs/CellDamage.h"
#include "engine/bombs/S_DropBombs.h"
#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/items/weapons/S_BoxingProp.h"
#include "engine/maps/S_Map.h"
#include "foundation/robot/CommandChain.h"

namespace fuselo {

namespace {

constexpr int LONGEST_REACH = 2;
constexpr int PUNCHED_BOMB_SPEED = 5;

/// Where the puff of a punch without reach shows, from the robot's corner.
Point smokeOffset(Direction facing) {
    switch (facing) {
        case Direction::UP:
            return {30, -15};
        case Direction::LEFT:
            return {0, 21};
        case Direction::RIGHT:
            return {30, 24};
        default:
            return {15, 30};
    }
}

}  // namespace

S_BoxingPlayCommand::S_BoxingPlayCommand(S_BoxingProp* glove)
    : SwingCommand(glove), attackDistance_(checkAttackDistance()) {
    // A reach of 0, 1 or 2 free cells asks for figure 1, 2 or 3.
    glove->checkOutArmature(facing_, attackDistance_ + 1);
    swing("push", "smoke");
    if (robot_->model->isRiding()) {
        lift(facing_ == Direction::DOWN);
    }
    // A punch of a glove that another has replaced is ended, not just dropped.
    robot_->inEnginerArr->removeCommand(this);
    robot_->inEnginerArr->addCommand(this);
}

Cell S_BoxingPlayCommand::cellAhead(int distance) const {
    return robot_->view->cell() + getStep(facing_) * distance;
}

int S_BoxingPlayCommand::checkAttackDistance() const {
    const auto isFree = [this](Cell cell) {
        // The bounds come first, so that the map is not asked about a cell outside it.
        return !S_Map::isOutOfScene(cell) && map_.getFixedBox(cell) != 1 && !map_.getBox(cell) &&
               map_.getBomb(cell).empty() && !map_.isRebound(cell);
    };
    int reach = 0;
    while (reach < LONGEST_REACH && isFree(cellAhead(reach + 1))) {
        ++reach;
    }
    return reach;
}

void S_BoxingPlayCommand::land() {
    // The puff moves out with the glove: at a reach of 2 it shows two cells beyond its place for a
    // blocked punch.
    const Point stretch = cornerOf(getStep(facing_) * attackDistance_);
    showSmoke(game_, robot_->view->position() + smokeOffset(facing_) + stretch, facing_);
    if (!tryToDestroy(cellAhead(1))) {
        tryToDestroy(cellAhead(2));
    }
}

bool S_BoxingPlayCommand::tryToDestroy(Cell cell) {
    if (map_.getFixedBox(cell) == 1) {
        return true;
    }
    if (map_.getBox(cell)) {
        return breakBox(map_, cell, robot_);
    }
    // The loop runs over a list of its own, so it does not depend on what a kick does to the cell.
    const std::vector<S_Bomb*> bombs = S_Bomb::allOn(map_, cell);
    for (S_Bomb* bomb : bombs) {
        if (isA<S_DropBombs>(bomb) && bomb->checkKickable(facing_)) {
            bomb->kick(facing_, PUNCHED_BOMB_SPEED);
        }
    }
    // A pick-up does not stop the punch. With one on each of the two cells, the second replaces
    // the first here, and the nearer one stays where it is.
    if (bombs.empty() && map_.getProp(cell)) {
        propGet_ = map_.getProp(cell);
    }
    return !bombs.empty();
}

void S_BoxingPlayCommand::release() {
    SwingCommand::release();
    // The pick-up may have left its cell since the blow landed, so it is offered only if the map
    // still has it there.
    if (propGet_ && map_.getProp(propGet_->cell()) == propGet_) {
        propGet_->offerTo(robot_);
    }
}

}  // namespace fuselo
