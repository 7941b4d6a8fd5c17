#pragma once

#include "legacy/items/weapons/Guns.h"
#include "legacy/items/weapons/MeleeWeapons.h"

namespace fuselo::legacy {

/// Turns a weapon into a mode's default: it never lies in the arena and is never spent.
template <class Weapon>
class ModeWeapon : public Weapon {
public:
    using Weapon::Weapon;

    void init() override {
        this->initWeapon();
        this->initPlayPos();
    }

    void changeStage(AbstractRobot* taker) override {
        Weapon::changeStage(taker);
        this->showCount({});
    }

    void changeUseNum() override {}

protected:
    void addWeaponProp() override {}
};

class KillModeWeapon : public ModeWeapon<HammerProp> {
public:
    using ModeWeapon::ModeWeapon;
};

class SoccerModeWeapon : public ModeWeapon<PushBoxingProp> {
public:
    using ModeWeapon::ModeWeapon;
};

/// Its flames leave the coins alone.
class PacModeWeapon : public ModeWeapon<FlamerProp> {
public:
    PacModeWeapon(Game* game, Cell cell) : ModeWeapon(game, cell) { destroyProp = false; }
};

class WaterModeWeapon : public ModeWeapon<WaterGunProp> {
public:
    using ModeWeapon::ModeWeapon;

protected:
    void initWeapon() override;
};

/// Only takes the bomb key away. Unlike the other defaults it takes the slot of its start cell.
class IdleWeapon : public AbstractWeapon {
public:
    using AbstractWeapon::AbstractWeapon;
    void changeStage(AbstractRobot* taker) override;

protected:
    void setNum() override { propNum_ = 15; }
    void initWeapon() override;
    void bombDown() override {}
};

class SpeedModeWeapon : public IdleWeapon {
public:
    using IdleWeapon::IdleWeapon;
};

/// Shows neither a counter nor an icon.
class NullWeapon : public IdleWeapon {
public:
    using IdleWeapon::IdleWeapon;
    void init() override;
    void changeStage(AbstractRobot* taker) override;
};

}  // namespace fuselo::legacy
