/*
 * Takes whole matches through loading, pausing, deciding and moving on to the next level, and
 * checks what the panel shows on the way. The tests act through keys, clicks, window focus and the
 * mode controller, let the simulated clock run, and then read what the fixture's screens have
 * recorded: progress steps, overlays and results. A level is decided first, its result awaited,
 * and then the next one is loaded, in that order. Music is checked by counting the tracks that
 * play, so silence and doubled music both show.
 */
#include <gmock/gmock.h>

#include "engine/commands/S_HVDirection.h"
#include "engine/match/S_GameInterface.h"
#include "engine/match/gameMode/S_AbstractGameMode.h"
#include "foundation/GameConfig.h"
#include "foundation/GameModel.h"
#include "platform/input/Input.h"
#include "platform/sound/Sound.h"
#include "shell/Root.h"
#include "shell/localization/BrandingManager.h"
#include "shell/vexaSystemTool/VexaSetting.h"
#include "support/Gestures.h"
#include "support/MatchFixture.h"
#include "widgets/UIEvent.h"

namespace fuselo {
namespace {

using testing::ElementsAre;

// Counts channels that are playing now and whose name has the music prefix, so sound effects and
// stopped tracks do not matter.
int playingTracks() {
    return static_cast<int>(std::ranges::count_if(theSounds().channels(), [](const auto& channel) {
        return channel->isPlaying() && channel->name().starts_with("gameMusic");
    }));
}

void resume(MatchFixture& match) {
    // A failed assertion here leaves just this helper: it records the failure and avoids the null
    // pointer, but the calling test goes on.
    ASSERT_NE(match.view().pauseHelp(), nullptr);
    match.view().pauseHelp()->dispatchEvent(UIEvent::RESUME);
}

TEST(LevelBuild, LoadsTheGamesArtOnlyWithItsFirstLevel) {
    // The first level takes five steps more than a later one in arcade and soccer, 27 against 22
    // and 29 against 24, and six more in greenZone.
    const std::tuple<const char*, int, int> cases[] = {
        {"arcade", 27, 22}, {"greenZone", 28, 22}, {"soccer", 29, 24}};
    for (const auto& [mode, firstSteps, laterSteps] : cases) {
        MatchFixture match({.mode = mode});
        auto& progress = match.screens->progress;
        EXPECT_EQ(std::ssize(progress), firstSteps) << mode;
        EXPECT_EQ(progress.back(), 1);

        // The record grows across levels, so it is cleared before the second count.
        progress.clear();
        match.game().modeController->win();
        match.awaitResult();
        match.nextLevel();
        EXPECT_EQ(std::ssize(progress), laterSteps) << mode;
    }
}

TEST(LevelBuild, SeatsHumansFirstAndGivesEachItsOwnKeys) {
    MatchFixture match({.players = 2, .enemies = 2, .bare = true});
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(match.robot(slot).view->cell(), GameConfig::ROBOT_ARCADE_POSITION[slot]);
        EXPECT_EQ(match.robot(slot).robotID(), slot);
        // In this match the answer is true for the two human slots and false for both enemies.
        EXPECT_EQ(match.game().isAttacked(&match.robot(slot)), slot < 2);
    }
    // The first human walks right from {1, 1} to {3, 1} with D; the arrow key moves the second one
    // down. Enter then drops a bomb under the second human alone.
    match.hold('D', 20);
    match.hold(Key::DOWN, 20);
    match.press(Key::ENTER);
    EXPECT_EQ(match.robot(0).view->cell(), (Cell{3, 1}));
    EXPECT_EQ(match.robot(1).view->cell(), (Cell{15, 3}));
    EXPECT_EQ(match.map().getBomb({15, 3}).size(), 1U);
    EXPECT_TRUE(match.map().getBomb({3, 1}).empty());
}

TEST(LevelBuild, DressesTheHumansAnewAndKeepsLivesAndTotals) {
    MatchFixture match;
    match.game().modeController->win();
    match.awaitResult();
    const int total = match.player(0).totalPoint();
    EXPECT_GT(total, 0);

    // Changed between two levels, so the next build has to read it again. The robot's own number
    // is one higher than the chosen one.
    GameModel::P1HatId = 2;
    match.nextLevel();
    EXPECT_EQ(match.robot(0).model->hatID, 3);
    EXPECT_EQ(match.player(0).totalPoint(), total);
    EXPECT_EQ(match.player(0).levelPoint(), 0);
    EXPECT_EQ(match.view().gameInterface()->art()->field("currentLevel")->text(), "2");
    EXPECT_EQ(playingTracks(), 1);
}

TEST(LevelBuild, CanBeAbandonedHalfWay) {
    MatchFixture match({.arena = "Toy", .load = false});
    match.host.runSeconds(2.51);
    match.game().dispose();
    // Gives leftover loading steps time to run; the record must stay at 25, and no game may
    // appear.
    match.host.runSeconds(2);
    EXPECT_FALSE(match.screens->game);
    EXPECT_EQ(match.screens->progress.size(), 25U);
}

TEST(Pause, JustBeforeTheStartKeepsTheLevelStoppedAndSilent) {
    MatchFixture match({.load = false});
    // Tiny steps catch the short span in which the robots exist but the game has not started. The
    // assertion below makes sure that it was not overshot.
    while (match.game().robots.empty()) {
        match.host.runSeconds(0.002);
    }
    ASSERT_FALSE(match.game().isGameStarted());
    match.press('P');
    match.host.runSeconds(3);
    EXPECT_FALSE(match.screens->isLoading);
    EXPECT_EQ(match.game().pastTime, 0);
    EXPECT_EQ(playingTracks(), 0);

    resume(match);
    match.host.runSeconds(2);
    EXPECT_GT(match.game().pastTime, 0);
    EXPECT_EQ(playingTracks(), 1);
}

TEST(Pause, FollowsALossOfFocusWhileLoadingOrRunningButNotOnceDecided) {
    MatchFixture match({.load = false});
    theInput().setWindowFocus(false);
    match.finishLoading();
    EXPECT_EQ(playingTracks(), 0);
    theInput().setWindowFocus(true);
    // The focus is back already, yet the pause screen is still open: regained focus does not end a
    // pause by itself.
    resume(match);

    theInput().setWindowFocus(false);
    theInput().setWindowFocus(true);
    EXPECT_TRUE(match.game().gameEngine->gamePause());
    resume(match);

    match.game().modeController->win();
    theInput().setWindowFocus(false);
    match.press('P');
    // Once the level is decided, neither the lost focus nor the key opens the pause screen.
    EXPECT_EQ(match.view().pauseHelp(), nullptr);
}

TEST(Pause, ForTheAdvertOfALaterLevelEndsByItselfOnlyWithTheFocus) {
    MatchFixture match({.load = false});
    BrandingManager::getInstance();
    VexaSetting::instance().init(*match.screens->uiContainer(), "Fuselo 6", false, Root::VEXA_ID());
    match.finishLoading();
    ASSERT_TRUE(BrandingManager::getInstance().isReady());

    for (const bool focused : {true, false}) {
        match.game().modeController->lose();
        match.awaitResult();
        // Rebuilding and loading are separate calls here so that the focus can change between
        // them.
        match.game().gameReInit();
        theInput().setWindowFocus(focused);
        match.finishLoading();
        match.frames(2);
        // With the focus the pause has ended by itself and the music plays. Without it the pause
        // screen stays and the level is silent.
        EXPECT_EQ(match.view().pauseHelp() == nullptr, focused);
        EXPECT_EQ(match.game().gameEngine->gamePause(), !focused);
        EXPECT_EQ(playingTracks(), focused ? 1 : 0);
    }
}

TEST(Pause, HoldsAFuseAndCostsAtMostOneSecond) {
    MatchFixture match({.bare = true});
    match.host.runSeconds(1);
    const int before = match.game().pastTime;
    const auto button = match.view().gameInterface()->art()->child("pauseBtn");
    theInput().pointerMove(button->getBounds(match.screens->uiContainer()).center());
    theInput().pointerDown();
    theInput().pointerUp();

    match.press(Key::SPACE);
    // Far longer than a fuse burns. The bomb is still there, so its time stood still along with
    // the level's clock.
    match.host.runSeconds(30.5);
    EXPECT_EQ(match.map().getBomb({1, 1}).size(), 1U);
    resume(match);
    match.frames(8);
    EXPECT_LE(match.game().pastTime, before + 1);
    EXPECT_FALSE(match.robot(0).isDead());
}

TEST(Pause, LeadsToTheMainMenuFromWhichAnotherGameStarts) {
    for (const bool gpu : {false, true}) {
        MatchFixture match({.mode = "kill", .arena = "Aquarium", .gpu = gpu});
        // Values other than zero, so that anything carried over into the second game shows in the
        // sum below.
        match.player(0).setKillNum(4);
        match.player(0).setTotalPoint(900);
        match.press(Key::SPACE);
        match.press('P');
        match.view().pauseHelp()->dispatchEvent(UIEvent::MAIN_MENU);
        match.frames(1);
        EXPECT_FALSE(match.screens->game);
        EXPECT_TRUE(AbstractUI::openScreens().empty());
        EXPECT_EQ(playingTracks(), 0);

        match.startGame();
        match.frames(100);
        EXPECT_EQ(match.player(0).killNum() + match.player(0).totalPoint(), 0);
        EXPECT_GT(match.game().pastTime, 0);
    }
}

TEST(LevelEnd, IsDecidedOnceThoughEachLaterWinOrLossEndsEveryTweenAndPauses) {
    MatchFixture match({.bare = true});
    auto& mode = dynamic_cast<S_AbstractGameMode&>(*match.game().modeController);
    // The first decision stands. The later calls add no overlay and no second result, and the draw
    // is reported as LEVEL_WIN.
    mode.draw();
    bool played = false;
    // Started after the draw, as a witness: it would fire after one second, so its silence over
    // ten seconds shows that a later call ended it.
    Tween::delayedCall(1, {match.screens.get(), [&] { played = true; }}).start();
    mode.timeOut();
    EXPECT_FALSE(match.game().isPaused());
    mode.lose();
    EXPECT_TRUE(match.game().isPaused());
    mode.win();

    match.frames(1);
    match.press(Key::SPACE);
    // A key pressed after the decision lays no bomb.
    EXPECT_TRUE(match.map().getBomb({1, 1}).empty());
    match.host.runSeconds(10);
    EXPECT_FALSE(played);
    EXPECT_THAT(match.screens->overlays, ElementsAre("drawAnimation"));
    EXPECT_EQ(match.screens->results.size(), 1U);
    EXPECT_EQ(match.screens->results[0].code, GameResult::LEVEL_WIN);
}

TEST(LevelEnd, DuringAShakePutsTheViewBackAndAllowsTheNextShake) {
    MatchFixture match;
    match.view().screenShock(30, S_HVDirection::VERTICAL, 10);
    // Asked for while the first shake runs, and ignored: the view is 10 lower, not 15 to the
    // right.
    match.view().screenShock(6, S_HVDirection::HORIZON, 15);
    match.frames(1);
    EXPECT_EQ(match.view().position(), (Point{160, 10}));

    match.game().modeController->lose();
    match.awaitResult();
    match.nextLevel();
    // {160, 0} is the place of rest. The level ended in mid-shake, so without the reset the offset
    // would stay, or the next shake would be refused as the second one was.
    EXPECT_EQ(match.view().position(), (Point{160, 0}));
    match.view().screenShock(6, S_HVDirection::HORIZON, 15);
    match.frames(1);
    EXPECT_EQ(match.view().position(), (Point{175, 0}));
}

TEST(LevelEnd, TakesALifeFromBothHumansUntilNeitherHasOne) {
    MatchFixture match({.players = 2});
    // The first loss leaves 0 and 1, and the one remaining life restarts the level. The second
    // leaves -1 and 0, and the game is over.
    match.player(0).setLife(1);
    match.player(1).setLife(2);
    match.game().modeController->lose();
    EXPECT_EQ(match.awaitResult(), GameResult::LEVEL_RESTART);
    match.nextLevel();
    match.game().modeController->lose();
    EXPECT_EQ(match.awaitResult(), GameResult::GAME_OVER);
    EXPECT_EQ(match.screens->results.back().players, 2);
    EXPECT_EQ(match.player(0).life(), -1);
    EXPECT_EQ(match.game().currentLevel, 1);
}

TEST(Panel, FlashesTheLastNineSecondsAndShowsZeroAtTheTimeOut) {
    MatchFixture match;
    match.game().gameTime = 12;
    const auto time = match.view().gameInterface()->art()->field("time");
    // Waits for the text and compares the colour four frames later. Call it with falling numbers,
    // since the clock does not go back up.
    const auto flashesAt = [&](const char* text) {
        EXPECT_TRUE(match.host.runUntil([&] { return time->text() == text; }));
        const Rgb before = time->textColor();
        match.frames(4);
        return time->textColor() != before;
    };
    EXPECT_FALSE(flashesAt("10"));
    EXPECT_TRUE(flashesAt("9"));
    EXPECT_FALSE(flashesAt("0"));
    EXPECT_THAT(match.screens->overlays, ElementsAre("Art_timeUp"));
}

TEST(Panel, ShowsTheHumansAgainAtTheTimeUpAndThenRefusesToPause) {
    MatchFixture match({.mode = "kill", .players = 2, .enemies = 2});
    match.game().gameTime = 2;
    S_GameInterface& panel = *match.view().gameInterface();
    clickOn(panel.art()->child("pauseBtn"));
    EXPECT_EQ(match.takeSoundCount("menuPress"), 1);
    resume(match);

    // Hides what the slots showed before, so the frames found after the time-up must have been set
    // by it: 2 and 3 for the humans, 4 for both enemies.
    for (const auto& slot : panel.uiArr()) {
        slot->gotoAndStop(S_GameInterface::OUT_FRAME);
    }
    EXPECT_TRUE(match.host.runUntil([&] { return match.game().isGameOver; }));
    std::vector<int> frames;
    for (const auto& slot : panel.uiArr()) {
        frames.push_back(slot->currentFrame());
    }
    EXPECT_EQ(frames, (std::vector{2, 3, 4, 4}));

    clickOn(panel.art()->child("pauseBtn"));
    EXPECT_EQ(match.view().pauseHelp(), nullptr);
    // The first click's sound has been taken already, so 0 means that this click was refused
    // without a sound.
    EXPECT_EQ(match.takeSoundCount("menuPress"), 0);
}

TEST(Panel, ShowsOneSlotForEachPlayerWithItsModesScore) {
    const std::pair<const char*, const char*> scores[] = {
        {"arcade", "--"}, {"kill", "0/10"}, {"soccer", "10"}};
    for (const auto& [mode, score] : scores) {
        MatchFixture match({.mode = mode, .players = 2});
        const S_GameInterface& panel = *match.view().gameInterface();
        std::vector<std::pair<double, int>> slots;
        for (const auto& slot : panel.uiArr()) {
            slots.emplace_back(slot->y(), slot->currentFrame());
            EXPECT_EQ(slot->field("interfaceMc.scoreTf")->text(), score);
        }
        // Slots stand 95 apart. Frames 2 and 3 belong to the two humans and frame 1 to the enemy;
        // the panel's unused fourth slot is hidden.
        EXPECT_EQ(slots, (decltype(slots){{21, 2}, {116, 3}, {211, 1}}));
        EXPECT_FALSE(panel.art()->child("robotUI3")->visible());
    }
}

}  // namespace
}  // namespace fuselo
