/*
 * Fits a glove into each facing's hand and starts a punch when the bomb key is pressed. A glove is
 * built the first time its facing and reach are asked for, then reused until the weapon is
 * cleared.
 */
#include "engine/items/weapons/S_BoxingProp.h"

#include "engine/commands/weapon/S_BoxingPlayCommand.h"
#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/S_FuseloArmatureFactory.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/match/S_GameController.h"

namespace fuselo {

void S_BoxingProp::initWeapon() {
    isDefaultWeapon_ = true;
    canAttackRobot = false;
    weaponRange = 2;
    totalUseNum = 2;
}

void S_BoxingProp::fitWeapon() {
    for (const Direction facing : FOUR_DIRECTIONS) {
        checkOutArmature(facing, 1);
    }
}

void S_BoxingProp::checkOutArmature(Direction facing, int cells) {
    // Looking up a new pair adds an empty slot, and the reference lets the new armature fill it,
    // so asking for UP at 2 cells twice builds one glove.
    Ref<Armature>& glove = gloveLib_[{facing, cells}];
    if (!glove) {
        glove = S_FuseloArmatureFactory::Instance().createArmature(
            "glove" + S_FuseloArmatureFactory::getPathTail(facing) + "_" + std::to_string(cells));
        glove->play("normal");
    }
    hands_.show(weaponHand(*robot->view, facing), glove);
}

void S_BoxingProp::clearWeapon() {
    S_AbstractWeapon::clearWeapon();
    gloveLib_.clear();
}

void S_BoxingProp::bombDown() {
    if (canAttack()) {
        playSound("sound_glove");
        shootBegin();
        game->make<S_BoxingPlayCommand>(this);
    }
}

}  // namespace fuselo
