#pragma once

#include "engine/items/weapons/S_AbstractWeapon.h"

namespace fuselo {

/// One package bomb, laid like a plain one: the robot does not stop for it.
class S_PackageBombProp : public S_AbstractWeapon {
public:
    using S_AbstractWeapon::S_AbstractWeapon;

private:
    void setNum() override { propNum_ = 27; }
    void initWeapon() override;
    void bombDown() override;
};

}  // namespace fuselo
