#pragma once

#include "engine/items/weapons/S_AbstractWeapon.h"

namespace fuselo {

/// The hammer: two blows on the next cell.
class S_HammerProp : public S_AbstractWeapon {
public:
    using S_AbstractWeapon::S_AbstractWeapon;

protected:
    void initWeapon() override;

private:
    void setNum() override { propNum_ = 15; }
    void fitWeapon() override { fitArmatures("hammer"); }
    void bombDown() override;
};

/// The hammer that every robot carries in the kill, coin and flag modes. It never lies on the map
/// and is never spent.
class S_KillModeWeapon : public S_HammerProp {
public:
    using S_HammerProp::S_HammerProp;
    void init() override;
};

}  // namespace fuselo
