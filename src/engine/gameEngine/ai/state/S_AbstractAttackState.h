#pragma once

#include "engine/gameEngine/ai/state/S_AbstractState.h"

namespace fuselo {

class S_AbstractWeapon;

/// The base of the states that lay bombs or use weapons, at their goal or on the way there. What
/// the robot holds decides where it attacks from, whom it strikes in passing, and whether an attack
/// is a shot or a bomb followed by a flight. An attack ends in `clearState`.
class S_AbstractAttackState : public S_AbstractState {
public:
    using S_AbstractState::S_AbstractState;

    void enter() override;

    /// Cancels only the delayed call that was made last.
    void exit() override;
    void onCancel() override;

    /// Plans from now on with the picked weapon, else the mode's own, else plain bombs.
    void updateWeapons();

    /// The cheapest cell to attack one of the targets from; that target becomes `aimBox`. The
    /// second is for weapons that strike through boxes.
    std::optional<Cell> searchAttackPosition(const std::vector<Cell>& targets);
    std::optional<Cell> searchAttackPositionForGHammer(const std::vector<Cell>& targets);

    /// Whether a bomb lies next to the target.
    bool isBoxHasBomb(Cell target) const;

    /// Whether a bomb on the cell would leave a way out. The ways are kept for the flight.
    bool plantBombPossible(Cell cell);

    /// Stops the walk and attacks that cell.
    void turnAndHit(Cell target);
    void turnAndAttack();
    void attackAndEscape();

    /// Null stands for plain bombs.
    S_AbstractWeapon* weaponObj = nullptr;
    bool canAttackRobot = true;

    /// The farthest and the nearest reach, in cells.
    int weaponRange = 0;
    int shootDistance = 1;

protected:
    void stepAttack() override;
    void robotStop() override { bomb_up(); }
    virtual void clearState();

    /// The search that suits the weapon.
    std::optional<Cell> searchPosition(const std::vector<Cell>& targets) {
        return (this->*searchPosSurrogate_)(targets);
    }

    /// Chooses `targetedPosition`, and answers whether an attack from there can be made safely.
    bool planAttack(const std::vector<Cell>& targets);

    /// Also asked of a robot that holds a weapon.
    bool mayLayBomb() const;
    bool isAloneOnCell() const;
    bool sharesCell() const;
    bool isLineClear(Cell target, FarEnd lowerOrRightEnd) const;

    /// What reaching an attack position means.
    Handler bombDownHandler_;
    std::vector<Cell> escapePosArr_;

private:
    using CandidateSource = std::function<std::vector<Cell>(Cell target)>;
    std::optional<Cell> findCheapestPosition(const std::vector<Cell>& targets, int costLimit,
                                             const CandidateSource& candidatesOf);

    void normalStepProxy();
    void gHammerStepProxy();
    void lighteningStepProxy();
    void strikeInPassing(Cell target);
    bool sharesCellWithEnemy() const;

    void delayAttack();
    void robotTurn();
    void resetEscape();
    void setEscapePos();
    void onCompleteByEscape() { clearState(); }
    void bomb_down();
    void bomb_up();

    std::optional<Cell> (S_AbstractAttackState::*searchPosSurrogate_)(const std::vector<Cell>&) =
        &S_AbstractAttackState::searchAttackPosition;
    Handler stepProxy_;
    std::optional<Cell> escapePos_;
    TweenHandle delayMax_;
};

}  // namespace fuselo
