/*
 * Swings the hammer and, when the blow lands, deals with the target cell's box, robots, bombs and
 * pick-up in that order. The direction is read at the landing, not at the start of the swing.
 */
#include "engine/commands/weapon/S_HammerPlayCommand.h"

#include "engine/bombs/CellDamage.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/maps/S_Map.h"

namespace fuselo {

namespace {

/// How far into "sound_hammer" its knock is heard.
constexpr double KNOCK_SECONDS = 0.23;

}  // namespace

S_HammerPlayCommand::S_HammerPlayCommand(S_AbstractWeapon* hammer) : SwingCommand(hammer) {
    swingHammer("sound_hammer", KNOCK_SECONDS);
}

void S_HammerPlayCommand::land() {
    const Direction facing = robot_->model->robotDirect;
    const Cell own = robot_->view->cell();
    const Cell target = own + getStep(facing);
    // A blow aimed out of the arena ends here, so it also spares the robots in the wielder's own
    // cell.
    if (S_Map::isOutOfScene(target)) {
        return;
    }
    hitBox(map_, target, facing, robot_);
    strikeOthers(map_, own, robot_);
    strikeOthers(map_, target, robot_);
    setOffBombsOrSmashProp(map_, target);
}

}  // namespace fuselo
