#pragma once

#include "engine/gameEngine/AnimationWait.h"
#include "engine/items/rides/Rides.h"

namespace fuselo {

class S_Box;

/// The sealion, which stops at a breakable box and smashes it. Meanwhile its rider cannot be hit.
/// The box earns no points.
class S_DragonProp : public S_AbstractRide {
public:
    S_DragonProp(S_GameController* game, Cell cell)
        : S_AbstractRide(game, cell, {47, "sealion", "dragon", "sound_sealion2"}) {}

private:
    void runInto(Cell cell) override;
    void smash();

    AnimationWait attack_;
    S_Box* box_ = nullptr;
};

}  // namespace fuselo
