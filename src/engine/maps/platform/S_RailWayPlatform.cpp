/*
 * Lays one piece of track. A table gives the two sides that each kind joins and how far its
 * picture is turned, and turn() uses the same sides to redirect whatever enters a curve.
 */
#include "engine/maps/platform/S_RailWayPlatform.h"

#include "engine/gameEngine/Effects.h"
#include "engine/maps/S_Map.h"
#include "engine/match/S_GameController.h"
#include "foundation/tool/SpriteProxy.h"

namespace fuselo {

namespace {

/// The middle of a cell in the background layer, about which the art is turned.
constexpr Point MIDDLE{15, 18};

struct Piece {
    /// The two sides that it joins.
    Direction first;
    Direction second;
    int quarterTurns;
};

/// In the order of `S_RailWayDirection`.
constexpr Piece PIECES[] = {
    {Direction::UP, Direction::DOWN, 0},    {Direction::LEFT, Direction::RIGHT, 1},
    {Direction::DOWN, Direction::RIGHT, 3}, {Direction::LEFT, Direction::DOWN, 0},
    {Direction::UP, Direction::RIGHT, 2},   {Direction::LEFT, Direction::UP, 1},
};

const Piece& pieceOf(S_RailWayDirection kind) {
    // Kinds count from 1 and the table from 0, so a new kind needs its row at the matching place.
    return PIECES[static_cast<int>(kind) - 1];
}

}  // namespace

// Moving right means coming in by the left side, so a curve that joins LEFT and DOWN gives DOWN.
// NONE stands both for straight track and for a side that the curve does not join.
Direction S_RailWayPlatform::turn(Direction entering) const {
    const Piece& piece = pieceOf(direction_);
    const Direction side = getOpposite(entering);
    if (!isCurve() || (side != piece.first && side != piece.second)) {
        return Direction::NONE;
    }
    return side == piece.first ? piece.second : piece.first;
}

void S_RailWayPlatform::addMap() {
    map->setIgnorePlatform(gridCell(), this);
}

void S_RailWayPlatform::setDisplay() {
    dis_ = makeImage(isCurve() ? "railway_corner" : "railway_line");
    dis_->setPosition(cornerOf(gridCell()) + MIDDLE);
    dis_->setRotation(pieceOf(direction_).quarterTurns * PI / 2);
    game->view->bgContainer()->addChild(dis_);
}

void S_RailWayPlatform::dispose() {
    dis_->removeFromParent();
}

}  // namespace fuselo
