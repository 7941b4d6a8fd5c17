#pragma once

#include "legacy/gameengine/ai/state/AbstractState.h"

namespace fuselo::legacy {

/// The base of the states that use the action key and then run from what they did. The flight
/// begins after a short wait, and is tried again for as long as there is no cell to run to. The
/// state is busy until `clearState`.
class StrikingState : public AbstractState {
public:
    using AbstractState::AbstractState;

protected:
    /// Presses and releases the action key: a bomb, or whatever the robot holds.
    void strike();
    void bomb_up();

    /// Turns the robot without moving it.
    void face(Direction direction);

    void escapeSoon();

    /// Where to run to, as last sensed.
    virtual std::optional<Cell> setEscapePos();
    virtual void onStepByEscape() {}

    /// Ends the strike or the flight.
    virtual void clearState();

    /// The wait before a shot or a flight, and the one that ends a flight without a road.
    Timer timeoutID_;
    TweenHandle delayMax_;

private:
    void escape();
};

}  // namespace fuselo::legacy
