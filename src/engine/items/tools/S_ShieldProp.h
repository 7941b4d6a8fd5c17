#pragma once

#include "engine/items/weapons/S_AbstractWeapon.h"

namespace fuselo {

/// Takes one lethal hit for a robot on foot. It is worn on the other arm and leaves the weapon and
/// the bomb key alone.
class S_ShieldProp : public S_AbstractWeapon, public IShield {
public:
    using S_AbstractWeapon::S_AbstractWeapon;

    void changeStage(S_AbstractRobot* taker) override;
    void addUseNum() override { dispose(); }
    void dispose() override;

private:
    void setNum() override { propNum_ = 22; }
    void initWeapon() override { totalUseNum = 1; }
};

}  // namespace fuselo
