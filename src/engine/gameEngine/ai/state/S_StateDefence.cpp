/*
 * Keeps a robot attacking from the flag cell it stands on. The claim asks for a flag and no danger
 * within the SOON limit, while an update that wins its chance draw tests danger by ANY and frees
 * the state when either condition fails. Otherwise it picks an aim and hands over to the inherited
 * bomb handler.
 */
#include "engine/gameEngine/ai/state/S_StateDefence.h"

#include "engine/gameEngine/ai/S_AIControl.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/maps/platform/S_Flag.h"

namespace fuselo {

S_AbstractState* S_StateDefence::checkTransitions() {
    return claimIf(!isRobotInDanger(DangerFrames::SOON) && holdsFlag());
}

void S_StateDefence::update() {
    if (!takesChance()) {
        return;
    }
    controller->updateSense();
    // The state turns busy without a running timer, since a tick would free it while the flag is
    // still held.
    if (actionComplete) {
        actionComplete = false;
        actionTimer.stop();
    }
    if (!holdsFlag() || isRobotInDanger(DangerFrames::ANY)) {
        actionComplete = true;
        return;
    }
    updateWeapons();
    if (isAloneOnCell()) {
        attackEnemiesInLine();
    } else if (sharesCell()) {
        aimBox = robotCell();
        bombDownHandler_();
    }
}

bool S_StateDefence::holdsFlag() const {
    const S_Flag* flag = flagUnderRobot();
    return flag && flag->isExist;
}

void S_StateDefence::attackEnemiesInLine() {
    const Cell here = robotCell();
    for (const S_AbstractRobot* enemy : controller->enemies()) {
        // A later enemy wipes the aim, so a shot may go the way that the robot happens to face.
        aimBox.reset();
        const Cell there = enemy->view->cell();
        if (areInLine(here, there) && stepsBetween(here, there) <= weaponRange &&
            isLineClear(there, FarEnd::Tested)) {
            aimBox = there;
            bombDownHandler_();
        }
    }
}

}  // namespace fuselo
