#pragma once

#include "engine/items/weapons/S_AbstractWeapon.h"

namespace fuselo {

/// The shock-wave hammer: one slam, whose wave runs through everything to the arena's edge.
class S_TerminalHammerProp : public S_AbstractWeapon {
public:
    using S_AbstractWeapon::S_AbstractWeapon;

private:
    void setNum() override { propNum_ = 43; }
    void initWeapon() override;
    void fitWeapon() override { fitArmatures("terminalHammer"); }
    void bombDown() override;
};

}  // namespace fuselo
