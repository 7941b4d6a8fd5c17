/*
 * Takes matches through their loading, pause, result and final screens and checks what is shown,
 * heard and stored. Tests enter by way of the character select screen, then force an outcome with
 * winLevel or loseLevel, or act on the running game directly. The choices live in static GameModel
 * fields, which the tests read and in one case write. Time is advanced through the host, so the
 * overlay tests can look just before and just after the three-second mark.
 */
#include <set>

#include "engine/commands/S_RobotDeadCommand.h"
#include "engine/gameEngine/S_AbstractPlayer.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/match/S_GameController.h"
#include "engine/match/gameMode/S_IGameMode.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/gpu/GpuView.h"
#include "platform/input/Input.h"
#include "platform/services/VexaGamesServices.h"
#include "platform/storage/Storage.h"
#include "platform/tween/Tween.h"
#include "shell/localization/BrandingManager.h"
#include "ui/GameEndCartoon.h"
#include "ui/ScreenTest.h"
#include "ui/UIManager.h"
#include "widgets/AbstractUI.h"
#include "widgets/UIEvent.h"

namespace fuselo {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class MatchScreensTest : public ScreenTest {
protected:
    static S_AbstractPlayer& player(int index) { return *game().personalPlayers.at(index); }
    static int number(std::string_view path) { return std::stoi(text(path)); }

    static int bombsLaid() { return player(0).robot->model->bombNum; }

    // Goes by way of the pause screen, so the match has to be the running screen when this is
    // called.
    void leaveMatch() {
        tap('P');
        click("mainMenuBtn");
    }
};

TEST_F(MatchScreensTest, EachModeHasItsOwnFramesOnTheLoadingAndResultScreens) {
    // The loading frame is shared by three parts of the loading screen; result lists the frames of
    // points, modePic and text_mode, in that order.
    struct Case {
        std::string_view mode;
        int loading;
        std::vector<int> result;
    };
    const Case CASES[] = {{"arcade", 1, {1, 1, 1}},
                          {"kill", 2, {1, 1, 1}},
                          {"greenZone", 3, {2, 4, 4}},
                          {"soccer", 5, {2, 5, 6}},
                          {"blockHit", 4, {1, 3, 5}}};
    for (const Case& test : CASES) {
        SCOPED_TRACE(test.mode);
        goToCharacterSelect({"normal"});
        // Written straight into the model just before the start, so the loading screen already has
        // to follow it.
        GameModel::gameMode = test.mode;
        click("startBtn");
        for (const auto* part : {"modeMc", "mode_dec", "modePaint"}) {
            EXPECT_EQ(frame(part), test.loading);
        }
        // Held by reference so its frame can still be read once the match has replaced the loading
        // screen. A frame beyond 80 shows that the bar really moved.
        const Ref<Clip> bar = clip("processBarMc");
        waitFor("Art_UI_Interface");
        EXPECT_GT(bar->currentFrame(), 80);

        winLevel();
        EXPECT_EQ((std::vector{frame("points"), frame("modePic"), frame("text_mode")}),
                  test.result);
        EXPECT_EQ(frame("bonus_txt"), 2);
        // Only the modes whose points clip rests on frame 2, greenZone and soccer, have a kill
        // score field.
        EXPECT_EQ(find("killScoreTf") != nullptr, test.result[0] == 2);
        startLevel("nextLevelBtn");
        leaveMatch();
    }
}

TEST_F(MatchScreensTest, RandomArenasDoNotRepeatAndOnlyAWinDrawsANewOne) {
    goToCharacterSelect({"levelsTen"});
    startLevel();
    // A copy, since the static field is overwritten when a new arena is drawn.
    const std::string first = GameModel::stages;
    loseLevel();
    startLevel("restartBtn");
    EXPECT_EQ(GameModel::stages, first);

    std::set<std::string> played;
    // The arena is noted before each win, so nine wins fill the set with nine names only if none
    // came twice. After the loop the tenth level is running.
    for (int level = 1; level <= 9; ++level) {
        played.insert(GameModel::stages);
        winLevel();
        startLevel("nextLevelBtn");
    }
    EXPECT_EQ(played.size(), 9U);
    EXPECT_EQ(VexaGamesServices::getInstance().store().data.get("awards").get("award4").integer(),
              1);

    winLevel();
    // A plain click instead of startLevel: after the tenth of ten levels the button opens the
    // completion screen and no match follows.
    click("nextLevelBtn");
    EXPECT_THAT(screens(), ElementsAre("Art_UI_GameComplete"));
    EXPECT_EQ(UIManager::instance()->game(), nullptr);
}

TEST_F(MatchScreensTest, AChosenArenaStaysAndOnlyASinglePlayerOnHardPlaysAtNight) {
    goToCharacterSelect({"hard", "farmStages"});
    startLevel();
    winLevel();
    startLevel("nextLevelBtn");
    // With random arenas a win draws a new one, as the test above shows; a picked arena has to be
    // the same in the second level.
    EXPECT_EQ(GameModel::stages, "Farm");
    EXPECT_TRUE(GameModel::nightMode);
    leaveMatch();

    goToCharacterSelect({"hard", "playersTwo"});
    startLevel();
    EXPECT_FALSE(GameModel::nightMode);
}

TEST_F(MatchScreensTest, AFreshSpaceResumesAndNoSpaceOnThePauseScreenLaysABomb) {
    goToCharacterSelect({"enemiesOne"});
    startLevel();
    tap('P');
    tap('P');
    // The second P must neither resume the match nor stack another pause screen on the first.
    EXPECT_THAT(screens(), ElementsAre("Art_UI_Interface", "Art_UI_Pause"));
    tap(Key::SPACE);
    EXPECT_THAT(screens(), ElementsAre("Art_UI_Interface"));
    EXPECT_EQ(bombsLaid(), 0);

    // Space goes down during play and lays one bomb, and it is not released. The later keyDown is
    // therefore a repeat of a held key, which must not resume the match the way the fresh press
    // above did.
    theInput().keyDown(Key::SPACE);
    tap('P');
    EXPECT_EQ(bombsLaid(), 1);
    theInput().keyDown(Key::SPACE);
    EXPECT_EQ(topScreen(), "Art_UI_Pause");
}

TEST_F(MatchScreensTest, ThePauseScreensSwitchesWaitForTheResumeAndReachTheMainMenu) {
    click("music");
    goToCharacterSelect();
    startLevel();
    click("pauseBtn");
    EXPECT_EQ(frame("music"), 2);
    // Called for its side effect: it empties the list, so the next check sees only what sounds
    // after this point.
    heard();
    // Turns the music back on, but nothing may sound while the match is paused; the game music
    // starts with the resume.
    clickAll({"music", "quality"});
    EXPECT_THAT(heard(), IsEmpty());
    click("resumeBtn");
    EXPECT_THAT(heard(), Contains(StartsWith("gameMusic_")));

    leaveMatch();
    EXPECT_THAT(screens(), ElementsAre("Art_UI_MainScreen"));
    EXPECT_THAT(heard(), Contains("uiMusic"));
    EXPECT_EQ(frame("quality"), 2);
    EXPECT_EQ(UIManager::instance()->game(), nullptr);
}

TEST_F(MatchScreensTest, AMatchThatIsLeftBeforeItRunsLeavesNoLoadingScreenBehind) {
    goToCharacterSelect();
    click("startBtn");
    // Sent right after startBtn, while the match is still loading. The five seconds that follow
    // give any step left over from loading the time to show itself.
    UIManager::instance()->uiContainer()->dispatchEvent(UIEvent::MAIN_MENU);
    host->runSeconds(5);
    EXPECT_THAT(screens(), ElementsAre("Art_UI_MainScreen"));
}

TEST_F(MatchScreensTest, LeavingAMatchOnTheGpuEndsItsView) {
    options.gpu = true;
    // The option is set before the restart so that the new run starts with it.
    restart();
    goToCharacterSelect();
    startLevel();
    EXPECT_NE(GpuView::current(), nullptr);
    leaveMatch();
    EXPECT_EQ(GpuView::current(), nullptr);
}

TEST_F(MatchScreensTest, TheEndOverlayCallsBackOnceAfterThreeSecondsUnlessDisposedOrRefused) {
    goToCharacterSelect();
    startLevel();
    game().gamePause();
    Names calls;
    const auto request = [&](const std::string& symbol) {
        // Each overlay records its own symbol when it calls back, so the list tells which of them
        // did and how often.
        return create<GameEndCartoon>(
            &game(), symbol, Handler{wholeRun(), [&, symbol] { calls.push_back(symbol); }});
    };
    // The baseline for the disposed overlay, which has to take its tweens with it.
    const int running = tweens().activeCount();
    const auto disposed = request("loseAnimation");
    disposed->dispose();
    EXPECT_EQ(tweens().activeCount(), running);
    game().view->setEndCartoon(request("winAnimation"));
    const auto refused = request("Art_timeUp");
    // Resumed while winAnimation is already the view's overlay, so it must not appear beside it or
    // call back later.
    refused->resume();
    EXPECT_THAT(screens(), ElementsAre("Art_UI_Interface", "winAnimation"));

    host->runSeconds(1);
    EXPECT_GT(frame("winAnimation"), clip("winAnimation")->totalFrames() / 3);
    // With all tweens gone the callback must still arrive on time. 1 + 1.95 = 2.95 seconds bring
    // no call, and another 0.1 makes 3.05 and exactly one.
    tweens().killAll();
    host->runSeconds(1.95);
    EXPECT_THAT(calls, IsEmpty());
    host->runSeconds(0.1);
    EXPECT_THAT(calls, ElementsAre("winAnimation"));
    EXPECT_THAT(screens(), ElementsAre("Art_UI_Interface"));
    EXPECT_EQ(game().view->endCartoon(), nullptr);
}

TEST_F(MatchScreensTest, ALevelDecidedAgainComesToItsResultThreeSecondsAfterTheFirstDecision) {
    // Takes the seconds already passed since the first decision and checks both sides of the mark:
    // with 1 it runs 1.95 more, expects no result at 2.95, and expects it at 3.05.
    const auto resultAfterThreeSeconds = [this](double secondsDecided) {
        host->runSeconds(2.95 - secondsDecided);
        EXPECT_THAT(screens(), Not(Contains("Art_UI_Level_Complete")));
        host->runSeconds(0.1);
        EXPECT_EQ(topScreen(), "Art_UI_Level_Complete");
    };
    goToCharacterSelect();
    startLevel();
    // Each death after the first decides again in the same frame, before the overlay's tween has
    // stepped: the clip plays on by itself.
    for (S_AbstractRobot* robot : std::vector(game().robots)) {
        // The loop walks a copy of the robot list, so a command that changes the list cannot
        // disturb the iteration.
        game().make<S_RobotDeadCommand>(robot)->execute();
    }
    waitFor("loseAnimation");
    host->runSeconds(1);
    EXPECT_GT(frame("loseAnimation"), 1);
    resultAfterThreeSeconds(1);
    EXPECT_TRUE(find("restartBtn"));

    startLevel("restartBtn");
    game().modeController->win();
    host->runSeconds(1);
    // The contrary decision stops the clip on its current frame but does not restart the wait or
    // change the verdict: the result comes three seconds after win() and offers the next level.
    game().modeController->lose();
    const int reached = frame("winAnimation");
    host->runSeconds(1);
    EXPECT_EQ(frame("winAnimation"), reached);
    resultAfterThreeSeconds(2);
    EXPECT_TRUE(find("nextLevelBtn"));
}

TEST_F(MatchScreensTest, AWinPaysBothPlayersPointsIntoTheStarsOnDiskAndALossPaysNothing) {
    Cookie::instance().setStarNum(7);
    goToCharacterSelect({"playersTwo"});
    startLevel();
    player(1).setKillNum(2);
    winLevel();
    const int first = number("p1Scores.levelScoreTf");
    // Both players get the same time score plus 1000 for the level, and only the second has kills,
    // worth 600 here. If the first earns 1500, the second has 2100 and the stars come to 7 + 1500
    // + 2100 = 3607.
    const int second = first + 600;
    EXPECT_EQ(first, number("p1Scores.timeScoreTf") + 1000);
    EXPECT_EQ(number("p2Scores.modeScoreTf"), 600);
    EXPECT_EQ(number("p2Score.scoreTf"), second);
    EXPECT_EQ(number("starTf"), 7 + first + second);
    EXPECT_EQ(saveDataOnDisk().get("star").integer(), 7 + first + second);
    // The best score is that of the better single player, not the sum that goes into the stars.
    EXPECT_EQ(VexaGamesServices::getInstance().store().data.get("bestScore").integer(), second);
    EXPECT_THAT(reports(), Contains("finish 1 level on 2-player mode"));
    EXPECT_FALSE(find("restartBtn"));

    startLevel("nextLevelBtn");
    // With one life each, this loss is the last one, so restartBtn below leads to the game over
    // screen rather than to a new try.
    player(0).setLife(1);
    player(1).setLife(1);
    loseLevel();
    EXPECT_EQ(number("p1Scores.levelScoreTf"), 0);
    EXPECT_EQ(number("starTf"), 7 + first + second);
    EXPECT_EQ(frame("exp"), 5);
    EXPECT_FALSE(find("nextLevelBtn"));

    click("restartBtn");
    EXPECT_THAT(screens(), ElementsAre("Art_UI_GameOver"));
    // The lost level adds nothing, so the totals are still those of the level won before.
    EXPECT_EQ(number("p1Score.scoreTf"), first);
    EXPECT_EQ(number("p2Score.scoreTf"), second);
}

TEST_F(MatchScreensTest, TheTitleNamesTheLevelJustPlayedInEveryLanguage) {
    goToCharacterSelect();
    startLevel();
    game().currentLevel = 3;
    winLevel();
    EXPECT_THAT(visibleTexts(), Contains("LEVEL 3 / 5 COMPLETE!"));
    EXPECT_FALSE(find("p2Scores"));

    // Switched while the result screen is open: its title has to change in place and keep its
    // numbers.
    BrandingManager::getInstance().setLanguage("ru-RU");
    EXPECT_THAT(visibleTexts(), Not(Contains(HasSubstr("COMPLETE"))));
    EXPECT_THAT(visibleTexts(), Contains(HasSubstr("3 / 5")));

    startLevel("nextLevelBtn");
    loseLevel();
    EXPECT_THAT(visibleTexts(), Contains(HasSubstr("4 / 5")));
}

TEST_F(MatchScreensTest, EachFreshSpaceMovesOnByOneScreenAndAHeldOneByNone) {
    goToCharacterSelect({"hard"});
    startLevel();
    // The last life, so that the result screen leads on to the game over screen.
    player(0).setLife(1);
    theInput().keyDown(Key::SPACE);
    loseLevel();
    for (const auto* screen : {"Art_UI_Level_Complete", "Art_UI_GameOver", "Art_UI_ModeSettings"}) {
        // Space is still down from the step before, so this repeat must leave the screen as it is.
        // Only the release and new press below move on, and by one screen, which the next pass
        // checks.
        theInput().keyDown(Key::SPACE);
        ASSERT_THAT(screens(), ElementsAre(screen));
        theInput().keyUp(Key::SPACE);
        theInput().keyDown(Key::SPACE);
    }
    // The match was played on hard; reaching the mode settings again has put the choice back.
    EXPECT_EQ(GameModel::difficulty, "easy");
    EXPECT_EQ(AbstractUI::openScreens().size(), 1U);
}

}  // namespace
}  // namespace fuselo
