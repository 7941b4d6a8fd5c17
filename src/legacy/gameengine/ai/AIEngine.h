#pragma once

#include <vector>

namespace fuselo::legacy {

class AbstractState;

/// Chooses what a computer robot does. A busy state is left alone; once it is ready, the first
/// listed state that wants to run does, or else the default state.
class AIEngine {
public:
    void addState(AbstractState* state);
    void deleteState(AbstractState* state);
    void setDefaultState(AbstractState* state) { defaultState_ = state; }

    /// One decision, and one `update` of the state that it falls on.
    void update();
    void dispose();

    /// Null before the first decision.
    AbstractState* currentState() const { return currentState_; }

private:
    AbstractState* chooseState() const;
    void changeState(AbstractState* state);

    std::vector<AbstractState*> states_;
    AbstractState* currentState_ = nullptr;
    AbstractState* defaultState_ = nullptr;

    /// Counts the decisions that kept the running state. A change of state does not clear it.
    int stateRepeat_ = 0;
};

}  // namespace fuselo::legacy
