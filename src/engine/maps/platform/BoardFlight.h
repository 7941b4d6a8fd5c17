#pragma once

#include "foundation/data/Direction.h"
#include "platform/tween/Tween.h"

namespace fuselo {

class Armature;
class DisplayObject;
class S_AbstractRobot;

/// One second in the air, from a diving board to a cell ahead. Meanwhile the robot is trapped and
/// on no cell, and its shadow slides along the ground. Making one starts it.
class BoardFlight : public Object {
public:
    static constexpr double SECONDS = 1;

    BoardFlight(S_AbstractRobot* robot, Cell board, Direction direction, int cells);

private:
    void takeOff(Cell board, Direction direction);
    void leaveShadow(Point way);
    void returnShadow();
    void land();

    S_AbstractRobot* robot_;
    Cell target_;
    TweenHandle flight_;
    Ref<Armature> shadowOwner_;
    Ref<DisplayObject> shadow_;
};

}  // namespace fuselo
