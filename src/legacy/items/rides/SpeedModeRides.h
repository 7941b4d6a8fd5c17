#pragma once

#include "foundation/robot/IVehicle.h"
#include "legacy/items/AbstractItem.h"

namespace fuselo::legacy {

/// A ride that the speed mode hands to every robot. It also sets the walking speed, which
/// therefore outlasts it, and it stays on the start cell as a pick-up.
class SpeedModeRide : public AbstractItem {
public:
    using AbstractItem::AbstractItem;

protected:
    void setNum() override { propNum_ = 8; }
    static void mount(AbstractRobot* robot, std::string_view vehicle, double speedFactor);
};

class HorseInSpeedMode : public SpeedModeRide {
public:
    using SpeedModeRide::SpeedModeRide;
    void changeStage(AbstractRobot* robot) override;
};

class MotoCycleInSpeedMode : public SpeedModeRide, public IVehicle {
public:
    using SpeedModeRide::SpeedModeRide;
    void changeStage(AbstractRobot* robot) override;
};

class HooverCraftInSpeedMode : public SpeedModeRide {
public:
    /// The one ride that water slides do not carry off.
    static constexpr std::string_view VEHICLE = "_Hoovercraft";

    using SpeedModeRide::SpeedModeRide;
    void changeStage(AbstractRobot* robot) override;
};

class CarInSpeedMode : public SpeedModeRide, public IVehicle {
public:
    using SpeedModeRide::SpeedModeRide;
    void changeStage(AbstractRobot* robot) override;
};

}  // namespace fuselo::legacy
