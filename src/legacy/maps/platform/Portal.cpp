/*
 * Checks its cell each frame and sends the robots on it to the linked portal. The transfer is a
 * queued command, so a robot is marked on the spot to keep later frames from sending it again.
 * Without a partner a portal does nothing.
 */
#include "legacy/maps/platform/Portal.h"

#include "foundation/devkit/Attach.h"
#include "foundation/robot/CommandChain.h"
#include "foundation/robot/RobotModel.h"
#include "legacy/commands/map/MapCommands.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/RobotController.h"
#include "legacy/maps/Map.h"

namespace fuselo::legacy {

void Portal::init() {
    AbstractPlatForm::init();
    startEngine();
}

void Portal::postAdd(Map& grid) {
    grid.setNodeCost(cell_, costMultiplier);
}

void Portal::setMc() {
    showClip(Attach::getReel("Art_Portal_" + std::to_string(colorId_)));
}

void Portal::runEngine() {
    if (!associatedPortal) {
        return;
    }
    for (AbstractRobot* robot : map->getRobot(cell_)) {
        // A mark naming the partner means the robot has been sent from here; one naming this
        // portal means it was sent here. Neither may start another trip.
        const bool isInTransit = robot->curOrgan == this || robot->curOrgan == associatedPortal;
        if (isInTransit || robot->model->state == RobotState::DEAD || !robot->inEngineArr) {
            continue;
        }
        robot->curOrgan = associatedPortal;
        // Movement and bomb laying are stopped before the transfer is queued.
        robot->controller->robotMoveStop();
        robot->controller->robotBombStop();
        robot->inEngineArr->addCommand(
            game->make<SendRobotCommand>(robot, associatedPortal->cell_));
    }
}

void Portal::dispose() {
    associatedPortal = nullptr;
    AbstractPlatForm::dispose();
}

}  // namespace fuselo::legacy
