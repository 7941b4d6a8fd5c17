#pragma once

#include <map>

#include "engine/items/weapons/S_AbstractWeapon.h"

namespace fuselo {

/// The flame thrower: two flames of three cells. Its tank and nozzle are worn on the body.
class S_FlamerProp : public S_AbstractWeapon {
public:
    using S_AbstractWeapon::S_AbstractWeapon;

private:
    struct Gear {
        Ref<DisplayObject> tank;
        Ref<DisplayObject> nozzle;
    };

    void setNum() override { propNum_ = 21; }
    void initWeapon() override;
    void fitWeapon() override;
    void clearWeapon() override;
    void bombDown() override;

    std::map<Direction, Gear> flamerLib_;
};

}  // namespace fuselo
