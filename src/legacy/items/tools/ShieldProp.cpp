/*
 * Registers the item as the shield of the robot that picks it up, and takes shield and display
 * away once its uses run out.
 */
#include "legacy/items/tools/ShieldProp.h"

#include "foundation/data/Difficulty.h"
#include "foundation/devkit/Attach.h"
#include "foundation/robot/RobotModel.h"
#include "legacy/gameengine/AIRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/RobotView.h"

namespace fuselo::legacy {

void ShieldProp::changeStage(AbstractRobot* robot) {
    // Returning here leaves robot_ and shieldObj unset, so addUseNum has no robot to work on.
    if (game->gameDiff == Difficulty::EASY && isRobotOf<AIRobot>(robot)) {
        return;
    }
    AbstractItem::changeStage(robot);
    robot_ = robot;
    robot->view->shieldContainer = Attach::getReel("nombril_Right");
    robot->view->resetRobotMc();
    robot->model->shieldObj = this;
}

void ShieldProp::addUseNum() {
    if (--usesLeft_ > 0) {
        return;
    }
    robot_->model->shieldObj = nullptr;
    robot_->view->removeShieldDisplay();
    robot_->view->shieldContainer = nullptr;
}

}  // namespace fuselo::legacy
