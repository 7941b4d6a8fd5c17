#pragma once

#include "legacy/items/rides/MapRides.h"

namespace fuselo::legacy {

/// The frog: it hops over whatever blocks it, but a tram car, when the cell beyond is free.
class HorseProp : public MapRide {
public:
    using MapRide::MapRide;
    void changeStage(AbstractRobot* robot) override;

protected:
    void setNum() override { propNum_ = 46; }

private:
    void hop(Cell blocked);
    void rest();
};

}  // namespace fuselo::legacy
