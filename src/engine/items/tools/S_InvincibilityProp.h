#pragma once

#include "engine/items/S_AbstractItem.h"

namespace fuselo {

class ReelProxy;
class S_InvincibilityCommand;

/// Makes its robot untouchable while a start clip plays, and then deadly too for ten seconds. A
/// second one takes over when its own start clip has played.
class S_InvincibilityProp : public S_AbstractItem {
public:
    using S_AbstractItem::S_AbstractItem;

    void changeStage(S_AbstractRobot* robot) override;
    void dispose() override;

private:
    void setNum() override { propNum_ = 7; }
    void followRobot();
    void endStartClip();
    void takeEffect();

    S_AbstractRobot* robot_ = nullptr;
    Ref<ReelProxy> startClip_;
    S_InvincibilityCommand* command_ = nullptr;
};

}  // namespace fuselo
