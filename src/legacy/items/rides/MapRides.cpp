/*
 * Puts a robot on a ride found in the arena. The rides differ in the names they pass to `mount`,
 * which gives the item points, resets the robot and then sets vehicle, speed and figure. The
 * elephant also hooks into the robot's collisions.
 */
#include "legacy/items/rides/MapRides.h"

#include "foundation/RootConstants.h"
#include "foundation/robot/CommandChain.h"
#include "foundation/robot/RobotModel.h"
#include "foundation/utils/XmlManager.h"
#include "legacy/bombs/Hits.h"
#include "legacy/commands/robot/RobotCommands.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/RobotController.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/maps/Map.h"
#include "widgets/SoundManger.h"

namespace fuselo::legacy {

namespace {

// Half a second in whole frames: a rate of 30 would give 15.
constexpr int CRASH_PAUSE_FRAMES = RootConstants::GAME_FRAMERATE / 2;

}  // namespace

void MapRide::mount(AbstractRobot* robot, const Kind& kind) {
    robot_ = robot;
    game->soundManager().createSound(kind.sound);
    AbstractItem::changeStage(robot);
    // The reset comes before the new vehicle and speed are written, so it cannot undo them.
    robot->controller->resetStage();

    RobotModel& model = *robot->model;
    model.vehicle = kind.vehicle;
    // Only the current velocity changes, not `robotVelocity`: a move speed of 4 with a factor of
    // 1.5 gives 6.
    model.velocity = model.moveSpeed() * XmlManager::xml().child("rides").number(kind.factorName);
    robot->view->resetRobotMc();
}

void MotoCycleProp::changeStage(AbstractRobot* robot) {
    mount(robot, {"_Skateboard", "getPlane", "motocycle"});
}

void CarProp::changeStage(AbstractRobot* robot) {
    mount(robot, {"_Car", "getCar", "car"});
}

void DragonProp::changeStage(AbstractRobot* robot) {
    mount(robot, {"_Elephant", "getDragon", "dragon"});
    // Set after `mount`, so that the reset in there cannot take the handler away again.
    robot->controller->hitMove.hitHandleArr = {this, &DragonProp::crash};
}

void DragonProp::crash(Cell blocked) {
    // The order counts, as `breakBox` acts on the map: a tram car or a bomb ends the test before
    // it is called. If no box breaks, there is no pause.
    if (map->getTramcar(blocked) || !map->getBomb(blocked).empty() ||
        !breakBox(*map, blocked, robot_)) {
        return;
    }
    robot_->inEngineArr->addCommands(
        {game->make<RobotStopCommand>(robot_, CRASH_PAUSE_FRAMES),
         game->make<InvincibilityCommand>(robot_, CRASH_PAUSE_FRAMES)});
}

}  // namespace fuselo::legacy
