/*
 * Offers the item on the robot's cell, if there is one, to the robot, unless its view is marked as
 * out of the map.
 */
#include "engine/commands/S_GetItemCommand.h"

#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/items/S_AbstractItem.h"
#include "engine/maps/S_Map.h"

namespace fuselo {

void S_GetItemCommand::execute() {
    if (robot_->view->isOutOfMap) {
        return;
    }
    if (S_AbstractItem* item = robot_->map()->getProp(robot_->view->cell())) {
        item->offerTo(robot_);
    }
}

}  // namespace fuselo
