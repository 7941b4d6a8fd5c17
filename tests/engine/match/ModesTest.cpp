/*
 * Plays headless matches through the fixture and checks how the game modes score, judge a
 * time-out, hand out props, relive the dead and end a level. A test puts kills, mode points, clock
 * or reserved cells straight into the match, then lets frames or seconds run, or calls the mode's
 * own methods. The outcome is read from awaitResult, from the players' points and from the
 * overlays the screens have recorded. Cells are reserved before the event under test, so that the
 * mode finds only the room the test leaves it.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/gameEngine/GridGeometry.h"
#include "engine/items/ItemClass.h"
#include "engine/items/S_AbstractItem.h"
#include "engine/maps/S_MapManager.h"
#include "engine/maps/platform/S_Flag.h"
#include "engine/match/S_GameInterface.h"
#include "engine/match/gameMode/PropBag.h"
#include "engine/match/gameMode/S_AbstractGameMode.h"
#include "engine/match/gameMode/S_ReliveThread.h"
#include "platform/formats/Xml.h"
#include "platform/services/VexaGamesServices.h"
#include "platform/storage/Storage.h"
#include "platform/tween/Tween.h"
#include "shell/Root.h"
#include "shell/vexaSystemTool/VexaSetting.h"
#include "support/MatchFixture.h"

namespace fuselo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Slots go by player index. The tests compare the result with OUT_FRAME to see that a player is
// out.
int slotFrame(const MatchFixture& match, int slot) {
    return match.view().gameInterface()->uiArr()[slot]->currentFrame();
}

// Counts cells that hold a bomb, not bombs, so two bombs in one cell count once.
int countBombs(const MatchFixture& match) {
    return static_cast<int>(
        match.map()
            .findCells([&](Cell cell) { return !match.map().getBomb(cell).empty(); })
            .size());
}

// Needs a built fixture, because it passes on that fixture's uiContainer. The award tests call it
// before the deciding event.
void connectServices(const MatchFixture& match) {
    VexaSetting::instance().init(*match.screens->uiContainer(), "Fuselo 6", false, Root::VEXA_ID());
}

// An award without an integer value reads as 0 and so counts as not earned.
bool isAwarded(std::string_view name) {
    const auto& awards = VexaGamesServices::getInstance().store().data.get("awards");
    return awards.get(name).integer().value_or(0) > 0;
}

// Writes the flag of each cell inside the ring, setting or clearing it, so a second call replaces
// the first. An empty set reserves the whole inside.
void reserveAllBut(const MatchFixture& match, const std::set<Cell>& free) {
    for (const Cell cell : match.map().findCells(isInsideRing)) {
        match.map().setIgnore(cell, !free.contains(cell));
    }
}

// Each weight is multiplied by 100 and rounded: 0.3 gives 30 copies, 0.07 gives 7, 0.015 gives 2
// from 1.5, and 0.004 gives none from 0.4. That adds up to the 39 entries expected.
TEST(PropBag, HoldsAHundredCopiesForEachWeightAndTheArenasOwnRides) {
    HeadlessHost host;
    const auto weights = XmlElement::parse(R"(<prop><Vehicle value="0.3"/><NumProp value="0.004"/>
        <PackageBomb value="0.07"/><LifeProp value="0.015"/></prop>)",
                                           "weights");
    const auto bag = fillPropBag(weights, "Garden");
    const auto copies = [&](const char* name) { return std::ranges::count(bag, name); };
    EXPECT_EQ(bag.size(), 39U);
    EXPECT_EQ(copies("S_LifeProp"), 2);
    EXPECT_EQ(copies("S_PackageBombProp"), 7);
    EXPECT_EQ(copies("S_CarProp") + copies("S_FrogProp"), 30);
    // The 30 vehicle copies are shared between car and frog. The exact split is left open, but
    // neither kind may be absent.
    EXPECT_GT(std::min(copies("S_CarProp"), copies("S_FrogProp")), 0);
}

// Every mode adds the same 3070 to a win with seven seconds left, and nothing to a loss. Soccer is
// the only row whose base differs between the two endings, 500 against 200.
TEST(Modes, ScoreAWonAndALostLevel) {
    struct Case {
        const char* mode;
        int wonWithoutBonuses;
        int lost;
    };
    // With two kills and a count of three.
    constexpr Case CASES[] = {{"arcade", 600, 600},
                              {"kill", 200, 200},
                              {"greenZone", 500, 500},
                              {"blockHit", 300, 300},
                              {"soccer", 500, 200}};
    for (const Case& expected : CASES) {
        MatchFixture match({.mode = expected.mode, .difficulty = "hard"});
        // Sets the total, the kills and the mode points anew on each call, so that the second call
        // measures its own level and not the sum of both. Setting pastTime seven short of gameTime
        // fixes the time left, on which a bonus may depend. The total is read only after
        // awaitResult has seen the level out.
        const auto pointsFor = [&](bool won) {
            match.player(0).setTotalPoint(0);
            match.player(0).setKillNum(2);
            match.player(0).setModePoint(3);
            match.game().pastTime = match.game().gameTime - 7;
            won ? match.game().modeController->win() : match.game().modeController->lose();
            match.awaitResult();
            return match.player(0).totalPoint();
        };
        EXPECT_EQ(pointsFor(true), expected.wonWithoutBonuses + 3070) << expected.mode;
        EXPECT_EQ(match.screens->results.back().levelPoint, match.player(0).totalPoint());
        // The first level is already decided, so the loss needs a level of its own.
        match.nextLevel();
        EXPECT_EQ(pointsFor(false), expected.lost) << expected.mode;
        EXPECT_EQ(match.player(1).totalPoint(), 0);
    }
}

// Slots 0 and 1 are the humans, with counts 1 and 4; the opponents have 2 and either 4 or 5. The
// best single count decides, not the sum: at 4 against 4 the humans win the tie although their sum
// is 5 against 6. At 4 against 5 they lose.
TEST(Modes, JudgeATimeOutByTheirOwnCountWithTiesForTheHumans) {
    for (const std::string mode : {"kill", "greenZone", "blockHit", "soccer"}) {
        for (const int opponent : {4, 5}) {
            MatchFixture match({.mode = mode, .players = 2, .enemies = 2});
            const std::array counts{1, 4, 2, opponent};
            for (int slot = 0; slot < 4; ++slot) {
                mode == "kill" ? match.player(slot).setKillNum(counts[slot])
                               : match.player(slot).setModePoint(counts[slot]);
            }
            // Cuts the level down to one second, so that the clock ends it and not a count.
            match.game().gameTime = 1;
            EXPECT_EQ(match.awaitResult(),
                      opponent == 4 ? GameResult::LEVEL_WIN : GameResult::LEVEL_RESTART)
                << mode;
        }
    }
}

// The numbers in each case are the shields of the two humans at the start and the items that
// appear at the sixtieth second. They are independent: kill has neither, greenZone only the items,
// blockHit only the shields.
TEST(Modes, GiveShieldsAtEasyAndTimedPropsFromTheSixtiethSecond) {
    const std::tuple<const char*, int, int> cases[] = {{"arcade", 2, 2},
                                                       {"kill", 0, 0},
                                                       {"greenZone", 0, 2},
                                                       {"blockHit", 2, 0},
                                                       {"soccer", 2, 2}};
    for (const auto& [mode, shields, timed] : cases) {
        MatchFixture match({.mode = mode, .difficulty = "easy", .players = 2, .bare = true});
        match.frames(3);
        // Each double negation turns a pointer into 0 or 1, so the sum counts the humans' shields.
        // Robot 2 is the opponent and gets none, even at easy.
        EXPECT_EQ(!!match.robot(0).model->shieldObj + !!match.robot(1).model->shieldObj, shields);
        EXPECT_EQ(match.robot(2).model->shieldObj, nullptr);

        S_GameController& game = match.game();
        // The seconds are passed in by hand, so no frames need to run. 45 is a multiple of 15 like
        // 60 and 75, yet it gives nothing, because the props start at 60.
        game.modeController->timePassed(45);
        game.modeController->timePassed(59);
        EXPECT_EQ(game.currentItemsNum, 0) << mode;
        game.modeController->timePassed(60);
        EXPECT_EQ(game.currentItemsNum, timed) << mode;
        // Leaves room for one more item. A mode that adds two at a time would reach 13, but the
        // count stops at 12.
        game.currentItemsNum = 11;
        game.modeController->timePassed(75);
        EXPECT_EQ(game.currentItemsNum, timed > 0 ? 12 : 11) << mode;
    }
}

// A draw is reported as LEVEL_WIN like a real win, so only its overlay and the missing pause tell
// the two apart.
TEST(Modes, EndALevelUnderTheirOwnOverlayAndOnlyADrawLeavesTheMatchUnpaused) {
    struct Case {
        void (S_AbstractGameMode::*decide)();
        const char* overlay;
        GameResult result;
        bool paused;
    };
    const Case cases[] = {
        {&S_AbstractGameMode::win, "winAnimation", GameResult::LEVEL_WIN, true},
        {&S_AbstractGameMode::lose, "loseAnimation", GameResult::LEVEL_RESTART, true},
        {&S_AbstractGameMode::draw, "drawAnimation", GameResult::LEVEL_WIN, false}};
    for (const Case& expected : cases) {
        MatchFixture match;
        // The member pointers belong to S_AbstractGameMode, so the controller has to be cast to
        // that class before they can be called. A mode not derived from it would make the cast
        // throw.
        auto& mode = dynamic_cast<S_AbstractGameMode&>(*match.game().modeController);
        (mode.*expected.decide)();
        // Checked before a frame has run: the deciding call itself must set the game-over flag and
        // the pause.
        EXPECT_TRUE(match.game().isGameOver);
        EXPECT_EQ(match.game().isPaused(), expected.paused) << expected.overlay;
        EXPECT_EQ(match.awaitResult(), expected.result);
        EXPECT_THAT(match.screens->overlays, ElementsAre(expected.overlay));
    }
}

// One death on each side must not end the level, even after 100 frames, because each side still
// has a robot. Only the death of robot 3 empties the opponents' side. In the next level both
// humans play again, and both have to die before it is lost.
TEST(Arcade, IsWonWithTheLastOpponentAndLostWithTheLastHuman) {
    MatchFixture match({.players = 2, .enemies = 2});
    match.kill(0);
    match.kill(2);
    match.frames(100);
    EXPECT_EQ(match.game().robots.size(), 2U);
    EXPECT_EQ(slotFrame(match, 0), S_GameInterface::OUT_FRAME);
    EXPECT_THAT(match.screens->overlays, IsEmpty());
    match.kill(3);
    EXPECT_EQ(match.awaitResult(), GameResult::LEVEL_WIN);

    match.nextLevel();
    match.kill(1);
    match.kill(0);
    EXPECT_EQ(match.awaitResult(), GameResult::LEVEL_RESTART);
}

// Two humans against one opponent win when time runs out, but two against two do not. So a tie is
// no win here, unlike in the modes that judge by a count.
TEST(Arcade, TwoHumansWinOnTimeOnlyByOutnumbering) {
    for (const int enemies : {1, 2}) {
        MatchFixture match({.players = 2, .enemies = enemies});
        match.game().gameTime = 1;
        EXPECT_EQ(match.awaitResult() == GameResult::LEVEL_WIN, enemies == 1);
    }
}

// Robot 1 is moved to {8, 8} before it dies, so finding it at {15, 1} shows that it came back at
// another cell and did not just stay where it was. With nine kills on player 0 the match goes on
// after that death.
TEST(Kill, RelivesTheDeadUntilSomebodyHasTenKills) {
    MatchFixture match({.mode = "kill", .bare = true});
    match.place(1, {8, 8});
    match.player(0).setKillNum(9);
    match.kill(1);
    match.frames(1);
    EXPECT_FALSE(match.robot(1).isDead());
    EXPECT_EQ(match.robot(1).view->cell(), (Cell{15, 1}));

    // The death of robot 0 ends the match at once, as player 1 has ten kills by then. The ten
    // belong to the opponent, so the level is lost.
    match.player(1).setKillNum(10);
    match.kill(0);
    EXPECT_THAT(match.screens->overlays, ElementsAre("loseAnimation"));
}

TEST(Kill, AReliveDelayCountsOnlyRunningFrames) {
    MatchFixture match({.mode = "kill"});
    match.player(1).robotDead();
    match.make<S_ReliveThread>(&match.player(1), 2.5);
    // The delay of 2.5 seconds is 100 frames at 40 frames a second. After 99 of them the robot is
    // still dead, the 50 paused frames add nothing, and one frame after the resume completes the
    // hundred.
    match.frames(99);
    match.view().gamePause();
    match.frames(50);
    EXPECT_TRUE(match.robot(1).isDead());
    match.view().gameResume();
    match.frames(1);
    EXPECT_FALSE(match.robot(1).isDead());
}

// Clears the flag that came with the level, reserves every cell inside the ring and lets the mode
// place its flags again. It must still find a cell, and standing there must still earn points.
TEST(GreenZone, FindsACellForItsFlagsInAFullArenaAndStillJudges) {
    MatchFixture match({.mode = "greenZone", .bare = true});
    S_Flag* first = match.game().flags.at(0);
    // The old flag leaves the map first, while its gridCell can still be read, and is then
    // disposed. It has to be gone before mapLoadOver, since exactly one flag is expected
    // afterwards.
    match.map().removePlatForm(first, first->gridCell());
    first->dispose();
    reserveAllBut(match, {});
    match.game().modeController->mapLoadOver();
    ASSERT_EQ(match.game().flags.size(), 1U);
    const Cell cell = match.game().flags[0]->gridCell();

    match.player(0).setModePoint(8);
    match.place(0, cell);
    // Five seconds on the flag raise player 0 from 8 to 9. The flag is still in its cell then, and
    // the level is won from there.
    match.host.runSeconds(5);
    EXPECT_EQ(match.player(0).modePoint(), 9);
    EXPECT_EQ(match.game().flags.at(0)->gridCell(), cell);
    EXPECT_EQ(match.awaitResult(), GameResult::LEVEL_WIN);
    EXPECT_THAT(match.screens->overlays, ElementsAre("winAnimation"));
}

// The first limit is room: with three cells free, 30 seconds of waves give three boxes and no
// more. Once the whole inside is released, the count climbs to 15 and stays there.
TEST(BlockHit, WavesStopAtFifteenBoxesAndWhenTheCellsRunOut) {
    MatchFixture match({.mode = "blockHit", .bare = true});
    reserveAllBut(match, {{4, 4}, {6, 6}, {8, 8}});
    match.host.runSeconds(30);
    EXPECT_EQ(match.game().mapManager->treasureBox, 3);

    for (const Cell cell : match.map().findCells(isInsideRing)) {
        match.map().setIgnore(cell, false);
    }
    match.host.runSeconds(90);
    EXPECT_EQ(match.game().mapManager->treasureBox, 15);
}

// The loss is the smallest of two, the coins owned and the free cells. Five coins with three free
// cells lose 2, one coin loses 1, five coins with one free cell lose 1, and with no free cell the
// player keeps all five.
TEST(BlockHit, ADeathCostsOnlyTheCoinsThatAreReallyThrown) {
    struct Case {
        int coins;
        std::set<Cell> free;
        int thrown;
    };
    const std::set<Cell> plenty{{4, 4}, {6, 6}, {8, 8}};
    for (const Case& test : {Case{5, plenty, 2}, Case{1, plenty, 1}, Case{0, plenty, 0},
                             Case{5, {{4, 4}}, 1}, Case{5, {}, 0}}) {
        MatchFixture match({.mode = "blockHit", .bare = true});
        // No wave may take the cells meanwhile.
        match.game().mapManager->treasureBox = 15;
        reserveAllBut(match, test.free);
        match.player(0).setModePoint(test.coins);
        match.kill(0);
        EXPECT_EQ(match.player(0).modePoint(), test.coins - test.thrown);

        // The flights end here, and the hand-over waits for the match's clock.
        tweens().advance(1);
        // A free cell may stay without a coin, as when two coins meet three cells, so empty ones
        // are skipped here. How many coins there are is checked below. A cell is 30 points wide,
        // so a coin for {4, 4} must lie at x 120 and y 150, the lower edge of the cell.
        for (const Cell cell : test.free) {
            if (const S_AbstractItem* coin = match.map().getProp(cell)) {
                EXPECT_NEAR(coin->display()->x(), 30 * cell.x, 1e-9);
                EXPECT_NEAR(coin->display()->y(), 30 * (cell.y + 1), 1e-9) << "lands at its foot";
            }
        }

        // A thrown coin may already be on the map while isExist is still false, so both are asked
        // for.
        const auto takeable = [&] {
            return std::ranges::count_if(test.free, [&](Cell cell) {
                return match.map().getProp(cell) && match.map().getProp(cell)->isExist;
            });
        };
        // The tweens were advanced apart from the match, so its own clock still has the full wait
        // ahead. The coins become takeable between the 39th and the 42nd frame, about one second
        // at 40 frames a second.
        match.frames(38);
        EXPECT_EQ(takeable(), 0);
        match.frames(4);
        EXPECT_EQ(takeable(), test.thrown);
        EXPECT_FALSE(match.robot(0).isDead());
    }
}

// Starting from 8, the first coin makes 9 and leaves the match open, and the second makes 10 and
// ends it. If the opponent in slot 1 gets there first, the level is lost and no award is given.
TEST(BlockHit, TheTenthCoinDecidesAndEarnsAHumanTheAward) {
    for (const int slot : {0, 1}) {
        MatchFixture match({.mode = "blockHit"});
        connectServices(match);
        match.player(slot).setModePoint(8);
        for (const bool decided : {false, true}) {
            // Puts the coin into the robot's own cell, so that it is picked up without any
            // movement.
            makeItem(&match.game(), "S_TreasureProp", match.robot(slot).view->cell());
            match.frames(3);
            EXPECT_EQ(match.game().isGameOver, decided);
            EXPECT_EQ(isAwarded("Coin collector"), decided && slot == 0);
        }
        EXPECT_THAT(match.screens->overlays,
                    ElementsAre(slot == 0 ? "winAnimation" : "loseAnimation"));
    }
}

TEST(Soccer, DropsAWaveAtTheThirdSecondAndSixSecondsAfterADeath) {
    // Measures in whole match seconds until some cell holds a bomb. It needs a match without bombs
    // at the start, or it would return 0.
    const auto secondsToNextWave = [](MatchFixture& match) {
        const int from = match.game().pastTime;
        match.host.runUntil([&] { return countBombs(match) > 0; });
        return match.game().pastTime - from;
    };
    {
        MatchFixture match({.mode = "soccer", .bare = true});
        EXPECT_EQ(secondsToNextWave(match), 3);
    }
    MatchFixture match({.mode = "soccer", .bare = true});
    match.game().gameTime = 100;
    // The removal also puts off the first wave, which would otherwise have come after three
    // seconds. Nothing falls until six have passed.
    match.game().deleRobot(&match.robot(1));
    EXPECT_EQ(secondsToNextWave(match), 6);
}

// Each death costs a point, and a player who has none left is not relived. Player 1 goes from 1 to
// 0 and stays out, while player 2 goes from 2 to 1 and returns. The second death of player 2
// empties the opponents' side and wins the level.
TEST(Soccer, APlayerWithoutPointsStaysOutAndTheLastOfASideDecides) {
    MatchFixture match({.mode = "soccer", .difficulty = "easy", .enemies = 2});
    EXPECT_EQ(match.player(0).modePoint(), 10);
    EXPECT_EQ(match.player(1).modePoint(), 8);
    match.player(1).setModePoint(1);
    match.player(2).setModePoint(2);
    match.kill(1);
    match.kill(2);
    match.frames(5);
    EXPECT_TRUE(match.robot(1).isDead());
    EXPECT_EQ(slotFrame(match, 1), S_GameInterface::OUT_FRAME);
    EXPECT_FALSE(match.robot(2).isDead());
    EXPECT_THAT(match.screens->overlays, IsEmpty());
    match.kill(2);
    EXPECT_EQ(match.awaitResult(), GameResult::LEVEL_WIN);

    match.nextLevel();
    match.player(0).setModePoint(1);
    match.kill(0);
    EXPECT_EQ(match.awaitResult(), GameResult::LEVEL_RESTART);
}

TEST(Soccer, OnlyPuttingTheLastOpponentOutEarnsTheAward) {
    for (const int loser : {0, 1}) {
        MatchFixture match({.mode = "soccer"});
        connectServices(match);
        match.player(loser).setModePoint(1);
        match.kill(loser);
        // Makes sure the match was decided, so that a missing award for loser 0 cannot come from a
        // level that is still running.
        ASSERT_TRUE(match.game().isGameOver);
        EXPECT_EQ(isAwarded("Lucky lamb"), loser == 1);
    }
}

}  // namespace
}  // namespace fuselo
