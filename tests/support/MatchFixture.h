#pragma once

#include <string>
#include <vector>

#include "engine/gameEngine/S_AbstractPlayer.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/maps/S_Map.h"
#include "engine/match/MatchView.h"
#include "engine/match/S_GameController.h"
#include "foundation/robot/RobotModel.h"
#include "platform/host/HeadlessHost.h"
#include "support/Printers.h"
#include "support/TestScreens.h"

namespace fuselo {

struct MatchSetup {
    std::string mode = "arcade";
    std::string arena = "Farm";
    std::string difficulty = "normal";
    int players = 1;
    int enemies = 1;
    int levels = 5;
    bool gpu = false;
    bool night = false;

    /// Takes every box and the centre piece from inside the outer ring, on each level. Special
    /// tiles stay, so choose an arena without them.
    bool bare = false;

    /// When off, the computer's robots only stand there.
    bool ai = false;

    /// When off, the game has only begun to load; call `finishLoading`.
    bool load = true;
    std::uint64_t seed = 1;
};

/// A whole run with one real game in it, on virtual time, with the default keys:
///
///     MatchFixture match({.mode = "kill", .bare = true});
///     match.place(1, {3, 1});
///     match.press(Key::SPACE);
///
/// Slot 0 is the first player. The level has just started to run when the constructor returns.
class MatchFixture {
public:
    explicit MatchFixture(MatchSetup chosen = {});

    /// Starts another game with the same choices, after the first was disposed.
    void startGame();
    void finishLoading();

    /// Runs until the match asks for a result screen, and answers its code.
    GameResult awaitResult();

    /// Goes on from the result screen, and loads the level.
    void nextLevel();

    S_GameController& game() const { return *screens->game; }
    S_Map& map() const { return *game().map; }
    MatchView& view() const { return static_cast<MatchView&>(*game().view); }
    S_AbstractPlayer& player(int slot) const { return *game().players.at(slot); }
    S_AbstractRobot& robot(int slot) const { return *player(slot).robot; }

    /// Makes an object of the level, with the match as its first argument.
    template <class T, class... Args>
    T* make(Args&&... args) const {
        return game().make<T>(&game(), std::forward<Args>(args)...);
    }

    /// Stands a robot squarely on a cell, and registers it there.
    void place(int slot, Cell cell) const;

    /// Kills a robot whatever protects it, and runs until the mode has heard of it.
    void kill(int slot);

    void frames(int count) { host.runFrames(count); }
    static void press(int keyCode);
    void hold(int keyCode, int frameCount);

    /// How often that sound has begun since the last call of this method.
    int takeSoundCount(std::string_view id);

    void saveScreenshot(const std::string& path);

    MatchSetup setup;
    HeadlessHost host;
    Ref<TestScreens> screens;

private:
    void clearArena() const;
};

}  // namespace fuselo
