/*
 * Finds roads over the map's nodes, starting from the cell where the robot stands at the time of
 * each call.
 */
#include "legacy/gameengine/ai/astar/RoadSearch.h"

#include "legacy/gameengine/AIRobot.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/maps/Map.h"

namespace fuselo::legacy {

RoadSearch::RoadSearch(AIRobot* robot) : robot_(robot), search_(robot->map()->nodes) {}

AstartPath RoadSearch::findPath(Cell target) {
    return search_.findPath(robot_->view->cell(), target);
}

}  // namespace fuselo::legacy
