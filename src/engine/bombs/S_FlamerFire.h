#pragma once

#include "engine/bombs/S_AbstractBomb.h"

namespace fuselo {

class ReelProxy;

/// The damage of one flame. Its cell is the flame's head, which moves out as the frames of the clip
/// grow; a fixed box cuts the clip short.
class S_FlamerFire : public S_AbstractBomb {
public:
    /// The clip must already stand at the nozzle.
    S_FlamerFire(S_AbstractRobot* robot, Ref<ReelProxy> flame);

    int xN() const override;
    int yN() const override;

    /// One frame's burning: on the thrower's own cell, at the head, and on the cells that the head
    /// has passed since the last call.
    void shootFire();

private:
    /// Answers whether the flame goes on behind the cell.
    bool burn(Cell cell);
    void cutAt(Cell box);

    S_AbstractRobot* robot_;
    Ref<ReelProxy> flame_;
    Cell step_;

    /// The nozzle, in the match view's coordinates.
    Point origin_;

    /// How many cells from the thrower the head burned last.
    int lastHead_ = 0;
};

}  // namespace fuselo
