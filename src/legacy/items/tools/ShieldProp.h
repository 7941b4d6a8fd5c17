#pragma once

#include "legacy/items/AbstractItem.h"

namespace fuselo::legacy {

/// Takes one lethal hit for a robot on foot. On "easy" it does nothing for a computer robot.
class ShieldProp : public AbstractItem, public IShield {
public:
    using AbstractItem::AbstractItem;
    void changeStage(AbstractRobot* robot) override;
    void addUseNum() override;

protected:
    void setNum() override { propNum_ = 22; }

private:
    AbstractRobot* robot_ = nullptr;
    int usesLeft_ = 1;
};

}  // namespace fuselo::legacy
