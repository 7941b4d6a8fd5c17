/*
 * Sets a robot's vehicle and speed for the speed mode. The speed is the ride's own factor times a
 * number from the tuning document, chosen by side and then by difficulty. Two of the rides also
 * call the base's `changeStage` and so give item points; the other two only mount.
 */
#include "legacy/items/rides/SpeedModeRides.h"

#include "foundation/robot/RobotModel.h"
#include "foundation/utils/XmlManager.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/PersonRobot.h"
#include "legacy/gameengine/RobotView.h"

namespace fuselo::legacy {

void SpeedModeRide::mount(AbstractRobot* robot, std::string_view vehicle, double speedFactor) {
    const XmlElement& speeds = XmlManager::xml().child("SpeedMode").child("carSpeed");
    const XmlElement& side = speeds.child(isRobotOf<PersonRobot>(robot) ? "player" : "ai");
    RobotModel& model = *robot->model;
    model.vehicle = vehicle;
    // Both speeds get the same value: a tuning number of 5 with a factor of 1.4 makes them 7.
    model.velocity = model.robotVelocity = speedFactor * side.number(robot->game->gameDiff);
    robot->view->resetRobotMc();
}

void HorseInSpeedMode::changeStage(AbstractRobot* robot) {
    AbstractItem::changeStage(robot);
    mount(robot, "_Frog", 1.4);
}

void MotoCycleInSpeedMode::changeStage(AbstractRobot* robot) {
    mount(robot, "_Plane", 2.3);
}

void HooverCraftInSpeedMode::changeStage(AbstractRobot* robot) {
    mount(robot, VEHICLE, 1.5);
}

void CarInSpeedMode::changeStage(AbstractRobot* robot) {
    AbstractItem::changeStage(robot);
    mount(robot, "_Car", 2.2);
}

}  // namespace fuselo::legacy
