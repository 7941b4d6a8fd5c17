/*
 * Runs the states of one robot, one decision for each call of update. While the running state has
 * not set actionComplete, the call ends early. A change exits the old state before it enters the
 * new one, and the new one is updated in the same call.
 */
#include "legacy/gameengine/ai/AIEngine.h"

#include "foundation/utils/Tool.h"
#include "legacy/gameengine/ai/state/AbstractState.h"

namespace fuselo::legacy {
namespace {

/// At this many repeats the default state gets a turn, so that no state holds a robot for good.
constexpr int REPEAT_LIMIT = 2;

}  // namespace

void AIEngine::addState(AbstractState* state) {
    Tool::safeAdd(states_, state);
}

void AIEngine::deleteState(AbstractState* state) {
    Tool::safeRemove(states_, state);
}

void AIEngine::update() {
    if (!defaultState_) {
        return;
    }
    if (!currentState_) {
        changeState(defaultState_);
    }
    if (!currentState_->actionComplete) {
        return;
    }
    AbstractState* goal = chooseState();
    if (goal != currentState_) {
        changeState(goal);
    } else if (++stateRepeat_ >= REPEAT_LIMIT) {
        stateRepeat_ = 0;
        changeState(defaultState_);
    }
    currentState_->update();
}

AbstractState* AIEngine::chooseState() const {
    for (AbstractState* state : states_) {
        if (AbstractState* answer = state->checkTransitions()) {
            return answer;
        }
    }
    return defaultState_;
}

void AIEngine::changeState(AbstractState* state) {
    if (currentState_) {
        currentState_->exit();
    }
    currentState_ = state;
    state->enter();
}

void AIEngine::dispose() {
    // The list is emptied before the states are disposed of, and without a default state update
    // returns at once.
    for (AbstractState* state : std::exchange(states_, {})) {
        state->dispose();
    }
    if (AbstractState* state = std::exchange(defaultState_, nullptr)) {
        state->dispose();
    }
    currentState_ = nullptr;
}

}  // namespace fuselo::legacy
