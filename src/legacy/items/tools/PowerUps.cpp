/*
 * Raises a robot's bombs, power, speed or lives by one step per pick-up. The base call comes
 * first, so a robot at its limit still gets the item points. Except for lives, a pick-up below the
 * limit is also noted in the model's `propArr`.
 */
#include "legacy/items/tools/PowerUps.h"

#include "foundation/data/GameMode.h"
#include "foundation/robot/RobotModel.h"
#include "foundation/utils/XmlManager.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"

namespace fuselo::legacy {

namespace {

constexpr double SPEED_STEP = 0.1;

}  // namespace

void NumProp::changeStage(AbstractRobot* robot) {
    AbstractItem::changeStage(robot);
    if (robot->allowBomb() < GameConfig::MAX_BOMB_ALLOW) {
        // In soccer mode the step is 0, yet the pick-up is still noted in `propArr`.
        robot->setAllowBomb(game->gameMode == GameMode::SOCCER_MODE ? 0 : 1);
        robot->model->propArr.push_back(this);
    }
}

void PowProp::changeStage(AbstractRobot* robot) {
    AbstractItem::changeStage(robot);
    if (robot->bombPow() < GameConfig::MAX_BOMB_POWER) {
        robot->setBombPow(1);
        robot->model->propArr.push_back(this);
    }
}

void SpeedProp::changeStage(AbstractRobot* robot) {
    AbstractItem::changeStage(robot);
    // The limit comes from the tuning document and is compared with the walking speed, not with
    // the speed of a ride.
    if (robot->model->robotVelocity < XmlManager::xml().child("robotSpeed").number("max")) {
        robot->setSpeed(SPEED_STEP);
        robot->model->propArr.push_back(this);
    }
}

void LifeProp::changeStage(AbstractRobot* robot) {
    AbstractItem::changeStage(robot);
    robot->addLife();
}

}  // namespace fuselo::legacy
