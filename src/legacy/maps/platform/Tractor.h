#pragma once

#include <optional>
#include <vector>

#include "foundation/data/Direction.h"
#include "legacy/gameengine/AbstractObject.h"

namespace fuselo::legacy {

/// The tram car. It loops the track of `Rail` pieces, starting on the first towards the right,
/// blocks the cell it is in, sets off the bombs there and shoves robots along. A track without a
/// piece is an `ArgumentError`.
class Tractor : public AbstractObject, public TwoStep {
public:
    using AbstractObject::AbstractObject;
    void init() override;
    void dispose() override;

private:
    struct Turn {
        int frame;
        Cell diagonal;
        Direction then;
    };

    void carEngine();
    void beginTurn(int code);
    void pushRobots(Cell cell);
    void move();

    std::vector<int> pathArr_;
    std::size_t railPos_ = 0;
    int currentRailPos_ = 0;
    Cell current_;
    Direction heading_ = Direction::RIGHT;
    std::optional<Turn> turn_;

    /// Where the turn ends: with the centre on the middle of the edge by which the car leaves.
    Point turnEnd_;
};

}  // namespace fuselo::legacy
