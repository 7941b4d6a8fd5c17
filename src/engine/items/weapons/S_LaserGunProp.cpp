/*
 * Starts a charged shot on the bomb key, freezing the robot first.
 */
#include "engine/items/weapons/S_LaserGunProp.h"

#include "engine/commands/weapon/S_LaserGunPlayCommand.h"
#include "engine/gameEngine/Effects.h"
#include "engine/match/S_GameController.h"

namespace fuselo {

void S_LaserGunProp::initWeapon() {
    // A row is never longer than this, so the AI's reach covers all of it.
    weaponRange = GameConfig::MAP_WIDTH;
    totalUseNum = 2;
}

void S_LaserGunProp::bombDown() {
    if (canAttack()) {
        playSound("useLaserReady");
        shootBegin();
        game->make<S_LaserGunPlayCommand>(this);
    }
}

}  // namespace fuselo
