#pragma once

#include "legacy/bombs/Bomb.h"
#include "platform/tween/Tween.h"

namespace fuselo {
class TextField;
}

namespace fuselo::legacy {

/// A bomb that falls from the sky and counts down in numbers. It can be kicked once, and rebounds
/// then turn it; a second kick sets it off.
class DropBombs : public Bomb {
public:
    DropBombs(Game* game, IBombAdder* adder, Cell cell, double delaySeconds = 0,
              double fallSeconds = 0);

    void init() override;
    void dispose() override;
    void dropComplete();

    bool checkKickable(Direction direction) const override;
    void startFly() override;
    void updateBombPos() override;
    void blast() override;

    /// In flight, and not yet turned in its present cell.
    bool isFlying() const { return isFlying_; }

    /// Turns the flight to `flyingDirection`.
    void changeFlyingState();
    void tweenTo(Point position) { setPosition(position); }

    Direction flyingDirection = Direction::NONE;

protected:
    void takeCount() override;
    void flightAimed(Direction direction) override { flyingDirection = direction; }

private:
    void fall(double dropScale);
    void showNumber();
    void removeNumber();

    double delayTime_;
    double lastTime_;
    TweenHandle wait_;
    TweenHandle drop_;
    Ref<TextField> timeTxt_;
    bool isFlying_ = false;
    bool isKicked_ = false;
};

}  // namespace fuselo::legacy
