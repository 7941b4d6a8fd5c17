#pragma once

#include "engine/bombs/S_Bomb.h"
#include "platform/tween/Tween.h"

namespace fuselo {

/// A bomb from the sky. It fills its cell from the start, but its fuse waits for the landing. It
/// can be sent flying once, and rebounds turn its flight. Its cell is that of its top-left corner.
class S_DropBombs : public S_Bomb {
public:
    S_DropBombs(S_GameController* game, IBombAdder* owner, Cell cell, double delaySeconds = 0,
                double fallSeconds = 0, int fuseSeconds = 5);
    void init() override;

    int xN() const override;
    int yN() const override;

    /// Refuses a kick towards a box, a bomb or a rebound in the next cell.
    bool checkKickable(Direction direction) const override;

    /// In a flight that a rebound may turn.
    bool isFlying() const { return isFlying_; }

    /// A rebound has set `flyingDirection`. No other turns it before it has reached the next cell.
    void changeFlyingState() { isFlying_ = false; }
    void tweenTo(double x, double y) { setPosition({x, y}); }

    void dispose() override;

protected:
    void startFly() override;
    void blast() override;
    void placePicture() override;
    bool updateBombPos() override;

private:
    void fall();
    void dropComplete() { fuseBurns_ = true; }
    void cancelFall();
    void setRemainingFall(double share);

    double delaySeconds_;
    double fallSeconds_;
    double startScale_ = 1;
    double remainingFall_ = 1;
    TweenHandle fall_;
    TweenHandle landing_;
    bool isKicked_ = false;
    bool isFlying_ = false;
};

/// The red sky bomb with the longest reach.
class S_SuperDropBomb : public S_DropBombs {
public:
    using S_DropBombs::S_DropBombs;
    void init() override;
};

}  // namespace fuselo
