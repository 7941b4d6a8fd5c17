#pragma once

#include <string_view>

#include "foundation/ai/StateSettings.h"

namespace fuselo {

/// One behaviour of a computer robot, as its state machine drives it.
class IState {
public:
    virtual ~IState() = default;

    virtual const StateSettings& settings() const = 0;
    virtual void setSettings(const StateSettings& settings) = 0;

    /// A state is told the id and the name of its action, and need keep neither.
    virtual void setId(int /*id*/) {}
    virtual int id() const { return 0; }
    virtual void setName(std::string_view /*name*/) {}
    virtual std::string_view name() const { return {}; }

    /// One step, at a think during which the state is current.
    virtual void update() = 0;
    virtual void exit() = 0;
    virtual void enter() = 0;
    virtual void init() {}

    /// The state itself when it wants to run now, else null. It may choose its target here.
    virtual IState* checkTransitions() = 0;
    virtual void dispose() = 0;
};

/// What a state hears of a walk that it ordered.
class IStateAction {
public:
    virtual ~IStateAction() = default;

    virtual void onComplete() = 0;

    /// A step has just begun.
    virtual void onStep() = 0;

    /// The walk, or whatever else the state was doing, was abandoned.
    virtual void onCancel() = 0;
};

}  // namespace fuselo
