/*
 * Runs a robot's states one at a time. A think first lets a finished state hand over in
 * `chooseState` and then updates whichever state is current, so a newly entered state gets its
 * first update in the same think.
 */
#include "engine/gameEngine/ai/S_AIEngine.h"

#include <utility>

#include "engine/gameEngine/ai/state/S_AbstractState.h"
#include "foundation/utils/Tool.h"

namespace fuselo {

namespace {

/// After so many repeats the default state gets its chance, which breaks a robot out of a rut.
constexpr int REPEAT_LIMIT = 5;

}  // namespace

void S_AIEngine::addState(S_AbstractState* state) {
    Tool::safeAdd(states, state);
}

void S_AIEngine::deleteState(S_AbstractState* state) {
    Tool::safeRemove(states, state);
}

void S_AIEngine::update() {
    if (!currentState_) {
        if (!defaultState_) {
            return;
        }
        currentState_ = defaultState_;
        currentState_->enter();
    }
    if (currentState_->actionComplete) {
        chooseState();
    }
    currentState_->update();
}

void S_AIEngine::chooseState() {
    S_AbstractState* candidate = defaultState_;
    for (S_AbstractState* state : states) {
        // The answer may be a state other than the one asked, and it is the answer that runs.
        if (S_AbstractState* claimant = state->checkTransitions()) {
            candidate = claimant;
            break;
        }
    }
    if (candidate != currentState_) {
        changeTo(candidate);
    } else if (++stateRepeat >= REPEAT_LIMIT) {
        stateRepeat = 0;
        // The default state may decline, and then the current one goes on. If it is itself the
        // current one, it is left and entered again.
        if (defaultState_->checkTransitions()) {
            changeTo(defaultState_);
        }
    }
}

void S_AIEngine::changeTo(S_AbstractState* state) {
    currentState_->exit();
    currentState_ = state;
    currentState_->enter();
}

void S_AIEngine::dispose() {
    if (defaultState_) {
        std::exchange(defaultState_, nullptr)->dispose();
    }
    for (S_AbstractState* state : std::exchange(states, {})) {
        state->dispose();
    }
    currentState_ = nullptr;
}

}  // namespace fuselo
