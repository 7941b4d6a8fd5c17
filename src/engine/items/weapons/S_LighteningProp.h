#pragma once

#include <map>

#include "engine/items/weapons/S_AbstractWeapon.h"

namespace fuselo {

class ReelProxy;

/// The lightning: one shot of up to six strikes on the wedge of cells ahead.
class S_LighteningProp : public S_AbstractWeapon {
public:
    using S_AbstractWeapon::S_AbstractWeapon;

private:
    void setNum() override { propNum_ = 50; }
    void initWeapon() override;
    void fitWeapon() override;
    void clearWeapon() override;
    void bombDown() override;

    std::map<Direction, Ref<ReelProxy>> gunLib_;
};

}  // namespace fuselo
