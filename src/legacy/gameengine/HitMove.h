#pragma once

#include <vector>

#include "foundation/data/Direction.h"
#include "legacy/gameengine/AbstractObject.h"

namespace fuselo::legacy {

/// One entry of a blocking list: `{isA<Bomb>}`, `{isA<Box>, true}`. `isExist` counts only for
/// boxes, where true names the breakable ones.
struct Obstacle {
    ObjectClass objectClass;
    bool isExist = false;
};

/// The blocking list of robots and of bombs in flight.
std::vector<Obstacle> solidObstacles();

/// Moves one grid object along an axis for one frame, against the cells and the match's moving
/// obstacles. Only the cell that the leading edge enters can stop it, and it slides round a corner
/// when the cell ahead of its centre is free. Cells outside the grid block; robots never do.
///
/// It keeps the size that the object had when it was made. Its owner holds it as a member.
class HitMove {
public:
    /// Blocked by slide switches, bombs, boxes, the tram car and rebounds.
    explicit HitMove(AbstractObject* mover);

    /// The speed is signed: negative to the left and upwards. Items and tiles of the class
    /// `igornitem` do not block; boxes always follow the list.
    void move(Direction direction, double speed, ObjectClass igornitem = nullptr);
    void leftAfoul(double speed, ObjectClass igornitem = nullptr);
    void rightAfoul(double speed, ObjectClass igornitem = nullptr);
    void upAfoul(double speed, ObjectClass igornitem = nullptr);
    void downAfoul(double speed, ObjectClass igornitem = nullptr);

    /// Whether the object may enter the cell.
    bool fixedHitTest(Cell cell, ObjectClass igornitem = nullptr);

    /// Whether `a` overlaps `b`. The step moves only its right and bottom edges.
    static bool cutTest(const AbstractObject& a, const AbstractObject& b, Point step = {});

    void deleHitHandleArr() { hitHandleArr = nullptr; }

    /// Nothing moves afterwards.
    void dispose();

    std::vector<Obstacle> fixedHitArr;

    /// Hears, at every move, the occupied cell that the object runs against.
    Callback<Cell> hitHandleArr;

    /// A move was stopped; a robot stands in a tested cell. Only the owner clears these.
    bool hasHit = false;
    bool hasHitRobot = false;

private:
    class Axis;

    void enterOrSlide(const Axis& axis, int lead, double speed, ObjectClass igornitem);
    void runInto(const Axis& axis, Cell blocked, double speed);
    void moveItemHit(const Axis& axis, double speed);

    AbstractObject* mover_;
    Point size_;
};

}  // namespace fuselo::legacy
