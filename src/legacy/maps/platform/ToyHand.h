#pragma once

#include <vector>

#include "foundation/data/Direction.h"
#include "legacy/maps/platform/AbstractPlatForm.h"

namespace fuselo::legacy {

class AbstractRobot;
class Bomb;

/// A hand on a spring. Now and then it shoots out up to three cells, sweeps the pick-ups away and
/// throws the bombs and robots that were in its way when it opened.
class ToyHand : public AbstractPlatForm {
public:
    ToyHand(Game* game, Cell cell, Direction direction);
    void init() override;
    void dispose() override;

protected:
    void setMc() override;
    void runEngine() override;

private:
    void open();
    void scan();
    void push();
    void close();
    Cell cellAt(int distance) const { return cell_ + getStep(direction_) * distance; }

    const Direction direction_;
    int currFrame_ = 0;
    int totalFrame_;
    int pushStep_ = 0;
    std::vector<Cell> marked_;
    std::vector<AbstractRobot*> robotsPush_;
    std::vector<Bomb*> bombsPush_;

    /// Null while the hand is closed.
    Ref<Clip> handMc_;
};

}  // namespace fuselo::legacy
