#pragma once

#include "legacy/items/weapons/AbstractWeapon.h"

namespace fuselo::legacy {

class Bomb;
class FlamerFire;
class Laser;
class WaterBomb;

/// A gun whose play clip starts at the child "gunpoint" of its hand clip.
class MuzzleGun : public AbstractWeapon {
public:
    using AbstractWeapon::AbstractWeapon;

    /// The muzzle at the latest press, in the holder's container, and the unit step of that shot.
    Point firePos;
    Cell laserDirect;

protected:
    void aim();
    bool playsBehind(Direction facing) const override { return facing == Direction::UP; }
    Point playPosition(Direction) const override { return firePos; }
};

/// A gun whose reach is the drawn length of `fireMc`, the child "fire_Play" of its play clip.
class JetGun : public MuzzleGun {
public:
    using MuzzleGun::MuzzleGun;
    Ref<Clip> createWeaponPlay() override;

    Ref<Clip> fireMc;
};

/// A flame of up to three cells.
class FlamerProp : public JetGun {
public:
    using JetGun::JetGun;
    void dispose() override;

    bool destroyProp = true;
    FlamerFire* flamerFire = nullptr;

protected:
    void setNum() override { propNum_ = 21; }
    void initWeapon() override;
    void bombDown() override;
};

/// Sprays while the key is held. Its uses are frames of spraying, and it leaves the bomb key on in
/// order to hear the release.
class WaterGunProp : public JetGun {
public:
    using JetGun::JetGun;
    void dispose() override;
    void weaponUseup() { finishPress(); }

    WaterBomb* waterBomb = nullptr;

protected:
    void setNum() override { propNum_ = 25; }
    void initWeapon() override;
    void bombDown() override;
    void bombUp() override;
    bool locksBombKey() const override { return false; }
};

/// Charges, then hits a whole line at once.
class LaserGunProp : public MuzzleGun {
public:
    using MuzzleGun::MuzzleGun;
    Ref<Clip> createWeaponPlay() override;
    void dispose() override;

    Point laserPos() const { return firePos; }

    Laser* laser = nullptr;

protected:
    void setNum() override { propNum_ = 20; }
    void initWeapon() override;
    void bombDown() override;
};

/// One fireball to a press.
class ShotGunProp : public AbstractWeapon {
public:
    using AbstractWeapon::AbstractWeapon;

    Bomb* bomb = nullptr;

protected:
    void setNum() override { propNum_ = 49; }
    void initWeapon() override;
    void initPlayPos() override;
    void bombDown() override;
};

/// Three slow bullets to a press.
class TripleShootGunProp : public AbstractWeapon {
public:
    using AbstractWeapon::AbstractWeapon;
    Ref<Clip> createWeaponPlay() override;

protected:
    void setNum() override { propNum_ = 50; }
    void initWeapon() override;
    void initPlayPos() override;
    void bombDown() override;
};

}  // namespace fuselo::legacy
