#pragma once

#include <string_view>

namespace fuselo {
struct PickUpClass;
}

namespace fuselo::legacy {

class AIPlayer;

/// The rules of one mode. The match holds one for its whole life and tells it what happens.
class IGameMode {
public:
    /// The sides that `hasContains` knows.
    static constexpr std::string_view PLAYER_SIDE = "Player";
    static constexpr std::string_view AI_SIDE = "AI";

    virtual ~IGameMode() = default;

    /// Before the first arena is built: sets the match's numbers and its pool of pick-ups.
    virtual void init() = 0;

    /// Before each later arena is built.
    virtual void reInit() = 0;

    /// Only the first decision of a level counts.
    virtual void win() = 0;
    virtual void lose() = 0;
    virtual void timeOut() = 0;

    /// The death of the robot of `Game::deadRobotPlayer` has played to its end.
    virtual void end() = 0;

    /// Asks the mode whether the level is decided.
    virtual void judge() = 0;

    /// Writes the level's points into every human player.
    virtual void countScore(bool won) = 0;
    virtual void dispose() = 0;

    /// The level's clock has counted that second.
    virtual void timePassed(int seconds) = 0;

    /// Null in a mode without computer players.
    virtual AIPlayer* createAIPlayer() = 0;

    /// The arena and the robots stand.
    virtual void mapLoadOver() = 0;

    /// Whether the robots of that side may take such a pick-up.
    virtual bool hasContains(const PickUpClass* itemClass, std::string_view side) const = 0;
};

}  // namespace fuselo::legacy
