#pragma once

#include "engine/maps/platform/S_AbstractPlatform.h"

namespace fuselo {

class ReelProxy;

/// A cell of ice, on which robots slide. Each second of being stood on cracks it by one frame of
/// its art; on the last frame it is a hole for good, into which every unprotected robot falls.
class S_IcePlatform : public S_AbstractPlatform {
public:
    static constexpr int EACH_STATE_TOTAL = 40;

    /// The time to get off ice that has just broken.
    static constexpr int GRACE_FRAMES = 10;
    static constexpr double BROKEN_COST = 1000;

    using S_AbstractPlatform::S_AbstractPlatform;

    void init() override;
    void dispose() override;

    bool isBroken() const;

private:
    void addMap() override;
    void setDisplay() override;
    void runEngine();
    void carryRobots();
    void swallowRobots();

    Ref<ReelProxy> view_;
    int stateStep_ = 0;
};

}  // namespace fuselo
