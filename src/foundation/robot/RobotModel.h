#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/data/Direction.h"
#include "foundation/data/RobotState.h"
#include "platform/core/Object.h"
#include "platform/geometry/Geometry.h"

namespace fuselo {

class IPickUp;
class IShield;

/// The state record of one robot, in either engine. Whatever acts on the robot reads and writes it
/// directly. Speeds are in pixels a frame.
class RobotModel : public Object {
public:
    RobotModel() { initModel(); }

    /// Starts a new life. What the robot holds, its looks and its base speed stay.
    void initModel();

    /// One frame of a held direction: the speed nears `velocity` / (1 - `resistance`) on that axis
    /// and is zero on the other.
    void move(Direction direction);
    void moveLeft() { move(Direction::LEFT); }
    void moveRight() { move(Direction::RIGHT); }
    void moveUp() { move(Direction::UP); }
    void moveDown() { move(Direction::DOWN); }
    void moveStop() { speed = speed * resistance; }

    /// The speed term before any pick-up or ride. Writing it also sets both velocities.
    double moveSpeed() const { return moveSpeed_; }
    void setMoveSpeed(double value);

    /// A new pick-up disposes the one before it; null only forgets it.
    IPickUp* invicibilityProp() const { return invicibilityProp_; }
    void setInvicibilityProp(IPickUp* prop);

    bool isRiding() const { return !vehicle.empty(); }

    void dispose();

    int robotID = -1;
    int hatID = 0;
    int expID = 0;
    int clothID = 0;

    /// The displacement of this frame.
    Point speed;
    /// The acceleration in use: `robotVelocity` on foot, or the ride's.
    double velocity = 0;
    double robotVelocity = 0;
    double resistance = 0;

    int bombPow = 1;
    int bombNum = 0;
    int allowBomb = 1;

    RobotState state = RobotState::NORMAL;
    /// NONE while no figure is shown.
    Direction robotDirect = Direction::DOWN;
    /// The held directions; the last one moves the robot.
    std::vector<Direction> movArr;
    bool isOnIce = false;

    /// The ride's name; empty on foot.
    std::string vehicle;
    std::string weapon;
    IShield* shieldObj = nullptr;
    /// The picked weapon in use. A mode's default weapon is the robot's own business.
    IPickUp* weaponObj = nullptr;

    /// The power-ups and weapons taken in this life, some of which a death throws back.
    std::vector<IPickUp*> propArr;
    std::vector<IPickUp*> weaponPropArr;

    /// The cell, ride and state at the robot's last registration on the map.
    int currentX = 0;
    int currentY = 0;
    std::string currentVehicle;
    std::optional<RobotState> currentState;

    // The rest serves only the earlier engine.
    std::vector<Object*> bombArr;
    int currentRow = 0;
    int footMcNum = 1;
    int treasureNum = 0;
    bool inWaterSlide = false;
    bool hitSlideTable = false;
    Direction slideDirect = Direction::NONE;
    double slideSpeed = 0;
    bool hitHand = false;
    Direction pushDirect = Direction::NONE;
    double pushSpeed = 0;

private:
    double moveSpeed_ = 1.5;
    IPickUp* invicibilityProp_ = nullptr;
};

}  // namespace fuselo
