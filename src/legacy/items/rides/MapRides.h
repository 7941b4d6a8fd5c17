#pragma once

#include "foundation/robot/IVehicle.h"
#include "legacy/items/AbstractItem.h"

namespace fuselo::legacy {

/// A ride that lies in the arena. It replaces the one before it, and is lost in place of a life.
class MapRide : public AbstractItem, public IVehicle {
public:
    using AbstractItem::AbstractItem;

protected:
    struct Kind {
        std::string_view vehicle;
        std::string_view sound;
        /// The attribute of the tuning document's `rides` that holds its speed factor.
        std::string_view factorName;
    };

    void mount(AbstractRobot* robot, const Kind& kind);

    AbstractRobot* robot_ = nullptr;
};

class MotoCycleProp : public MapRide {
public:
    using MapRide::MapRide;
    void changeStage(AbstractRobot* robot) override;

protected:
    void setNum() override { propNum_ = 48; }
};

class CarProp : public MapRide {
public:
    using MapRide::MapRide;
    void changeStage(AbstractRobot* robot) override;

protected:
    void setNum() override { propNum_ = 45; }
};

/// The elephant: it smashes the breakable boxes it runs into, and pauses, immune, after each.
class DragonProp : public MapRide {
public:
    using MapRide::MapRide;
    void changeStage(AbstractRobot* robot) override;

protected:
    void setNum() override { propNum_ = 47; }

private:
    void crash(Cell blocked);
};

}  // namespace fuselo::legacy
