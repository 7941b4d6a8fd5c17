/*
 * Puts a wand clip into each facing's hand and starts the strikes from the current facing's wand
 * when the bomb key is pressed. The clips are kept by facing until the weapon is cleared.
 */
#include "engine/items/weapons/S_LighteningProp.h"

#include "engine/commands/weapon/S_LighteningPlayCommand.h"
#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/S_FuseloArmatureFactory.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/match/S_GameController.h"

namespace fuselo {

namespace {

constexpr double WAND_SCALE = 0.5;

}  // namespace

void S_LighteningProp::initWeapon() {
    weaponRange = 13;
    totalUseNum = 1;
}

void S_LighteningProp::fitWeapon() {
    for (const Direction facing : FOUR_DIRECTIONS) {
        const auto wand = startClip("thunder" + S_FuseloArmatureFactory::getPathTail(facing));
        hands_.show(weaponHand(*robot->view, facing), wand);
        wand->setScale(WAND_SCALE);
        gunLib_[facing] = wand;
    }
}

void S_LighteningProp::clearWeapon() {
    S_AbstractWeapon::clearWeapon();
    // The base class has already restored the hands. The map is emptied before the loop, so
    // clearing a second time finds no wands to remove.
    for (const auto& [facing, wand] : std::exchange(gunLib_, {})) {
        removeClip(wand);
    }
}

void S_LighteningProp::bombDown() {
    if (canAttack()) {
        playSound("sound_lightening");
        shootBegin();
        game->make<S_LighteningPlayCommand>(this, *gunLib_.at(robot->model->robotDirect));
    }
}

}  // namespace fuselo
