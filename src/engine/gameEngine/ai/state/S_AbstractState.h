#pragma once

#include <optional>
#include <vector>

#include "engine/gameEngine/ai/Perception.h"
#include "foundation/ai/ActionTimer.h"
#include "foundation/ai/IState.h"
#include "foundation/ai/TargetChoice.h"
#include "platform/tween/Tween.h"

namespace fuselo {

class S_AbstractRobot;
class S_AIControl;
class S_Flag;

/// What all behaviour states share. A state is busy from the start of an action until that reports
/// back or the action timer ticks. Neither that nor leaving the state stops its walk, which goes on
/// calling back until another order replaces it; only `dispose` silences a state.
class S_AbstractState : public Object, public IState, public IStateAction {
public:
    explicit S_AbstractState(S_AIControl* controller);

    const StateSettings& settings() const override { return settings_; }
    void setSettings(const StateSettings& settings) override { settings_ = settings; }

    void update() override {}
    void exit() override;
    void enter() override;
    S_AbstractState* checkTransitions() override { return nullptr; }
    void dispose() override;

    void onComplete() override {}

    /// May dodge and may attack, by the settings' chances.
    void onStep() override;
    void onCancel() override { actionComplete = true; }

    /// Stop and start the action timer.
    void pause() { actionTimer.stop(); }
    void resume() { actionTimer.start(); }

    /// See `drawBestCell`. Cells under a crab or the train are never chosen.
    std::optional<Cell> getBestPosition(std::vector<Cell>& candidates,
                                        int costLimit = NEAR_ROAD_COST,
                                        BeyondLimit beyondLimit = BeyondLimit::Refused);
    bool isDangerPositions(const std::vector<Cell>& cells,
                           int limitFrames = DangerFrames::IMMINENT) const;

    /// False while the state is busy.
    bool actionComplete = true;

    /// The cell that an attack is aimed at.
    std::optional<Cell> aimBox;

    /// Where the last `checkTransitions` decided to go.
    std::optional<Cell> targetedPosition;

protected:
    /// The cost limit of a flight: any safe cell will do, however far.
    static constexpr int ESCAPE_COST_LIMIT = 1500;

    /// Cancels the walk when it is about to lead into a blast.
    virtual void stepDodge();
    virtual void stepAttack() {}
    virtual void robotStop() {}

    Cell robotCell() const;
    bool isRobotInDanger(int limitFrames) const;
    S_Flag* flagUnderRobot() const;

    /// Draws whether the state takes an opportunity.
    bool takesChance() const;

    /// The state's answer to `checkTransitions`.
    S_AbstractState* claimIf(bool wanted) { return wanted ? this : nullptr; }

    /// Orders a walk to the target, if there is one. When the order is accepted the state is busy,
    /// with a fresh action timer unless told otherwise.
    enum class Timing { Restarted, Continued };
    bool startWalk(std::optional<Cell> target, const Handler& arrival, const Handler& step,
                   const Handler& cancel, Timing timing = Timing::Restarted);

    /// The same, with the state's `onStep` and `onCancel`.
    bool startWatchfulWalk(std::optional<Cell> target, const Handler& arrival,
                           Timing timing = Timing::Restarted);

    /// A call that waits through a pause, and that `dispose` cancels.
    TweenHandle callAfter(double seconds, const Handler& handler);

    bool isDisposed() const { return disposed_; }

    S_AIControl* const controller;
    S_AbstractRobot* const robot;
    S_Map* const map;
    ActionTimer actionTimer;

private:
    StateSettings settings_;
    std::vector<TweenHandle> delayedCalls_;
    bool disposed_ = false;
};

}  // namespace fuselo
