#pragma once

#include "engine/gameEngine/ai/state/S_AbstractState.h"

namespace fuselo {

/// Knocks a fresh bomb towards another robot with the mode's own weapon, or out of the way when the
/// robot is shut in. It claims even when the robot has no such weapon in hand, and then does
/// nothing.
class S_StateKick : public S_AbstractState {
public:
    using S_AbstractState::S_AbstractState;

    S_AbstractState* checkTransitions() override;
    void update() override;
    void dispose() override;

    std::optional<Kick> getTargetPos(const std::vector<S_Bomb*>& bombs);

private:
    std::optional<Kick> findWayOut() const;

    /// Taps a direction key, so that the robot faces the bomb, and then strikes.
    void moveAlittle(Direction direction);
    void sendKeyUp();

    Direction lastKeyCode_ = Direction::NONE;
    Timer keyRelease_;
};

}  // namespace fuselo
