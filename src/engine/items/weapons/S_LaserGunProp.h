#pragma once

#include "engine/items/weapons/S_AbstractWeapon.h"

namespace fuselo {

/// The laser gun: two beams, each after a charge, as far as the first box or bomb.
class S_LaserGunProp : public S_AbstractWeapon {
public:
    using S_AbstractWeapon::S_AbstractWeapon;

private:
    void setNum() override { propNum_ = 20; }
    void initWeapon() override;
    void fitWeapon() override { fitArmatures("laser"); }
    void bombDown() override;
};

}  // namespace fuselo
