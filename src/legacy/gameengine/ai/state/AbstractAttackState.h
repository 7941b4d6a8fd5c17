#pragma once

#include "legacy/gameengine/ai/state/StrikingState.h"

namespace fuselo::legacy {

class AbstractWeapon;

/// The base of the states that lay bombs or use weapons, at their goal or on the way there. What
/// the robot holds decides where it attacks from, and whether an attack is a shot or a bomb
/// followed by a flight.
class AbstractAttackState : public StrikingState {
public:
    using StrikingState::StrikingState;

    void enter() override;

    /// A flight that is waiting to begin still does.
    void exit() override;
    void onCancel() override { clearState(); }

    /// Plans from now on with what the robot holds.
    void updateWeapons();

    /// The cheapest cell to attack one of the targets from; that target becomes `aimBox`.
    std::optional<Cell> searchAttackPosition(const std::vector<Cell>& targets);

    /// Whether a bomb lies next to the target.
    bool ifBoxHaveBomb(Cell target) const;

    /// Lays a bomb and runs, or fires at `aimBox`.
    void attack();

    /// Null stands for plain bombs.
    AbstractWeapon* weaponObj = nullptr;

    /// The farthest and the nearest reach, in cells.
    int weaponRange = 0;
    int shootDistance = 1;
    std::optional<Cell> aimBox;

protected:
    /// Breaks the walk off for a robot that has come within reach.
    void stepAttack() override;

    /// Sets out for `targetedPosition`, to attack from there.
    void approach(Guard guard);

    /// Also asked of a robot that holds a weapon.
    bool mayLayBomb() const;
    bool isAloneOnCell() const;
    bool sharesCell() const;

    /// The cells of the robots that can be attacked just now and stand in line within reach.
    std::vector<Cell> robotsInReach() const;
    bool isLineClear(Cell target, FarEnd lowerOrRightEnd) const;

private:
    void turnAntHit(Cell target);
    void attackAndEscape();
    void turnAndAttack();
    void delayAttack();
};

}  // namespace fuselo::legacy
