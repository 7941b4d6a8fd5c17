#pragma once

#include "engine/gameEngine/AnimationWait.h"
#include "engine/items/rides/Rides.h"

namespace fuselo {

/// The frog, which hops over whatever it runs into when the cell behind holds no box or bomb. The
/// hop lasts as long as its animation, and meanwhile the rider is trapped and cannot be hit.
class S_FrogProp : public S_AbstractRide {
public:
    S_FrogProp(S_GameController* game, Cell cell)
        : S_AbstractRide(game, cell, {46, "frog", "Frog", "sound_frog"}) {}

private:
    void runInto(Cell cell) override;
    void hopStep();
    void cutShort();
    void land();

    AnimationWait jump_;
    Point target_;
    double hopSpeed_ = 0;
};

}  // namespace fuselo
