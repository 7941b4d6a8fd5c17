/*
 * Lets the rider smash a box by running into it. The collision freezes the rider and starts the
 * attack animation, and smash runs at its end to free the rider and break the box remembered in
 * box_.
 */
#include "engine/items/rides/S_DragonProp.h"

#include "engine/bombs/CellDamage.h"
#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotController.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/maps/S_Box.h"
#include "engine/maps/S_Map.h"
#include "platform/skeleton/Armature.h"

namespace fuselo {

void S_DragonProp::runInto(Cell cell) {
    S_Box* box = map->getBox(cell);
    // A running attack is not restarted, and a box that shares its cell with a bomb is left alone.
    if (attack_.isRunning() || rider_->model->isOnIce || !box || !box->isExist ||
        !map->getBomb(cell).empty()) {
        return;
    }
    box_ = box;
    playSound("sound_sealionAttack");
    rider_->controller->freeze();
    // Gives the controller a way to finish the attack early; releaseRider clears it again.
    rider_->controller->rideAction = {&attack_, &AnimationWait::finish};
    rider_->setState(RobotState::INVINCIBLE);
    rider_->view->currentArmature()->play("sealion_attack");
    attack_.start(rider_->view->currentRideArmature(), "attack", {this, &S_DragonProp::smash});
}

void S_DragonProp::smash() {
    releaseRider();
    // A blast may have taken the box meanwhile, and another may stand in its place.
    if (map->getBox(box_->cell()) == box_) {
        breakBox(*map, box_->cell(), nullptr);
    }
}

}  // namespace fuselo
