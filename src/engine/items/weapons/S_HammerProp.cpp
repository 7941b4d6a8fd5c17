/*
 * Starts a hammer blow on the bomb key if the robot is free to attack.
 */
#include "engine/items/weapons/S_HammerProp.h"

#include "engine/commands/weapon/S_HammerPlayCommand.h"
#include "engine/match/S_GameController.h"

namespace fuselo {

void S_HammerProp::initWeapon() {
    weaponRange = 1;
    totalUseNum = 2;
}

void S_HammerProp::bombDown() {
    if (canAttack()) {
        shootBegin();
        game->make<S_HammerPlayCommand>(this);
    }
}

// Skips S_AbstractItem::init; the default flag makes changeUseNum return before counting.
void S_KillModeWeapon::init() {
    initWeapon();
    isDefaultWeapon_ = true;
}

}  // namespace fuselo
