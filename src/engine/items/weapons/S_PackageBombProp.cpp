/*
 * Lays a package bomb on the robot's own cell, if no box, bomb or tile is there.
 */
#include "engine/items/weapons/S_PackageBombProp.h"

#include "engine/bombs/S_MotherPackageBomb.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/maps/S_Map.h"
#include "engine/match/S_GameController.h"

namespace fuselo {

void S_PackageBombProp::initWeapon() {
    weaponRange = 3;
    totalUseNum = 1;
}

void S_PackageBombProp::bombDown() {
    if (robot && map->isEmptyWithouIgnore(robot->view->cell())) {
        game->make<S_MotherPackageBomb>(game, robot, robot->view->cell());
        // Must come last: the single use disposes the weapon, which sets robot to null.
        changeUseNum();
    }
}

}  // namespace fuselo
