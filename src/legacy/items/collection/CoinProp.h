#pragma once

#include "legacy/items/AbstractItem.h"

namespace fuselo::legacy {

/// Counts for its taker in the collect and blockHit modes. In pacMan every coin that leaves the
/// arena counts, also a destroyed one.
class CoinProp : public AbstractItem {
public:
    using AbstractItem::AbstractItem;
    void changeStage(AbstractRobot* robot) override;
    void eatProp() override;
    void deleProp() override;

protected:
    void setNum() override { propNum_ = 36; }

private:
    void countInPacMan();
};

}  // namespace fuselo::legacy
