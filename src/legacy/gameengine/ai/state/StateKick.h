#pragma once

#include "legacy/gameengine/ai/state/StrikingState.h"

namespace fuselo::legacy {

/// Walks behind a young bomb, strikes it towards another robot and runs. It never asks to run, so
/// it acts only as a profile's default state.
class StateKick : public StrikingState {
public:
    using StrikingState::StrikingState;

    void update() override;

    /// Taps a direction key, and is ready when the key is up again.
    void moveAlittle(Direction direction);

private:
    std::optional<Kick> getTargetPos();
    void turnAndShoot();

    /// Looks for another refuge when the road to this one turns dangerous.
    void onStepByEscape() override;
    void sendKeyUp();

    Direction targetDirection_ = Direction::NONE;
    Direction lastKeyCode_ = Direction::NONE;
};

}  // namespace fuselo::legacy
