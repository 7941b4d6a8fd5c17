#pragma once

#include <vector>

#include "engine/bombs/S_AbstractBomb.h"
#include "engine/gameEngine/S_HitMove.h"
#include "platform/tween/Tween.h"

namespace fuselo {

class ReelProxy;

/// A quarter of a package bomb. It tumbles along its row or column, marking the way ahead as
/// dangerous, until it meets an obstacle or a robot, and then hits the four cells around it once.
/// It is on no cell's list, so nothing else can see or stop it.
class S_ChildPackageBomb : public S_AbstractBomb, public TwoStep {
public:
    S_ChildPackageBomb(S_GameController* game, IBombAdder* owner, Cell cell, Direction direction);
    void init() override;

    double xPos() const override;
    double yPos() const override;
    void setXPos(double x) override;
    void setYPos(double y) override;

    void dispose() override;

private:
    void buildBody();
    void hop();
    void fly();
    void markDanger();
    void burst();
    void ended();
    void clearMarks();
    void removeBody();

    Direction direction_;
    S_HitMove hitMove_;
    double rotationStep_;
    Ref<SpriteProxy> body_;
    Ref<ReelProxy> fuse_;
    TweenHandle actionTween_;

    /// The cells that it has marked as burning: the way ahead, and later the burst.
    std::vector<Cell> marked_;
    int continueTime_ = 0;
};

}  // namespace fuselo
