#include "engine/commands/weapon/WeaponPlayCommand.h"

#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/items/weapons/S_AbstractWeapon.h"

namespace fuselo {

WeaponPlayCommand::WeaponPlayCommand(S_AbstractWeapon* weapon)
    : weapon_(weapon),
      robot_(weapon->robot),
      game_(*weapon->game),
      map_(*weapon->map),
      facing_(robot_->model->robotDirect) {
    weapon_->weaponPlayCommand = this;
}

void WeaponPlayCommand::finish() {
    if (!isDisposed()) {
        dispose();
        weapon_->changeUseNum();
    }
}

bool WeaponPlayCommand::releasesRobot() const {
    return robot_->model->state != RobotState::FALL;
}

void WeaponPlayCommand::release() {
    clearPlay();
    weapon_->weaponPlayCommand = nullptr;
    if (releasesRobot()) {
        weapon_->shootEnd();
    }
}

}  // namespace fuselo
