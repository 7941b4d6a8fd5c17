#pragma once

#include <optional>
#include <vector>

#include "foundation/ai/ActionTimer.h"
#include "foundation/ai/IState.h"
#include "foundation/ai/TargetChoice.h"
#include "legacy/gameengine/ai/PendingCalls.h"
#include "legacy/gameengine/ai/Perception.h"

namespace fuselo::legacy {

class AIControl;
class AIRobot;
class Flag;
class Map;

/// What all behaviour states share. A state is busy from the start of an order until that reports
/// back or the guard timer ticks. Neither that nor leaving the state stops its walk, which goes on
/// calling back until another order replaces it; only `dispose` silences a state.
class AbstractState : public Object, public IState, public IStateAction {
public:
    explicit AbstractState(AIControl* controller);

    const StateSettings& settings() const override { return settings_; }
    void setSettings(const StateSettings& settings) override { settings_ = settings; }

    AbstractState* checkTransitions() override { return nullptr; }
    void enter() override;
    void exit() override;
    void dispose() override;
    void update() override {}

    void onComplete() override { actionComplete = true; }

    /// May dodge and may attack, by the settings' chances.
    void onStep() override;
    void onCancel() override { actionComplete = true; }

    /// Whether a goal may be a cell that the robot's own player has painted.
    enum class OwnPaint { Shunned, Allowed };

    /// A near cell if one is drawn, else the cheapest that has a road at all; never one on a lava
    /// organ, a slide table or a crocodile. The drawn candidates are taken out of the list.
    std::optional<Cell> getBestPosition(std::vector<Cell>& candidates,
                                        int costLimit = NEAR_ROAD_COST,
                                        OwnPaint ownPaint = OwnPaint::Shunned);

    bool isDangerPosition(Cell cell, int limitFrames = DangerFrames::STANDING) const;
    bool isDangerPositions(const std::vector<Cell>& cells,
                           int limitFrames = DangerFrames::WALKING) const;

    /// False while the state is busy.
    bool actionComplete = true;

    /// Where the last `checkTransitions` decided to go.
    std::optional<Cell> targetedPosition;

protected:
    /// Cancels the walk when it is about to lead into a blast.
    virtual void stepDodge();
    virtual void stepAttack() {}

    Cell robotCell() const;
    Flag* flagUnderRobot() const;

    /// Whether the walk's present or next step leads into a blast.
    bool isDangerAhead() const;

    /// The free cells, and in the pacMan mode those with a coin.
    std::vector<Cell> roamingCells() const;

    /// The best cell to flee to: any will do, however far and however painted.
    std::optional<Cell> getRefuge(std::vector<Cell>& candidates);

    /// The other robots that are invincible, wherever they stand.
    std::vector<AbstractRobot*> invincibleRobots() const;

    /// Draws whether the state takes an opportunity.
    bool takesChance() const;

    /// The state's answer to `checkTransitions`.
    AbstractState* claimIf(bool wanted) { return wanted ? this : nullptr; }

    /// Orders a walk to the target, if there is one. When the order is accepted the state is busy,
    /// with a fresh guard unless told otherwise.
    enum class Guard { Restarted, Continued };
    void startWalk(std::optional<Cell> target, const Handler& arrival, const Handler& step = {},
                   const Handler& cancel = {}, Guard guard = Guard::Restarted);

    /// The same, with the state's `onStep` and `onCancel`.
    void startWatchfulWalk(std::optional<Cell> target, const Handler& arrival,
                           Guard guard = Guard::Restarted);

    AIControl* const controller;
    AIRobot* const robot;
    Map* const map;

    /// The guard.
    ActionTimer actionTimer;
    PendingCalls pending_;

private:
    StateSettings settings_;
};

}  // namespace fuselo::legacy
