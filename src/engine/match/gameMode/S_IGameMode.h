#pragma once

#include <string_view>

namespace fuselo {

class S_AIPlayer;

/// The rules of one mode. A game has one, which the match calls at fixed points of every level.
class S_IGameMode {
public:
    virtual ~S_IGameMode() = default;

    /// Before the first arena is built, and before each later one.
    virtual void init() = 0;
    virtual void reInit() = 0;

    /// Each decides the level, unless it is decided already.
    virtual void win() = 0;
    virtual void lose() = 0;
    virtual void timeOut() = 0;

    /// A robot has died; its player is the match's `deadRobotPlayer`.
    virtual void end() = 0;

    /// Decides the level if a side has reached its goal.
    virtual void judge() = 0;

    /// Works out the human players' points for the level.
    virtual void countScore(bool won) = 0;
    virtual void dispose() = 0;

    /// Once for every second of the level but the last.
    virtual void timePassed(int seconds) = 0;
    virtual S_AIPlayer* createAIPlayer() = 0;

    /// The robots stand on their corners, and the level is about to run.
    virtual void mapLoadOver() = 0;

    /// Whether that side, "AI" or "Player", may take pick-ups of the class.
    virtual bool hasContains(std::string_view className, std::string_view side) const = 0;
};

}  // namespace fuselo
