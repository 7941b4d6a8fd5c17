/*
 * Turns the press of a mine, grenade or launcher into a bomb, and marks where a held grenade would
 * land. The mine is laid without waiting, while the grenade and the rocket wait for their play
 * clip; all three then end the press through finishPress. The aiming command is no press and
 * redraws its marker only when something has changed. It and the throw each ask the weapon for the
 * target cell at their own time.
 */
#include "legacy/commands/weapon/ThrowPlayCommands.h"

#include "foundation/robot/RobotModel.h"
#include "legacy/bombs/ThrownBombs.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/items/weapons/ThrownWeapons.h"
#include "legacy/maps/Catalogue.h"
#include "legacy/maps/Map.h"
#include "platform/display/Clip.h"

namespace fuselo::legacy {

LandminePlayCommand::LandminePlayCommand(LandmineProp* weapon)
    : PlayCommand(weapon), layer_(weapon) {}

void LandminePlayCommand::execute() {
    // A dead robot lays nothing, but the press must end all the same.
    if (!isRobotDead()) {
        layer_->bomb = layer_->game->make<LandmineBomb>(layer_->game, robot_);
    }
    layer_->finishPress();
}

GrenadePlayCommand::GrenadePlayCommand(GrenadeProp* weapon)
    : PlayCommand(weapon), grenade_(weapon) {}

void GrenadePlayCommand::execute() {
    if (!hasSwung()) {
        return;
    }
    // A target off the map gives no blast, yet the press still ends below.
    if (const Cell target = grenade_->targetCell(); !Map::isOutOfScene(target)) {
        grenade_->game->make<GrenadeBomb>(grenade_->game, robot_, target)->blast();
    }
    grenade_->finishPress();
}

LauncherPlayCommand::LauncherPlayCommand(LauncherProp* weapon)
    : PlayCommand(weapon), launcher_(weapon) {}

void LauncherPlayCommand::execute() {
    if (!isClipWithin(0)) {
        return;
    }
    launcher_->bomb = launcher_->game->make<LauncherBomb>(launcher_->game, robot_);
    launcher_->bomb->aim(facing(), launcher_->shootSpeed);
    launcher_->showHandClip(true);
    launcher_->finishPress();
}

GrenadeAimCommand::GrenadeAimCommand(GrenadeProp* weapon)
    : RobotCommand(weapon->robot), grenade_(weapon) {}

void GrenadeAimCommand::execute() {
    const Direction facing = robot_->model->robotDirect;
    const Cell cell = robot_->view->cell();
    // A change on the target cell alone does not redraw the marker; the robot must step or turn.
    if (isRobotDead() || (facing == lastFacing_ && cell == lastCell_)) {
        return;
    }
    lastFacing_ = facing;
    lastCell_ = cell;

    const Ref<Clip>& marker = grenade_->aimMc;
    const Cell target = grenade_->targetCell();
    // Taken off first, so that no marker is left at the old place when the new target is not
    // empty.
    marker->removeFromParent();
    if (grenade_->map->isEmpty(target)) {
        marker->setPosition(layerPointOf(target));
        grenade_->game->getDisArr(target.y)->addChild(marker);
    }
}

void GrenadeAimCommand::dispose() {
    // The marker belongs to the weapon and not to this command, so it would otherwise stay on the
    // map.
    grenade_->aimMc->removeFromParent();
    RobotCommand::dispose();
}

}  // namespace fuselo::legacy
