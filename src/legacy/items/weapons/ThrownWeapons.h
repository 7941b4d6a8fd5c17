#pragma once

#include "legacy/items/weapons/AbstractWeapon.h"

namespace fuselo::legacy {

class Bomb;

/// Lays one mine under its holder. A death never gives it back.
class LandmineProp : public AbstractWeapon {
public:
    using AbstractWeapon::AbstractWeapon;
    void robotMoveStop() override { freezeHolder(true); }
    Ref<Clip> createWeaponPlay() override;

    Bomb* bomb = nullptr;

protected:
    void setNum() override { propNum_ = 39; }
    void initWeapon() override;
    void addWeaponProp() override {}
    void bombDown() override;
};

/// Throws over whatever stands ahead, onto the cell behind it. A marker shows when that cell is
/// free. Only a robot that can be hurt may throw.
class GrenadeProp : public AbstractWeapon {
public:
    using AbstractWeapon::AbstractWeapon;
    void changeStage(AbstractRobot* taker) override;
    void dispose() override;

    void beginAim();
    void stopAim();
    Cell targetCell() const;

    Ref<Clip> aimMc;

protected:
    void setNum() override { propNum_ = 26; }
    void initWeapon() override;
    void initPlayPos() override;
    void bombDown() override;
    bool playsBehind(Direction facing) const override { return facing == Direction::UP; }

private:
    AbstractCommand* aimCommand_ = nullptr;
};

/// Fires a rocket. Its play clip shows the launcher itself, so the hand clip hides meanwhile.
class LauncherProp : public AbstractWeapon {
public:
    using AbstractWeapon::AbstractWeapon;
    void showHandClip(bool visible);

    Bomb* bomb = nullptr;

protected:
    void setNum() override { propNum_ = 16; }
    void initWeapon() override;
    void initPlayPos() override;
    void bombDown() override;
};

}  // namespace fuselo::legacy
