/*
 * Works out how far one object gets in a frame and what stops it. `move` finds the cell under the
 * leading edge and takes one of three ways: a plain step within the centre's cell, `enterOrSlide`
 * when the cell ahead is free, or `runInto` when it is blocked. `Axis` hides x and y from all of
 * them. The hit flags are only raised here, so they add up until cleared.
 */
#include "engine/gameEngine/S_HitMove.h"

#include <algorithm>

#include "engine/bombs/S_MotherPackageBomb.h"
#include "engine/gameEngine/GridGeometry.h"
#include "engine/maps/S_Box.h"
#include "engine/maps/S_Map.h"
#include "engine/maps/platform/S_AbstractPlatform.h"

namespace fuselo {

/// Reads and writes positions along a direction of travel and across it, so that one set of rules
/// serves all four directions.
class S_HitMove::Axis {
public:
    explicit Axis(Direction direction)
        : forward(direction == Direction::RIGHT || direction == Direction::DOWN),
          horizontal_(getStep(direction).x != 0) {}

    double along(const S_AbstractObject& object) const {
        return horizontal_ ? object.xPos() : object.yPos();
    }
    double across(const S_AbstractObject& object) const {
        return horizontal_ ? object.yPos() : object.xPos();
    }
    double length(const S_AbstractObject& object) const {
        return horizontal_ ? object.itemW : object.itemH;
    }
    double breadth(const S_AbstractObject& object) const {
        return horizontal_ ? object.itemH : object.itemW;
    }

    void setAlong(S_AbstractObject& object, double value) const {
        horizontal_ ? object.setXPos(value) : object.setYPos(value);
    }
    void setAcross(S_AbstractObject& object, double value) const {
        horizontal_ ? object.setYPos(value) : object.setXPos(value);
    }
    double carriedAcross(const S_AbstractObject& object) const {
        return horizontal_ ? object.transSpeed.y : object.transSpeed.x;
    }

    /// The row or column that the object's centre travels in.
    int lane(const S_AbstractObject& object) const {
        return gridIndex(across(object) + breadth(object) / 2);
    }
    Cell cell(int lead, int lane) const {
        return horizontal_ ? Cell{lead, lane} : Cell{lane, lead};
    }

    /// Towards growing coordinates.
    const bool forward;

private:
    bool horizontal_;
};

S_HitMove::S_HitMove(S_AbstractObject& mover)
    : fixedHitArr{{isA<S_Box>, false}, {isA<S_Box>, true}}, mover_(mover) {}

void S_HitMove::move(Direction direction, double speed, ObjectClass ignored) {
    const Axis axis(direction);
    const double along = axis.along(mover_);
    const double length = axis.length(mover_);
    // The sign of `speed` must agree with `direction`. With a grid and length of 40 and `along` at
    // 40, moving forward at 4 puts the edge at 84, cell 2, while the centre at 60 is in cell 1, so
    // cell 2 is tested.
    const int lead = gridIndex(along + (axis.forward ? length : 0) + speed);
    const Cell ahead = axis.cell(lead, axis.lane(mover_));

    // Nothing new is entered within the centre's cell, which lets a robot walk off its own bomb.
    if (lead == gridIndex(along + length / 2)) {
        axis.setAlong(mover_, along + speed);
    } else if (fixedHitTest(ahead, ignored)) {
        enterOrSlide(axis, lead, speed, ignored);
    } else {
        runInto(axis, ahead, speed);
    }
}

void S_HitMove::enterOrSlide(const Axis& axis, int lead, double speed, ObjectClass ignored) {
    const double across = axis.across(mover_);
    const int lane = axis.lane(mover_);
    const int first = gridIndex(across);
    // The neighbouring lane that the body hangs into, or `lane` itself when it fits. The -1 keeps
    // a far edge that lies exactly on the border from counting as overlap.
    const int overlapped = first == lane ? gridIndex(across + axis.breadth(mover_) - 1) : first;
    if (overlapped == lane || fixedHitTest(axis.cell(lead, overlapped), ignored)) {
        axis.setAlong(mover_, axis.along(mover_) + speed);
        return;
    }

    // This frame moves sideways only. With a grid and breadth of 40 and `across` at 50, the centre
    // is in lane 1 and lane 2 is overlapped, so `aligned` is 2 * 40 - 40 = 40, and a speed of 4
    // leads to 46.
    const double aligned = overlapped > lane
                               ? overlapped * GameConfig::GRID_SIZE - axis.breadth(mover_)
                               : lane * GameConfig::GRID_SIZE;
    const double way = aligned - across;
    axis.setAcross(mover_, std::abs(way) > std::abs(speed) ? across + std::copysign(speed, way)
                                                           : aligned - axis.carriedAcross(mover_));
}

void S_HitMove::runInto(const Axis& axis, Cell blocked, double speed) {
    const S_AbstractObject* occupant = mover_.map->getItem(blocked);
    if (!occupant || mover_.map->isEmptyWithouIgnore(blocked)) {
        hasHit = true;
        return;
    }

    const double along = axis.along(mover_);
    const double flush =
        axis.along(*occupant) + (axis.forward ? -axis.length(mover_) : axis.length(*occupant));
    // `flush` is where the two just touch. Going forward from 37 at speed 5 with `flush` at 40
    // gives min(42, 40) = 40. `hasHit` is raised only when no gap is left, but the callback runs
    // either way.
    if (axis.forward ? along < flush : along > flush) {
        const double stepped = along + speed;
        axis.setAlong(mover_, axis.forward ? std::min(stepped, flush) : std::max(stepped, flush));
    } else {
        hasHit = true;
    }
    hitCallback_(blocked);
}

bool S_HitMove::fixedHitTest(Cell cell, ObjectClass ignored) {
    if (!isInsideRing(cell)) {
        return false;
    }
    const S_Map& map = *mover_.map;
    // Even a plain query leaves this mark, and it does so before the cell is found free or
    // blocked.
    hasHitRobot = hasHitRobot || !map.getRobot(cell).empty();

    const S_AbstractObject* occupant = map.getItem(cell);
    if (isA<S_Box>(occupant)) {
        // Only entries that hold exactly `isA<S_Box>` count for a box, so taking out one of the
        // two opens that kind. `ignored` has no say over boxes and bombs.
        return std::ranges::none_of(fixedHitArr, [occupant](const Obstacle& obstacle) {
            return obstacle.objectClass == ObjectClass{isA<S_Box>} &&
                   obstacle.isExist == occupant->isExist;
        });
    }
    if (isA<S_AbstractBomb>(occupant)) {
        return occupant == &mover_ || !occupant->isExist || isA<S_MotherPackageBomb>(occupant);
    }

    const auto holds = [&](ObjectClass objectClass) {
        return objectClass(occupant) || objectClass(map.getPlatForm(cell));
    };
    return (ignored && holds(ignored)) ||
           std::ranges::none_of(fixedHitArr, holds, &Obstacle::objectClass);
}

}  // namespace fuselo
