/*
 * Takes a whole match through its life: settings and seats, loading, pause, the end of its time,
 * restart and early disposal. Most tests build a match through the fixture, act by keys, pointer
 * or window focus, and then read the panel, the open screens and the robots. The stage of the
 * match matters throughout, because the same key or loss of focus has another effect while
 * loading, in play and after the end. Time is virtual, so long waits are simply run through.
 */
#include <gmock/gmock.h>

#include "foundation/GameModel.h"
#include "legacy/LegacyMatch.h"
#include "legacy/gameengine/GameEngine.h"
#include "legacy/gameengine/gameMode/IGameMode.h"
#include "legacy/ui/GameInterFace.h"
#include "platform/core/Error.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/input/Input.h"
#include "ui/UIManager.h"
#include "widgets/UIEvent.h"

namespace fuselo::legacy {
namespace {

using testing::Contains;
using testing::ElementsAre;

class EarlierMatch : public LegacyMatch {
protected:
    // Gives one number for each slot, in order: the frame its panel shows, or 0 for a hidden
    // panel. A seat left empty can thus be told from a computer's.
    std::vector<int> slotFrames() const {
        std::vector<int> shown;
        for (const auto& panel : game->interFace()->uiArr()) {
            shown.push_back(panel->visible() ? panel->currentFrame() : 0);
        }
        return shown;
    }

    void pointAtPauseButton() const {
        theInput().pointerMove(game->interFace()->art()->child("pause")->localToGlobal({}));
    }

    bool runs() const { return !game->gameEngine->pauseGame; }
};

TEST_F(EarlierMatch, PlaysBlockHitInTheCinemaUnlessToldOtherwise) {
    // These settings are set by hand and the match is made directly, without build(), so that the
    // values left in GameModel are what the constructor finds. It replaces both the mode and the
    // arena.
    GameModel::gameMode = "arcade";
    GameModel::stages = "Baseball";
    GameModel::enermiesNum = 1;
    GameModel::difficulty = "normal";
    game = create<Game>(screens.get());
    finishLoading();

    EXPECT_EQ(GameModel::gameMode, "blockHit");
    EXPECT_EQ(GameModel::stages, "Cinema");
    ASSERT_EQ(game->players.size(), 4u);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(robot(slot)->view->cell(), GameConfig::ROBOT_ARCADE_POSITION[slot]);
        EXPECT_EQ(robot(slot)->robotID(), slot);
    }
    EXPECT_THAT(slotFrames(), ElementsAre(2, 1, 1, 1));
    EXPECT_EQ(slotField(0, "lifeTf")->text(), "3");
    EXPECT_EQ(slotField(0, "speedTf")->text(), "-1");
    EXPECT_EQ(slotField(3, "scoreTf")->text(), "0/10");
}

TEST_F(EarlierMatch, ShowsTheSpeedInTenthsAboveOrBelowTheUsualPace) {
    start("kill");
    const auto shown = [&] { return slotField(0, "speedTf")->text(); };
    EXPECT_EQ(shown(), "-1");
    // The increases add up on the same robot: from -1 the steps of 0.1, 0.1 and 0.6 lead to 0, 1
    // and 7.
    for (const auto& [more, level] : {std::pair{0.1, "0"}, {0.1, "1"}, {0.6, "7"}}) {
        human()->setSpeed(more);
        EXPECT_EQ(shown(), level) << human()->model->robotVelocity;
    }
}

TEST_F(EarlierMatch, SeatsTwoHumansWithKeysOfTheirOwnAndTwoComputers) {
    start("kill", "Cinema", "normal", 2);
    clearArena();
    EXPECT_EQ(game->aiPlayers.size(), 2u);
    EXPECT_THAT(slotFrames(), ElementsAre(2, 3, 1, 1));
    EXPECT_EQ(robot(2)->view->cell(), (Cell{1, 13}));

    // Thirteen frames are enough for one cell. Each key moves its own robot and leaves the other
    // where it is.
    hold('S', 13);
    hold(Key::LEFT, 13);
    EXPECT_EQ(robot(0)->view->cell(), (Cell{1, 2}));
    EXPECT_EQ(robot(1)->view->cell(), (Cell{14, 1}));
}

TEST_F(EarlierMatch, LeavesASlotEmptyWithoutACharacterOrAComputerPlayer) {
    start("water", "Zoo", "normal", 2);
    EXPECT_THAT(slotFrames(), ElementsAre(2, 3, 0, 0));

    // Without a character the second human gets no player at all. The list of players then has
    // three entries for four panels, so an index into it is no longer the number of the panel.
    GameModel::P2Robot = -1;
    start("kill", "Zoo", "normal", 2);
    EXPECT_THAT(slotFrames(), ElementsAre(2, 0, 1, 1));
    EXPECT_EQ(game->players.size(), 3u);
}

TEST_F(EarlierMatch, RefusesAnUnknownModeOrArenaAndLeavesNothingBehind) {
    // The match is refused by an exception, and afterwards no screen may be open and nothing of
    // the match may be left on the stage.
    EXPECT_THROW(build("chess", "Cinema"), LookupError);
    EXPECT_THROW(build("kill", "Farm"), LookupError);
    EXPECT_TRUE(AbstractUI::openScreens().empty());
    EXPECT_EQ(screens->mainMC()->numChildren(), 2);
}

TEST_F(EarlierMatch, PausesOnceAndCountsALongPauseAsOneSecond) {
    start();
    clearArena();
    frames(5);
    EXPECT_EQ(panelField("time")->text(), "179");

    // The key goes down and is not released before the pause. That the robot has not moved four
    // frames after resuming shows that the pause forgets held keys.
    theInput().keyDown(Key::RIGHT);
    frames(3);
    const Point stoppedAt = human()->view->position();
    press('P');
    press('P');
    // The second press opens no further screen.
    EXPECT_EQ(AbstractUI::openScreens().size(), 2u);
    EXPECT_FALSE(game->gameMainContainer->visible());
    const int counted = game->pastTime;
    host.runSeconds(90);

    press(Key::SPACE);
    frames(4);
    EXPECT_FALSE(game->isPaused());
    EXPECT_TRUE(game->gameMainContainer->visible());
    // Ninety seconds pass behind the pause, yet the match clock moves on by one.
    EXPECT_EQ(game->pastTime, counted + 1);
    EXPECT_EQ(human()->view->position(), stoppedAt);
    EXPECT_EQ(human()->bombNum(), 0) << "the key that resumes is also the bomb key";
}

TEST_F(EarlierMatch, WaitsBehindAPauseThatWasOpenedBeforeTheStart) {
    build();
    press('P');
    press(Key::SPACE);
    // Closing the pause does not start a match that is still loading.
    EXPECT_FALSE(runs());

    press('P');
    finishLoading();
    // The level is loaded by now, but the open pause holds the engine back until Space closes it.
    frames(20);
    EXPECT_FALSE(runs());
    press(Key::SPACE);
    EXPECT_TRUE(runs());
    EXPECT_EQ(human()->bombNum(), 0);
}

TEST_F(EarlierMatch, PausesForALostFocusAtEveryStage) {
    const auto blink = [] {
        theInput().setWindowFocus(false);
        theInput().setWindowFocus(true);
    };
    build();
    // Focus that is lost and regained during the build leaves no pause behind for the start.
    blink();
    finishLoading();
    EXPECT_FALSE(game->isPaused());
    blink();
    EXPECT_TRUE(game->isPaused());

    // Still lost at the start. The race only shows the screen.
    for (const std::string_view mode : {"arcade", "speed"}) {
        build(mode);
        theInput().setWindowFocus(false);
        finishLoading();
        EXPECT_TRUE(game->isPaused());
        EXPECT_EQ(runs(), mode == "speed");
        theInput().setWindowFocus(true);
    }

    // Lost between the end of the build and the start.
    build();
    // The robots appear at the end of the build, before the level starts. The small steps of time
    // stop the run between these two moments.
    while (game->robots.empty()) {
        host.runSeconds(0.004);
    }
    blink();
    finishLoading();
    EXPECT_FALSE(runs());
    press(Key::SPACE);
    EXPECT_TRUE(runs());

    // Once the match is decided, a lost focus no longer pauses it.
    game->modeController->win();
    blink();
    EXPECT_FALSE(game->isPaused());
}

TEST_F(EarlierMatch, PausesAtAPressOfTheButtonButInTheRaceAtAClickAfterTheStart) {
    start();
    pointAtPauseButton();
    // Here the press alone pauses, before the button is let go.
    theInput().pointerDown();
    EXPECT_TRUE(game->isPaused());
    theInput().pointerUp();

    build("speed");
    pointAtPauseButton();
    // In the race a full click before the start has no effect. After it, the press does nothing
    // yet and the release pauses.
    theInput().pointerDown();
    theInput().pointerUp();
    finishLoading();
    theInput().pointerDown();
    EXPECT_FALSE(game->isPaused());
    theInput().pointerUp();
    EXPECT_TRUE(game->isPaused());
}

TEST_F(EarlierMatch, FlashesTheLastNineSecondsAndLosesWhenTheyAreOver) {
    start();
    // A short limit brings the end near. The clock turns red at 9 and is white again four frames
    // later, so it blinks rather than staying red.
    game->gameTime = 12;
    const auto clock = panelField("time");
    ASSERT_TRUE(host.runUntil([&] { return clock->textColor() == 0xFF0000; }));
    EXPECT_EQ(clock->text(), "9");
    frames(4);
    EXPECT_EQ(clock->textColor(), 0xFFFFFFu);

    ASSERT_TRUE(host.runUntil([this] { return game->gameOver; }));
    EXPECT_EQ(clock->text(), "0");
    EXPECT_EQ(GameModel::time, 12);
    EXPECT_THAT(takeSounds(), Contains("levelFailed"));

    frames(1);
    // After the end neither the bomb key nor the pause button does anything.
    press(Key::SPACE);
    EXPECT_EQ(human()->bombNum(), 0);
    pointAtPauseButton();
    theInput().pointerDown();
    EXPECT_FALSE(game->isPaused());
}

TEST_F(EarlierMatch, RestartsWithTheSamePlayersButNoCoins) {
    start("blockHit");
    const auto players = game->players;
    // A weak reference does not keep the old map alive, so it can show that the restart has let go
    // of it.
    const Weak<Map> oldMap = game->map;
    player(0)->setCoinsNum(10);
    player(0)->setLife(2);
    game->currentLevel = 3;
    GameModel::P1HatId = 2;

    // Taking the match down twice must be harmless. gameReInit() then builds the next level with
    // the same player objects: lives and level carry over, coins go back to 0, and the new robot
    // wears the hat chosen in the meantime.
    game->overInit();
    game->overInit();
    game->gameReInit();
    finishLoading();
    clearArena();
    EXPECT_FALSE(oldMap);
    EXPECT_EQ(game->players, players);
    EXPECT_EQ(player(0)->coinsNum(), 0);
    EXPECT_EQ(slotField(0, "lifeTf")->text(), "2");
    EXPECT_EQ(panelField("currentLevel")->text(), "3");
    EXPECT_EQ(GameModel::currentLevel, 3);
    EXPECT_EQ(human()->view->hatID, 2);
    // The keys must reach the new robot too, which walks one cell to the right.
    hold(Key::RIGHT, 13);
    EXPECT_EQ(human()->view->cell(), (Cell{2, 1}));
}

TEST_F(EarlierMatch, StartsWithoutTheCountersOfTheMatchBefore) {
    start("collect");
    player(0)->setCoinsNum(7);
    player(0)->setKillNum(2);
    // A new match, unlike a restart, begins with fresh counters.
    start("collect");
    EXPECT_EQ(player(0)->coinsNum(), 0);
    EXPECT_EQ(player(0)->killNum(), 0);
}

TEST_F(EarlierMatch, CanBeTakenDownAtAnyMomentOfItsBuild) {
    // The moments lie at the very beginning, in the middle and late in the build.
    for (const double seconds : {0.0, 0.5, 1.605}) {
        build();
        host.runSeconds(seconds);
        ASSERT_FALSE(game->isStarted());
        game->overInit();
        // Three more seconds give any step of the build that is still pending time to show itself.
        // The match must stay unstarted, and the rebuild must end with four robots, not with some
        // of them twice.
        host.runSeconds(3);
        EXPECT_FALSE(game->isStarted());
        game->gameReInit();
        finishLoading();
        EXPECT_EQ(game->robots.size(), 4u);
    }
}

}  // namespace
}  // namespace fuselo::legacy
