#pragma once

#include <gtest/gtest.h>

#include "foundation/robot/RobotModel.h"
#include "legacy/gameengine/AbstractPlayer.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/RobotController.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/maps/Map.h"
#include "platform/host/HeadlessHost.h"
#include "platform/input/InputEvents.h"

namespace fuselo {
class UIManager;
}

namespace fuselo::legacy {

/// A run on virtual time with the real screen manager and one match of the earlier engine:
///
///     TEST_F(LegacyMatch, ...) {
///         start("kill");
///         clearArena();
///         place(robot(1), {3, 1});
///         press(Key::SPACE);
///
/// One player has the arrows and Space. Of two, the first has W, A, S, D and Space, and the second
/// the arrows and Enter.
class LegacyMatch : public testing::Test {
protected:
    LegacyMatch();

    /// Makes the match, whose arena then begins to build. An earlier match is disposed.
    void build(std::string_view mode = "arcade", std::string_view arena = "Cinema",
               std::string_view difficulty = "normal", int players = 1);

    /// Runs until the level has started, but for none of its frames.
    void finishLoading();

    /// Both of these.
    void start(std::string_view mode = "arcade", std::string_view arena = "Cinema",
               std::string_view difficulty = "normal", int players = 1);

    /// Takes every box, tile and pick-up from inside the outer ring.
    void clearArena() const;

    /// Runs until the robots have lost the immunity that they start with.
    void outlastImmunity();

    AbstractPlayer* player(int slot) const { return game->players.at(slot); }
    AbstractRobot* robot(int slot) const { return player(slot)->robot(); }
    AbstractRobot* human() const { return robot(0); }

    /// Makes an object of the level, with the match as its first argument.
    template <class T, class... Args>
    T* make(Args&&... args) const {
        return game->make<T>(game.get(), std::forward<Args>(args)...);
    }

    /// Stands a robot squarely on a cell, and registers it there.
    static void place(AbstractRobot* robot, Cell cell);

    /// Kills a robot whatever protects it, and runs until the mode has heard of it.
    void kill(int slot);

    void frames(int count) { host.runFrames(count); }
    static void press(int keyCode);
    void hold(int keyCode, int frameCount);

    /// The sounds that have begun since the last call.
    std::vector<std::string> takeSounds();

    /// The text of a field of the panel, such as "time", or of a slot's, such as "scoreTf".
    Ref<TextField> panelField(std::string_view name) const;
    Ref<TextField> slotField(int slot, std::string_view name) const;

    HeadlessHost host;
    Ref<UIManager> screens;
    Ref<Game> game;

    /// Unless a test sets this before it starts, the computer's robots only stand there.
    bool withAI = false;
};

}  // namespace fuselo::legacy
