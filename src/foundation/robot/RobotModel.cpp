#include "foundation/robot/RobotModel.h"

#include <utility>

#include "foundation/robot/PickUp.h"

namespace fuselo {

void RobotModel::initModel() {
    speed = {};
    currentX = 0;
    currentY = 0;
    bombPow = 1;
    bombNum = 0;
    allowBomb = 1;
    footMcNum = 1;
    isOnIce = false;
    robotDirect = Direction::DOWN;
    vehicle.clear();
    state = RobotState::NORMAL;
    // Writing the base speed back to itself resets both velocities, which a ride or a pick-up may
    // have changed.
    setMoveSpeed(moveSpeed_);
    movArr.clear();
    propArr.clear();
    weaponPropArr.clear();
    bombArr.clear();
}

void RobotModel::move(Direction direction) {
    const auto accelerated = [this](double current, int sign) {
        // This works out as `current * resistance + sign * velocity`, and needs a `resistance`
        // other than 0. With velocity 1.5 and resistance 0.5, a robot at rest gets 1.5, then 2.25,
        // and nears 3.
        return sign == 0 ? 0 : (current + sign * velocity / resistance) * resistance;
    };
    const Cell step = getStep(direction);
    speed = {accelerated(speed.x, step.x), accelerated(speed.y, step.y)};
}

void RobotModel::setMoveSpeed(double value) {
    moveSpeed_ = value;
    robotVelocity = value;
    velocity = value;
}

void RobotModel::setInvicibilityProp(IPickUp* prop) {
    // Setting the pick-up already held must not dispose it, since it stays in use.
    if (prop && invicibilityProp_ && invicibilityProp_ != prop) {
        invicibilityProp_->dispose();
    }
    invicibilityProp_ = prop;
}

void RobotModel::dispose() {
    // The pointer is cleared before the call, so a repeated `dispose` does not reach the same
    // weapon twice.
    if (IPickUp* held = std::exchange(weaponObj, nullptr)) {
        held->dispose();
    }
    movArr.clear();
    propArr.clear();
    weaponPropArr.clear();
    bombArr.clear();
}

}  // namespace fuselo
