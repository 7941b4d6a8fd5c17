#pragma once

#include "legacy/items/AbstractItem.h"

namespace fuselo::legacy {

/// Makes its robot immune and, once the start clip has played, deadly to the touch.
class InvincibilityProp : public AbstractItem {
public:
    using AbstractItem::AbstractItem;
    void changeStage(AbstractRobot* taker) override;

    /// Ends the running spell, to make way for a new one.
    void deleCountInvincibility();

    AbstractRobot* robot = nullptr;
    Ref<Clip> mcPlay;

protected:
    void setNum() override { propNum_ = 7; }
};

}  // namespace fuselo::legacy
