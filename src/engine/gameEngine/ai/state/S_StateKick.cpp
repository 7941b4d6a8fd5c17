/*
 * Finds a bomb that can be struck towards another robot, walks to the cell to strike from, taps
 * the direction key to face the bomb and then fires. The claim only asks whether such a kick
 * exists, and update searches again before it orders the walk. The state stays busy through the
 * key tap and is freed when the key is released.
 */
#include "engine/gameEngine/ai/state/S_StateKick.h"

#include "engine/bombs/S_Bomb.h"
#include "engine/gameEngine/ai/S_AIControl.h"
#include "engine/gameEngine/robot/S_AIInteractiveController.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/maps/S_Map.h"
#include "foundation/data/RobotAction.h"
#include "foundation/robot/AIEvent.h"
#include "platform/core/Chance.h"

namespace fuselo {

namespace {

constexpr double KEY_TAP_MILLISECONDS = 10;

}  // namespace

S_AbstractState* S_StateKick::checkTransitions() {
    return claimIf(takesChance() && getTargetPos(controller->bombArr));
}

void S_StateKick::update() {
    controller->updateSense();
    if (!actionComplete || !robot->baseWeapon() || robot->weaponObj()) {
        return;
    }
    if (const std::optional<Kick> kick = getTargetPos(controller->bombArr)) {
        const Handler arrival{this,
                              [this, direction = kick->direction] { moveAlittle(direction); }};
        // Without step and cancel handlers the robot does not dodge on the way, and a cancelled
        // walk is not reported to the state.
        startWalk(kick->standing, arrival, nullptr, nullptr);
    }
}

std::optional<Kick> S_StateKick::getTargetPos(const std::vector<S_Bomb*>& bombs) {
    std::vector<Cell> freshBombs;
    for (const S_Bomb* bomb : bombs) {
        // Bombs at or below the fuse limit are left out.
        if (bomb->leavingsTime() > KICKABLE_FUSE_FRAMES) {
            freshBombs.push_back(bomb->cell());
        }
    }
    std::vector<Cell> robots;
    for (const S_AbstractRobot* other : controller->otherRobots()) {
        robots.push_back(other->view->cell());
    }
    const auto holdsBomb = [this](Cell cell) { return !map->getBomb(cell).empty(); };
    const auto holdsBox = [this](Cell cell) { return map->getBox(cell) != nullptr; };
    const std::optional<Kick> kick = drawReachableKick(
        findKicks(freshBombs, robots, holdsBomb, holdsBox), *controller->pathFinder);
    // The way out is tried only when no kick at another robot can be reached.
    return kick ? kick : findWayOut();
}

std::optional<Kick> S_StateKick::findWayOut() const {
    const Cell here = robotCell();
    std::vector<Kick> kicks;
    for (const Direction direction : FOUR_DIRECTIONS) {
        const Cell step = getStep(direction);
        // One empty neighbour means that the robot is not shut in, so kicks already gathered are
        // dropped too.
        if (map->isEmpty(here + step)) {
            return std::nullopt;
        }
        // From (5,5), a bomb on (6,5) with (7,5) empty gives a kick in that direction without any
        // walk.
        if (!map->getBomb(here + step).empty() && map->isEmpty(here + step * 2)) {
            kicks.push_back({here, direction});
        }
    }
    return kicks.empty() ? std::nullopt : std::optional(pickAtRandom(kicks));
}

void S_StateKick::moveAlittle(Direction direction) {
    robot->virtualKeyboard()->dispatchEvent(AIEvent(RobotAction::KEY_DOWN, nameOf(direction)));
    lastKeyCode_ = direction;
    // A release still pending from an earlier tap must not cut this one short.
    keyRelease_.cancel();
    keyRelease_ = setTimeout(KEY_TAP_MILLISECONDS, {this, &S_StateKick::sendKeyUp});
}

void S_StateKick::sendKeyUp() {
    actionComplete = true;
    robot->virtualKeyboard()->dispatchEvent(AIEvent(RobotAction::KEY_UP, nameOf(lastKeyCode_)));
    // The strike goes straight to the robot's own listeners, not through the virtual keyboard, and
    // follows the key release so that the turn comes first.
    robot->dispatchEvent(AIEvent(RobotAction::BOMB));
    robot->dispatchEvent(AIEvent(RobotAction::BOMB_UP));
}

void S_StateKick::dispose() {
    keyRelease_.cancel();
    S_AbstractState::dispose();
}

}  // namespace fuselo
