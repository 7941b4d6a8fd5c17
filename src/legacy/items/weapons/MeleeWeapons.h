#pragma once

#include "legacy/items/weapons/AbstractWeapon.h"

namespace fuselo::legacy {

/// Strikes the cell ahead, and the other robots on its holder's cell.
class HammerProp : public AbstractWeapon {
public:
    using AbstractWeapon::AbstractWeapon;
    void robotMoveStop() override { freezeHolder(true); }

protected:
    void setNum() override { propNum_ = 15; }
    void initWeapon() override;
    void initPlayPos() override;
    void bombDown() override;
};

/// Reaches two cells ahead, and shows a shorter punch where something is in the way.
class Glove : public AbstractWeapon {
public:
    static constexpr int REACH_CELLS = 2;

    using AbstractWeapon::AbstractWeapon;
    void robotMoveStop() override { freezeHolder(true); }
    Ref<Clip> createWeaponPlay() override;

protected:
    void setNum() override { propNum_ = 38; }
    void initWeapon() override;
    void initPlayPos() override;
    bool playsBehind(Direction facing) const override { return facing == Direction::LEFT; }

private:
    /// The free cells before the first that stops a punch.
    int checkAttackDistance() const;
};

/// Hits what it reaches, and brings a pick-up back.
class BoxingProp : public Glove {
public:
    using Glove::Glove;

protected:
    void bombDown() override;
};

/// Only sends bombs flying.
class PushBoxingProp : public Glove {
public:
    using Glove::Glove;

protected:
    void initWeapon() override;
    void bombDown() override;
};

}  // namespace fuselo::legacy
