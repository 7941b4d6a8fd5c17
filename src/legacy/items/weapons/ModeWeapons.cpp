/*
 * Adjusts use counts and counters for weapons that a mode hands out, and hides what should not be
 * seen.
 */
#include "legacy/items/weapons/ModeWeapons.h"

#include "platform/display/Clip.h"

namespace fuselo::legacy {

void WaterModeWeapon::initWeapon() {
    WaterGunProp::initWeapon();
    // Set after the base call, which writes its own total.
    totalUseNum = 20000;
}

void IdleWeapon::initWeapon() {
    setValues({.name = "speedgun", .sound = {}, .counterIcon = 13, .uses = 2000000});
}

void IdleWeapon::changeStage(AbstractRobot* taker) {
    AbstractWeapon::changeStage(taker);
    showCount({});
}

void NullWeapon::init() {
    IdleWeapon::init();
    container_->setVisible(false);
}

void NullWeapon::changeStage(AbstractRobot* taker) {
    IdleWeapon::changeStage(taker);
    // A default weapon has no counter clip.
    if (weaponTimesMc()) {
        weaponTimesMc()->setVisible(false);
    }
}

}  // namespace fuselo::legacy
