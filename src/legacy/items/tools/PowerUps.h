#pragma once

#include "legacy/items/AbstractItem.h"

namespace fuselo::legacy {

/// One more bomb at a time. Like the range and the speed, it is listed on the robot if it took
/// effect, so that a death gives it back.
class NumProp : public AbstractItem {
public:
    using AbstractItem::AbstractItem;
    void changeStage(AbstractRobot* robot) override;

protected:
    void setNum() override { propNum_ = 1; }
};

/// One more cell of blast range.
class PowProp : public AbstractItem {
public:
    using AbstractItem::AbstractItem;
    void changeStage(AbstractRobot* robot) override;

protected:
    void setNum() override { propNum_ = 2; }
};

/// Quicker walking. A rider feels it only once the ride is lost.
class SpeedProp : public AbstractItem {
public:
    using AbstractItem::AbstractItem;
    void changeStage(AbstractRobot* robot) override;

protected:
    void setNum() override { propNum_ = 3; }
};

/// One more life for a human player.
class LifeProp : public AbstractItem {
public:
    using AbstractItem::AbstractItem;
    void changeStage(AbstractRobot* robot) override;

protected:
    void setNum() override { propNum_ = 4; }
};

}  // namespace fuselo::legacy
