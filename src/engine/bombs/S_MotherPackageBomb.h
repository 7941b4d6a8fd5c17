#pragma once

#include "engine/bombs/S_Bomb.h"

namespace fuselo {

class S_NumberClip;

/// The package bomb as it lies: it counts down three seconds and bursts into four children. Nothing
/// sets it off early or kicks it, movers pass through it, and it is none of its owner's bombs.
class S_MotherPackageBomb : public S_Bomb {
public:
    using S_Bomb::S_Bomb;
    void init() override;

    int leavingsTime() const override;
    void dispose() override;

private:
    void startFly() override {}
    void placePicture() override;
    void countDown();

    Ref<DisplayObject> bombMcImage_;
    Ref<S_NumberClip> numClip_;
    int currentTimeCount_ = 0;
};

}  // namespace fuselo
