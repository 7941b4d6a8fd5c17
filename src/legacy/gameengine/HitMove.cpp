/*
 * Moves a grid object one step along an axis and settles what stops it. `move` compares the cell
 * of the leading edge with that of the centre: while they are the same, only moving obstacles
 * matter. Otherwise `fixedHitTest` judges the cell ahead, and the step enters it, slides sideways
 * round a corner or closes up to what blocks it. The outcome shows in the mover's position and in
 * the two hit flags.
 */
#include "legacy/gameengine/HitMove.h"

#include <algorithm>

#include "foundation/robot/RobotModel.h"
#include "legacy/bombs/Bomb.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/items/rides/SpeedModeRides.h"
#include "legacy/maps/Box.h"
#include "legacy/maps/Map.h"
#include "legacy/maps/platform/Rebound.h"
#include "legacy/maps/platform/Tractor.h"
#include "legacy/maps/platform/WaterSlide.h"

namespace fuselo::legacy {
namespace {

constexpr int GRID = GameConfig::GRID_SIZE;

bool isOnGridLine(double pixel) {
    return std::fmod(pixel, GRID) == 0;
}

Point sizeOf(const AbstractObject& object) {
    return {static_cast<double>(object.itemWid), static_cast<double>(object.itemHei)};
}

// A robot is turned away only when it heads against the slide; the hovercraft enters from any
// side.
bool mayEnterSlide(const RobotModel& robot, const WaterSlide& slide) {
    return robot.vehicle == HooverCraftInSpeedMode::VEHICLE ||
           robot.robotDirect != getOpposite(slide.direction());
}

}  // namespace

// Boxes are listed twice because `fixedHitTest` also compares `isExist`: one entry stops at
// unbreakable boxes, the other at breakable ones. Removing one opens the way through that kind
// alone.
std::vector<Obstacle> solidObstacles() {
    return {
        {isA<SlideSwitch>}, {isA<Bomb>},      {isA<Box>, false},        {isA<Tractor>},
        {isA<Box>, true},   {isA<BlackHole>}, {isA<RightAngleRebound>}, {isA<EmptyBlockedPlatForm>},
        {isA<RectRebound>}};
}

/// Lets one set of rules serve all four directions: "along" is the axis of the move, and "across"
/// the other one.
class HitMove::Axis {
public:
    // One part of an axis step is zero, so the sum is its sign. A direction without a step gives
    // 0, which `move` turns away.
    explicit Axis(Direction direction)
        : sign(getStep(direction).x + getStep(direction).y),
          horizontal_(getStep(direction).x != 0) {}

    double along(Point point) const { return horizontal_ ? point.x : point.y; }
    double across(Point point) const { return horizontal_ ? point.y : point.x; }
    Point step(double length) const { return horizontal_ ? Point{length, 0} : Point{0, length}; }
    Cell cell(int along, int across) const {
        return horizontal_ ? Cell{along, across} : Cell{across, along};
    }
    void setAlong(AbstractObject& object, double pixel) const { set(object, horizontal_, pixel); }
    void setAcross(AbstractObject& object, double pixel) const { set(object, !horizontal_, pixel); }

    /// 1 to the right and downwards, else -1.
    const int sign;

private:
    static void set(AbstractObject& object, bool x, double pixel) {
        x ? object.setXPos(pixel) : object.setYPos(pixel);
    }

    const bool horizontal_;
};

HitMove::HitMove(AbstractObject* mover)
    : fixedHitArr{{isA<SlideSwitch>}, {isA<Bomb>},      {isA<Box>, false},
                  {isA<Tractor>},     {isA<Box>, true}, {isA<Rebound>}},
      mover_(mover),
      size_(sizeOf(*mover)) {}

void HitMove::leftAfoul(double speed, ObjectClass igornitem) {
    move(Direction::LEFT, speed, igornitem);
}

void HitMove::rightAfoul(double speed, ObjectClass igornitem) {
    move(Direction::RIGHT, speed, igornitem);
}

void HitMove::upAfoul(double speed, ObjectClass igornitem) {
    move(Direction::UP, speed, igornitem);
}

void HitMove::downAfoul(double speed, ObjectClass igornitem) {
    move(Direction::DOWN, speed, igornitem);
}

void HitMove::move(Direction direction, double speed, ObjectClass igornitem) {
    const Axis axis(direction);
    if (!mover_ || axis.sign == 0) {
        return;
    }
    const double start = axis.along(mover_->position());
    const double length = axis.along(size_);
    // Take cells of 40 pixels and an object 40 wide at 80, its centre in cell 2. Going right at 5
    // its edge reaches 125, in cell 3, which must be tested; going left at -5 it reaches 75, in
    // cell 1.
    const int lead = gridIndex(start + speed + (axis.sign > 0 ? length : 0));
    if (lead == gridIndex(start + length / 2)) {
        moveItemHit(axis, speed);
        return;
    }
    const Cell ahead = axis.cell(lead, gridIndex(axis.across(mover_->position() + size_ * 0.5)));
    if (fixedHitTest(ahead, igornitem)) {
        enterOrSlide(axis, lead, speed, igornitem);
    } else {
        runInto(axis, ahead, speed);
    }
}

/// The cell ahead of the centre is free. An object that also overlaps a blocked lane spends the
/// step on sliding out of it, and its last slide ends exactly on the grid line.
void HitMove::enterOrSlide(const Axis& axis, int lead, double speed, ObjectClass igornitem) {
    const double side = axis.across(mover_->position());
    const double breadth = axis.across(size_);
    const int first = gridIndex(side);
    const int middle = gridIndex(side + breadth / 2);
    const int last = gridIndex(side + breadth - 1);
    // A lane holds the object back if it is not the centre's, is blocked ahead and the object's
    // edge lies off the grid line. The test may also raise `hasHitRobot` for a robot in that lane.
    const auto snags = [&](int lane, double edge) {
        return lane != middle && !fixedHitTest(axis.cell(lead, lane), igornitem) &&
               !isOnGridLine(edge);
    };

    double clear = 0;
    if (snags(first, side)) {
        clear = middle * GRID;
    } else if (first == middle && snags(last, side + breadth)) {
        // With cells and an object of 40 pixels, a `side` of 50 and lane 2 blocked, this gives 2 *
        // 40 - 40 = 40. At speed 5 the object goes to 45 and then, without a `transSpeed`, to 40.
        clear = last * GRID - breadth;
    } else {
        moveItemHit(axis, speed);
        return;
    }
    const bool arrives = std::abs(clear - side) <= std::abs(speed);
    axis.setAcross(*mover_, arrives ? clear - axis.across(mover_->transSpeed)
                                    : side + std::copysign(speed, clear - side));
}

/// Closes the gap to what stands in a blocked cell.
void HitMove::runInto(const Axis& axis, Cell blocked, double speed) {
    const AbstractObject* occupant = mover_->map->getItem(blocked);
    // Without an item in the cell there is no edge to close up to: the object stays where it is,
    // and `hitHandleArr` is not called.
    if (!occupant) {
        hasHit = true;
        return;
    }
    const double start = axis.along(mover_->position());
    const double touching = axis.along(occupant->position()) +
                            (axis.sign > 0 ? -axis.along(size_) : axis.along(sizeOf(*occupant)));
    // Positive while there is room, in either direction. An object 40 wide at 76, going right at 5
    // against an item at 120, has a gap of 4 and ends at 80; the next step finds a gap of 0 and
    // sets `hasHit`.
    const double gap = (touching - start) * axis.sign;
    if (gap > 0) {
        axis.setAlong(*mover_, gap >= std::abs(speed) ? start + speed : touching);
    } else {
        hasHit = true;
    }
    hitHandleArr(blocked);
}

/// The free step. A moving obstacle in the way stops it, unless it heads the same way.
void HitMove::moveItemHit(const Axis& axis, double speed) {
    const auto& obstacles = mover_->game->hitArr;
    const auto met = std::ranges::find_if(obstacles, [&](const AbstractObject* obstacle) {
        return cutTest(*mover_, *obstacle, axis.step(speed));
    });
    const double start = axis.along(mover_->position());
    double end = start + speed;
    if (met != obstacles.end()) {
        hasHit = true;
        // An obstacle that stands still gives 0 here and stops the move just as an oncoming one
        // does.
        if (axis.along((*met)->aspect) * axis.sign <= 0) {
            return;
        }
        const double touching = axis.along((*met)->position()) - axis.along(size_);
        // The object closes up to the back of an obstacle it follows: 40 wide at 100 and at speed
        // 5, with the obstacle at 143, it ends at 103 instead of 105.
        if (axis.sign > 0 && start < touching) {
            end = touching;
        }
    }
    axis.setAlong(*mover_, end);
}

bool HitMove::cutTest(const AbstractObject& a, const AbstractObject& b, Point step) {
    Rect reach = a.rect();
    reach.width += step.x;
    reach.height += step.y;
    return reach.intersects(b.rect());
}

bool HitMove::fixedHitTest(Cell cell, ObjectClass igornitem) {
    if (!mover_ || Map::isOutOfScene(cell)) {
        return false;
    }
    const Map& map = *mover_->map;
    if (!map.getRobot(cell).empty()) {
        hasHitRobot = true;
    }
    // A box alone decides its cell: the tile there and `igornitem` are not asked.
    if (const Box* box = map.getBox(cell)) {
        return std::ranges::none_of(fixedHitArr, [box](const Obstacle& entry) {
            return entry.objectClass(box) && entry.isExist == box->isExist;
        });
    }

    const AbstractObject* item = map.getItem(cell);
    const AbstractObject* tile = map.getPlatForm(cell);
    const auto* robot = dynamic_cast<const RobotView*>(mover_);
    const auto* slide = dynamic_cast<const WaterSlide*>(tile);
    if (robot && slide) {
        return mayEnterSlide(*robot->model, *slide);
    }
    const auto holds = [&](ObjectClass objectClass) {
        return objectClass(item) || objectClass(tile);
    };
    // `igornitem` opens the whole cell if either the item or the tile is of that class, even where
    // the other one is listed as blocking.
    return (igornitem && holds(igornitem)) ||
           std::ranges::none_of(fixedHitArr, holds, &Obstacle::objectClass);
}

void HitMove::dispose() {
    // `move` and `fixedHitTest` check for this null first, so a late call returns before it
    // touches the object.
    mover_ = nullptr;
    fixedHitArr.clear();
    hitHandleArr = nullptr;
}

}  // namespace fuselo::legacy
