#pragma once

#include <string_view>

#include "engine/items/S_AbstractItem.h"
#include "engine/items/weapons/HandFitting.h"

namespace fuselo {

class S_NumberClip;
class WeaponPlayCommand;

/// A pick-up that owns its robot's bomb key until its uses are spent. A default weapon is never
/// counted, and is fitted again on the same object after it was disposed for a picked one. The
/// robot stands frozen during an attack, and is released however the attack ends.
class S_AbstractWeapon : public S_AbstractItem {
public:
    using S_AbstractItem::S_AbstractItem;
    void init() override;

    void changeStage(S_AbstractRobot* taker) override;

    void shootBegin();
    void shootEnd();

    /// Counts a use. After the last, the bomb key goes back to the default weapon or plain bombs.
    void changeUseNum();
    int currentUseNum() const { return currentUseNum_; }
    bool isDefaultWeapon() const { return isDefaultWeapon_; }

    /// Also ends an attack under way, without counting it.
    void dispose() override;

    /// The holder; null before the weapon is taken and after it is disposed.
    S_AbstractRobot* robot = nullptr;

    /// The attack under way, or null.
    WeaponPlayCommand* weaponPlayCommand = nullptr;
    int totalUseNum = 0;

    /// What the AI plans with: the farthest and nearest reach in cells.
    int weaponRange = 0;
    int shootDistance = 1;
    bool canAttackRobot = true;

protected:
    /// Sets the range and the uses.
    virtual void initWeapon() = 0;

    /// Shows the weapon on the robot, and takes it off again.
    virtual void fitWeapon() {}
    virtual void clearWeapon();

    /// The bomb key.
    virtual void bombDown();
    bool canAttack() const;

    /// Fits the armature `name` + the facing's tail into the weapon hand of every
    /// figure.
    void fitArmatures(std::string_view name);

    HandFitting hands_;
    bool isDefaultWeapon_ = false;

private:
    void addWeaponProp();
    void setWeaponTimesMc();
    void followRobot();

    int currentUseNum_ = 0;
    Ref<SpriteProxy> clipPmc_;
    Ref<S_NumberClip> numClip_;

    /// The top of the badge, from its origin.
    double badgeTop_ = 0;
};

}  // namespace fuselo
