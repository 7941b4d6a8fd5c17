#pragma once

#include <optional>

#include "engine/gameEngine/S_AbstractMoveObject.h"
#include "foundation/data/Direction.h"

namespace fuselo {

class IBombAdder;
class S_AbstractRobot;

/// A source of blast damage: a bomb, a flame or a beam. It knows what a blast does to one cell; the
/// shape and the timing are the subclass's.
class S_AbstractBomb : public S_AbstractMoveObject {
public:
    S_AbstractBomb(S_GameController* game, IBombAdder* owner)
        : S_AbstractMoveObject(game), bombAdder(owner) {}

    /// The owner is hit too only with `selfHit`.
    void hitRobotUnderPoint(Cell cell, bool selfHit = true);
    void hitRobot(S_AbstractRobot* robot);

    /// Hits the cell's pick-up, box and bombs, unless it is the cell that was hit last.
    void hitItem(Cell cell);

    /// Null for a sky bomb, which earns nobody anything.
    IBombAdder* bombAdder;

protected:
    /// The owner if it is a robot, also one that is dead or gone.
    S_AbstractRobot* ownerRobot() const;

    /// Whether a blast shows fire on the cell. A fixed box, a bomb or an idle tile shows none.
    bool burns(Cell cell) const;

    std::optional<Cell> previousHit_;
};

}  // namespace fuselo
