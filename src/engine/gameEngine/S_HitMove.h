#pragma once

#include <optional>
#include <vector>

#include "engine/gameEngine/S_AbstractObject.h"
#include "foundation/data/Direction.h"

namespace fuselo {

/// A class of grid objects as a value: the test for being one of them.
using ObjectClass = bool (*)(const S_AbstractObject*);

template <class T>
bool isA(const S_AbstractObject* object) {
    return dynamic_cast<const T*>(object) != nullptr;
}

/// One entry of an obstacle list. `isExist` counts only for boxes: true names the breakable ones.
struct Obstacle {
    ObjectClass objectClass;
    bool isExist = false;
};

/// Moves one grid object along an axis for one frame and keeps it out of blocked cells. It looks
/// only at the cells that the leading edge enters, and slides the mover round a corner when the
/// cell ahead of its centre is free. The outer ring and every bomb but a package bomb always block;
/// robots never do.
class S_HitMove {
public:
    /// Starts with both kinds of box as its obstacles.
    explicit S_HitMove(S_AbstractObject& mover);

    /// The speed is signed: negative to the left and upwards. A cell whose tile is of the `ignored`
    /// class does not block.
    void move(Direction direction, double speed, ObjectClass ignored = nullptr);
    void leftAfoul(double speed) { move(Direction::LEFT, speed); }
    void rightAfoul(double speed) { move(Direction::RIGHT, speed); }
    void upAfoul(double speed) { move(Direction::UP, speed); }
    void downAfoul(double speed) { move(Direction::DOWN, speed); }

    /// Whether the mover may enter the cell.
    bool fixedHitTest(Cell cell, ObjectClass ignored = nullptr);

    /// The one callback that hears, every frame, the occupied cell that the mover presses against.
    void setHitHandleArr(Callback<Cell> callback) { hitCallback_ = std::move(callback); }
    void deleHitHandleArr() { hitCallback_ = nullptr; }

    std::vector<Obstacle> fixedHitArr;

    /// A move was refused; a robot stands in a tested cell. Only the owner clears these.
    bool hasHit = false;
    bool hasHitRobot = false;

private:
    class Axis;

    void enterOrSlide(const Axis& axis, int lead, double speed, ObjectClass ignored);
    void runInto(const Axis& axis, Cell blocked, double speed);

    S_AbstractObject& mover_;
    Callback<Cell> hitCallback_;
};

}  // namespace fuselo
