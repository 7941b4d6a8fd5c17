/*
 * Starts the slam on the bomb key, once canAttack has ruled out an attack already under way.
 */
#include "engine/items/weapons/S_TerminalHammerProp.h"

#include "engine/commands/weapon/S_TerminalHammerCommand.h"
#include "engine/match/S_GameController.h"

namespace fuselo {

void S_TerminalHammerProp::initWeapon() {
    weaponRange = 13;
    totalUseNum = 1;
}

void S_TerminalHammerProp::bombDown() {
    if (canAttack()) {
        shootBegin();
        game->make<S_TerminalHammerCommand>(this);
    }
}

}  // namespace fuselo
