#pragma once

#include <map>

#include "engine/items/weapons/S_AbstractWeapon.h"

namespace fuselo {

/// The glove, which punches two cells far: it breaks a box, sends sky bombs flying and fetches a
/// pick-up, but harms no robot. Even picked up it is a default weapon, so it is never spent, is in
/// neither of the robot's slots, and keeps the bomb key until another weapon takes it.
class S_BoxingProp : public S_AbstractWeapon {
public:
    using S_AbstractWeapon::S_AbstractWeapon;

    /// Puts the glove that stretches over that many cells, 1 to 3, into a facing's hand.
    void checkOutArmature(Direction facing, int cells);

protected:
    void initWeapon() override;

private:
    void setNum() override { propNum_ = 38; }
    void fitWeapon() override;
    void clearWeapon() override;
    void bombDown() override;

    std::map<std::pair<Direction, int>, Ref<Armature>> gloveLib_;
};

/// The glove that every robot wears in soccer. It never lies on the map.
class S_SoccerModeWeapon : public S_BoxingProp {
public:
    using S_BoxingProp::S_BoxingProp;
    void init() override { initWeapon(); }
};

}  // namespace fuselo
