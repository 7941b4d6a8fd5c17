#pragma once

#include <string_view>

#include "engine/items/S_AbstractItem.h"
#include "foundation/robot/IVehicle.h"

namespace fuselo {

/// A pick-up that its robot rides until a lethal hit destroys it. It replaces the ride before it
/// and the kicking shoes, and its speed takes no account of speed pick-ups.
class S_AbstractRide : public S_AbstractItem, public IVehicle {
public:
    struct Kind {
        int propNum;
        /// Names the armatures and the rider's pose.
        std::string_view vehicle;
        /// The attribute of the game data's `rides` that holds the speed factor.
        std::string_view speedFactor;
        std::string_view sound;
    };

    void changeStage(S_AbstractRobot* robot) override;

protected:
    S_AbstractRide(S_GameController* game, Cell cell, Kind kind)
        : S_AbstractItem(game, cell), kind_(kind) {}

    /// The rider presses against that occupied cell.
    virtual void runInto(Cell /*cell*/) {}

    /// Ends a hop or smash: the rider is itself again and may move.
    void releaseRider();

    S_AbstractRobot* rider_ = nullptr;

private:
    void setNum() override { propNum_ = kind_.propNum; }

    Kind kind_;
};

/// The tractor.
class S_CarProp : public S_AbstractRide {
public:
    S_CarProp(S_GameController* game, Cell cell)
        : S_AbstractRide(game, cell, {45, "tractor", "car"}) {}
};

/// The skateboard.
class S_MotoCycleProp : public S_AbstractRide {
public:
    S_MotoCycleProp(S_GameController* game, Cell cell)
        : S_AbstractRide(game, cell, {48, "skate", "motocycle", "getPlane"}) {}
};

}  // namespace fuselo
