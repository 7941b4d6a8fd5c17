#pragma once

#include <vector>

#include "platform/core/Object.h"

namespace fuselo {

class ReelProxy;
class S_RobotView;

/// The aura around an invincible robot. Its ring on the ground is left out for a rider.
class S_InvincibilityView {
public:
    S_InvincibilityView(S_RobotView& view, bool onFoot);
    void dispose();

private:
    S_RobotView& view_;
    std::vector<Ref<ReelProxy>> clips_;
};

}  // namespace fuselo
