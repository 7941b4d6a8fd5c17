/*
 * One match is driven through a pause, a time-out, a loss and a win and is then disposed, once for
 * each mix of mode, arena and gpu flag. The steps share one fixture and build on each other, so
 * their order matters: awaitResult waits for a level to end, and nextLevel starts the one that the
 * next step needs. The last checks expect the containers, jugglers, clock and tweens to be empty
 * again.
 */
#include <gtest/gtest.h>

#include "engine/match/gameMode/S_IGameMode.h"
#include "foundation/data/GameStage.h"
#include "platform/skeleton/WorldClock.h"
#include "support/MatchFixture.h"
#include "widgets/AbstractUI.h"
#include "widgets/UIEvent.h"

namespace fuselo {
namespace {

using Choice = std::tuple<const char*, std::string_view, bool>;

class WholeGame : public testing::TestWithParam<Choice> {};

TEST_P(WholeGame, RunsPausesTimesOutIsLostAndWonAndLeavesNothingBehind) {
    const auto [mode, arena, gpu] = GetParam();
    MatchFixture match(
        {.mode = mode, .arena = std::string(arena), .enemies = 3, .levels = 2, .gpu = gpu});
    EXPECT_FALSE(match.screens->isLoading);
    EXPECT_EQ(match.game().robots.size(), 4U);

    // Long enough for bubbles, salvos, flowers and waves to be under way when the time is up.
    match.game().gameTime = 13;
    match.host.runSeconds(6);
    match.press('P');
    ASSERT_NE(match.view().pauseHelp(), nullptr);
    // Read once the pause is on, so three more seconds on the host must leave it as it is.
    const int pausedAt = match.game().pastTime;
    match.host.runSeconds(3);
    EXPECT_EQ(match.game().pastTime, pausedAt);
    match.view().pauseHelp()->dispatchEvent(UIEvent::RESUME);

    // Sky bombs decide a soccer time-out by chance; everywhere else a level score is a win.
    const GameResult onTime = match.awaitResult();
    EXPECT_TRUE(onTime == GameResult::LEVEL_WIN || match.setup.mode == "soccer");
    // The match has two levels, so being on level 2 makes the later win a GAME_WIN and not a
    // LEVEL_WIN.
    match.game().currentLevel = 2;

    match.nextLevel();
    match.frames(20);
    match.game().modeController->lose();
    EXPECT_EQ(match.awaitResult(), GameResult::LEVEL_RESTART);

    match.nextLevel();
    match.frames(20);
    match.game().modeController->win();
    EXPECT_EQ(match.awaitResult(), GameResult::GAME_WIN);
    // The whole list is compared in order, so a time-out that also played a win or lose animation
    // would fail here.
    EXPECT_EQ(match.screens->overlays,
              (std::vector<std::string>{"Art_timeUp", "loseAnimation", "winAnimation"}));

    match.game().dispose();
    match.frames(2);
    EXPECT_FALSE(match.screens->game);
    EXPECT_EQ(match.screens->gameContainer()->numChildren(), 0);
    EXPECT_EQ(match.screens->uiContainer()->numChildren(), 0);
    EXPECT_EQ(match.screens->juggler().size(), 0);
    EXPECT_EQ(worldClock().size(), 0);
    EXPECT_EQ(tweens().activeCount(), 0);
}

std::string nameOfChoice(const testing::TestParamInfo<Choice>& info) {
    const auto [mode, arena, gpu] = info.param;
    // GoogleTest needs a unique name without spaces or punctuation for each combination, hence
    // plain joining.
    return mode + std::string(arena) + (gpu ? "Gpu" : "Native");
}

INSTANTIATE_TEST_SUITE_P(EveryChoice, WholeGame,
                         testing::Combine(testing::Values("arcade", "kill", "greenZone", "blockHit",
                                                          "soccer"),
                                          testing::ValuesIn(GameStage::PLAYABLE), testing::Bool()),
                         nameOfChoice);

}  // namespace
}  // namespace fuselo
