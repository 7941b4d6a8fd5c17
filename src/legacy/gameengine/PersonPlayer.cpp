/*
 * Builds a human player's robot, places it in the corner for its position and gives it the walking
 * speed that the XML holds under player, then difficulty, then mode, then model.
 */
#include "legacy/gameengine/PersonPlayer.h"

#include "foundation/robot/RobotModel.h"
#include "foundation/utils/XmlManager.h"
#include "legacy/gameengine/PersonRobot.h"
#include "legacy/gameengine/RobotView.h"

namespace fuselo::legacy {

AbstractRobot* PersonPlayer::addRobotObj() {
    auto* robot = game_->make<PersonRobot>(game_, robotID(), this, clothId, hatId);
    robot->view->setPosition(cornerOf(robotPos()));
    const XmlElement& speeds = XmlManager::xml().child("player").child(game_->gameDiff);
    robot->model->setMoveSpeed(speeds.child(game_->gameMode).child("model").number("moveSpeed"));
    return robot;
}

}  // namespace fuselo::legacy
