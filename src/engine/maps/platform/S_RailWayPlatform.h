#pragma once

#include "engine/maps/platform/S_AbstractPlatform.h"
#include "foundation/data/Direction.h"

namespace fuselo {

/// The two straight rails, and the curves by the corner of a loop that they make.
enum class S_RailWayDirection {
    VERTICLE = 1,
    HORISON,
    TOP_LEFT,
    TOP_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_RIGHT
};

/// One piece of track. It leaves its cell free for robots, bombs and props.
class S_RailWayPlatform : public S_AbstractPlatform {
public:
    S_RailWayPlatform(S_GameController* game, Cell cell, S_RailWayDirection direction)
        : S_AbstractPlatform(game, cell), direction_(direction) {}

    S_RailWayDirection direction() const { return direction_; }
    bool isCurve() const { return direction_ > S_RailWayDirection::HORISON; }

    /// The way in which a train leaves; NONE unless the piece is a curve that takes it in.
    Direction turn(Direction entering) const;

    void dispose() override;

private:
    void addMap() override;
    void setDisplay() override;

    S_RailWayDirection direction_;
};

}  // namespace fuselo
