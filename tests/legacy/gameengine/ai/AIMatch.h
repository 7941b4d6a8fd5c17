#pragma once

#include <gmock/gmock.h>

#include "legacy/LegacyMatch.h"
#include "legacy/gameengine/AIRobot.h"
#include "legacy/gameengine/ai/AIControl.h"
#include "legacy/gameengine/ai/Action.h"

namespace fuselo::legacy {

class Bomb;

/// A match on an empty floor in which one computer robot, `bot`, is given a profile by the test.
/// The other three robots stand in their corners, and nobody is immune any more.
class AIMatch : public LegacyMatch {
protected:
    void startBare(std::string_view mode, Cell botCell, std::string_view difficulty = "normal");

    /// Gives the bot a controller, not yet started, with these states ("Evade|Box"), none of which
    /// leaves anything to chance. It may fetch NumProp, FlamerProp and CarProp.
    AIControl* wire(std::string_view states = "Idle", std::string_view defaultState = "Idle");

    /// The same, and starts it.
    AIControl* think(std::string_view states, std::string_view defaultState = "Idle");

    /// Adds a computer player to a mode that makes none.
    AIPlayer* seat(int slot, Cell cell, std::string aiID);

    AIRobot* bot() const { return game->aiPlayers.at(0)->aiRobot(); }
    Cell botCell() const { return bot()->view->cell(); }
    bool holdsBomb(Cell cell) const { return !game->map->getBomb(cell).empty(); }

    Bomb* bomb(Cell cell, int framesLeft, int power = 1);
    void crate(Cell cell);
    void walls(std::initializer_list<Cell> cells);

    static int pendingCalls();
};

}  // namespace fuselo::legacy
