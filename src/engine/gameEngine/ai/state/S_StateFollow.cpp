/*
 * Picks a random person's robot in the watched areas, walks to a cell to attack it from and lays a
 * bomb on arrival. The claim stores the target and the cell, update orders the walk to that cell,
 * and onStep drops the hunt as soon as the stored choice no longer fits.
 */
#include "engine/gameEngine/ai/state/S_StateFollow.h"

#include <algorithm>

#include "engine/gameEngine/ai/S_AIControl.h"
#include "engine/gameEngine/robot/S_AIRobot.h"
#include "engine/gameEngine/robot/S_PersonRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "platform/core/Chance.h"

namespace fuselo {

namespace {

bool isInvincible(const S_AbstractRobot* robot) {
    return robot->model->state == RobotState::INVINCIBLE;
}

}  // namespace

S_AbstractState* S_StateFollow::checkTransitions() {
    if (!takesChance()) {
        return nullptr;
    }
    updateWeapons();
    findRobotsToFollow();
    if (robotsFollow.empty()) {
        return nullptr;
    }
    targetRobot = pickAtRandom(robotsFollow);
    targetedPosition = searchPosition({targetRobot->view->cell()});
    return this;
}

void S_StateFollow::update() {
    if (!actionComplete) {
        return;
    }
    controller->updateSense();
    if (mayLayBomb()) {
        // Continued leaves the action timer as it is instead of giving this walk a fresh one.
        startWatchfulWalk(targetedPosition, bombDownHandler_, Timing::Continued);
    }
}

void S_StateFollow::onStep() {
    S_AbstractAttackState::onStep();
    // The inherited step may already have ended the action, for instance by a dodge.
    if (actionComplete) {
        return;
    }
    // The null test comes first because the later tests dereference the target. Here an invincible
    // robot ends the hunt wherever it is, not just in a watched area.
    if (!targetRobot || std::ranges::any_of(controller->otherRobots(), isInvincible) ||
        !isInWatchedAreas(*targetRobot) || !canShoot()) {
        clearState();
    }
}

void S_StateFollow::findRobotsToFollow() {
    robotsFollow.clear();
    for (S_AbstractRobot* other : controller->otherRobots()) {
        if (!isInWatchedAreas(*other)) {
            continue;
        }
        // One invincible robot in a watched area empties the list, including targets already
        // gathered, so the state makes no claim.
        if (isInvincible(other)) {
            robotsFollow.clear();
            return;
        }
        if (dynamic_cast<S_PersonRobot*>(other)) {
            robotsFollow.push_back(other);
        }
    }
}

bool S_StateFollow::isInWatchedAreas(const S_AbstractRobot& other) const {
    const auto* watcher = dynamic_cast<const S_AIRobot*>(robot);
    if (!watcher || !watcher->areasManager) {
        return false;
    }
    const std::vector<std::string_view> areas = other.areas();
    return std::ranges::find_first_of(areas, *watcher->areasManager) != areas.end();
}

bool S_StateFollow::canShoot() const {
    const Cell target = targetRobot->view->cell();
    if (!targetedPosition || !areInLine(target, *targetedPosition)) {
        return false;
    }
    // With shootDistance 2 and weaponRange 4, a target 3 steps away in line passes, while one at 1
    // or 5 steps does not.
    const int distance = stepsBetween(target, *targetedPosition);
    return distance >= shootDistance && distance <= weaponRange;
}

void S_StateFollow::clearState() {
    robotsFollow.clear();
    targetRobot = nullptr;
    S_AbstractAttackState::clearState();
}

}  // namespace fuselo
