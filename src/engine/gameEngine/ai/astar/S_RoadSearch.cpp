/*
 * Each road starts from the cell the robot's view reports at the moment of the call, so a kept
 * road can go stale.
 */
#include "engine/gameEngine/ai/astar/S_RoadSearch.h"

#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/maps/S_Map.h"

namespace fuselo {

S_RoadSearch::S_RoadSearch(S_AbstractRobot* robot) : robot_(robot), search_(robot->map()->nodes) {}

AstartPath S_RoadSearch::findPath(Cell target) {
    return search_.findPath(robot_->view->cell(), target);
}

}  // namespace fuselo
