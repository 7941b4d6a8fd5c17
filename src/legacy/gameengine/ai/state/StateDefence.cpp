/*
 * Holds a flag by attacking from where it stands, without ever ordering a walk to a target itself.
 */
#include "legacy/gameengine/ai/state/StateDefence.h"

#include "legacy/gameengine/ai/AIControl.h"
#include "legacy/maps/platform/Flag.h"

namespace fuselo::legacy {

AbstractState* StateDefence::checkTransitions() {
    const Flag* flag = flagUnderRobot();
    return claimIf(flag && flag->isExist);
}

void StateDefence::update() {
    controller->updatePerceptions();
    // Danger underfoot leaves the state free and skips the attack; otherwise it is busy from here
    // on, even if nobody is in reach.
    actionComplete = isDangerPosition(robotCell());
    if (actionComplete) {
        return;
    }
    updateWeapons();
    if (isAloneOnCell()) {
        for (const Cell target : robotsInReach()) {
            if (isLineClear(target, FarEnd::Tested)) {
                aimBox = target;
                attack();
            }
        }
    } else if (sharesCell()) {
        aimBox = robotCell();
        attack();
    }
}

}  // namespace fuselo::legacy
