#pragma once

#include "foundation/data/Direction.h"
#include "foundation/robot/IBombAdder.h"
#include "legacy/gameengine/AbstractMoveObject.h"

namespace fuselo::legacy {

class AbstractRobot;

/// A source of blasts: a bomb, a shot, a jet or a beam. Subclasses choose the cells; this class
/// says what a hit does to one. Cells outside the grid hold nothing.
class AbstractBomb : public AbstractMoveObject {
public:
    AbstractBomb(Game* game, IBombAdder* adder);

    /// A lethal hit, with its score, on a robot in the state "normal".
    void hitRobot(AbstractRobot* robot);

    /// In the pacMan mode computer robots are passed over.
    void hitRobotUnderPoint(Cell cell, bool hitSelf = true);

    /// Hits the cell's pick-up, bombs, box and switch, unless it is the cell that was hit last.
    /// Bombs blast within the call.
    void hitItem(Cell cell);

    /// Null unless a robot is the adder.
    AbstractRobot* adderRobot() const;

    IBombAdder* bombAdder;
    bool destroyProp = true;
    bool destroyBomb = true;
    bool destroyBox = true;
    bool turnSlide = true;

private:
    void deleProp(Cell cell);
    void deleBox(Cell cell, Direction direction);
};

}  // namespace fuselo::legacy
