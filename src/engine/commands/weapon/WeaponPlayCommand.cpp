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

void WeaponPlayCommand::release() {
    clearPlay();
    weapon_->weaponPlayCommand = nullptr;
    // A stun or a fall that came meanwhile keeps the robot; the controller refuses to start it.
    weapon_->shootEnd();
}

}  // namespace fuselo
