/*
 * Hunts one human robot drawn at random. `checkTransitions` picks the quarry and a cell to attack
 * it from, `update` approaches that cell, and `onStep` checks at each step that the hunt still
 * makes sense. `targetRobot` is a plain pointer shared by these steps, and both `clearState` and
 * `dispose` reset it.
 */
#include "legacy/gameengine/ai/state/StateFollow.h"

#include <algorithm>

#include "foundation/robot/RobotModel.h"
#include "legacy/gameengine/AIRobot.h"
#include "legacy/gameengine/PersonRobot.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/gameengine/ai/AIControl.h"
#include "platform/core/Chance.h"

namespace fuselo::legacy {

AbstractState* StateFollow::checkTransitions() {
    if (!takesChance()) {
        return nullptr;
    }
    // Comes before the search, which has to plan with the weapon held now.
    updateWeapons();
    const std::vector<AbstractRobot*> robotsFollow = initRobotsFollow();
    if (robotsFollow.empty()) {
        return nullptr;
    }
    targetRobot = pickAtRandom(robotsFollow);
    targetedPosition = searchAttackPosition({targetRobot->view->cell()});
    return this;
}

void StateFollow::update() {
    controller->updatePerceptions();
    approach(Guard::Continued);
}

void StateFollow::onStep() {
    AbstractAttackState::onStep();
    // The base step may have ended the hunt through `clearState`, which nulls `targetRobot`; the
    // checks below dereference it.
    if (actionComplete || !targetRobot) {
        return;
    }
    if (!invincibleRobots().empty() || !isInManagerAreas(*targetRobot) || !canShoot()) {
        clearState();
    }
}

std::vector<AbstractRobot*> StateFollow::initRobotsFollow() const {
    std::vector<AbstractRobot*> humans;
    for (AbstractRobot* other : controller->otherRobots()) {
        if (!isInManagerAreas(*other)) {
            continue;
        }
        if (other->model->state == RobotState::INVINCIBLE) {
            // One invincible robot in the home areas discards the humans already collected.
            // `onStep` is stricter and gives up for an invincible robot anywhere.
            return {};
        }
        if (isRobotOf<PersonRobot>(other)) {
            humans.push_back(other);
        }
    }
    return humans;
}

bool StateFollow::isInManagerAreas(const AbstractRobot& other) const {
    const std::vector<std::string_view> areas = other.areas();
    // One area in common is enough.
    return std::ranges::find_first_of(areas, robot->areasManager) != areas.end();
}

bool StateFollow::canShoot() const {
    const Cell quarry = targetRobot->view->cell();
    if (!targetedPosition || !areInLine(*targetedPosition, quarry)) {
        return false;
    }
    const int distance = stepsBetween(*targetedPosition, quarry);
    // Measured from the planned cell, not from where the hunter is now. With `shootDistance` 1 and
    // `weaponRange` 3, distances 1 to 3 pass, while 0, the quarry on that very cell, fails.
    return distance >= shootDistance && distance <= weaponRange;
}

void StateFollow::clearState() {
    targetRobot = nullptr;
    AbstractAttackState::clearState();
}

void StateFollow::dispose() {
    targetRobot = nullptr;
    AbstractAttackState::dispose();
}

}  // namespace fuselo::legacy
