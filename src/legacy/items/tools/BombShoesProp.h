#pragma once

#include "legacy/items/AbstractItem.h"

namespace fuselo::legacy {

/// Kicks the bombs that the robot walks into. The kick is the robot's one hit handler, so a ride
/// ends it for good, and shoes taken on a ride only show.
class BombShoesProp : public AbstractItem {
public:
    using AbstractItem::AbstractItem;
    void changeStage(AbstractRobot* robot) override;

protected:
    void setNum() override { propNum_ = 6; }

private:
    void kick(Cell blocked);

    AbstractRobot* robot_ = nullptr;
};

}  // namespace fuselo::legacy
