#pragma once

#include <vector>

namespace fuselo {

class S_AbstractState;

/// Decides at every think which state runs. A busy state keeps running, unasked, whatever the
/// danger. Otherwise the first listed state that wants to runs, or else the default state.
class S_AIEngine {
public:
    /// States are asked in the order in which they were added.
    void addState(S_AbstractState* state);
    void deleteState(S_AbstractState* state);
    void setDefaultState(S_AbstractState* state) { defaultState_ = state; }

    /// Null until the first think.
    S_AbstractState* currentState() const { return currentState_; }

    void update();
    void reset() {}

    /// Disposes the states without leaving the current one.
    void dispose();

    std::vector<S_AbstractState*> states;

    /// Counts the thinks that chose the current state again, across changes of state.
    int stateRepeat = 0;

private:
    void chooseState();
    void changeTo(S_AbstractState* state);

    S_AbstractState* currentState_ = nullptr;
    S_AbstractState* defaultState_ = nullptr;
};

}  // namespace fuselo
