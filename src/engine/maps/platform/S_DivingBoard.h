#pragma once

#include <array>

#include "engine/maps/platform/S_AbstractPlatform.h"
#include "foundation/data/Direction.h"
#include "platform/core/HandlerList.h"

namespace fuselo {

class ReelProxy;

/// A springboard, which throws the robots that step on it two or four cells ahead. It shows which,
/// and changes between the two every five seconds. Both landing cells are reserved.
class S_DivingBoard : public S_AbstractPlatform {
public:
    static constexpr int TIME_FOR_CHANGE = 200;
    static constexpr std::array<int, 2> THROW_CELLS{2, 4};

    S_DivingBoard(S_GameController* game, Cell cell, Direction direction)
        : S_AbstractPlatform(game, cell), direction_(direction) {}

    void init() override;
    void dispose() override;

private:
    void addMap() override;
    void setDisplay() override;
    void showSetting(std::size_t setting);
    void runEngine() { steps_.runAll(); }
    void countDown();
    void throwRobots();
    void rest();

    Direction direction_;
    std::array<Ref<ReelProxy>, 2> clips_;
    std::size_t setting_ = 0;
    int frames_ = 0;

    /// The count and the robot check. The count stops while the board swings, and from its first
    /// throw on it comes after the check.
    HandlerList steps_;

    /// The board throws nothing while it swings.
    bool swinging_ = false;
};

}  // namespace fuselo
