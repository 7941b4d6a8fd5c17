/*
 * Plays one long evening through the screens: rebinds keys, wins two levels, picks a hat, loses
 * every life, saves an avatar and restarts to see what was kept. The steps build on each other, so
 * their order matters. The star count read after the hat is picked is the one expected on the
 * character screen at the very end.
 */
#include <filesystem>

#include "engine/gameEngine/S_AbstractPlayer.h"
#include "engine/match/S_GameController.h"
#include "platform/input/Input.h"
#include "ui/ScreenTest.h"

namespace fuselo {
namespace {

class JourneyTest : public ScreenTest {
protected:
    drive::RobotReport ownRobot() { return driver->state().match->robots.front(); }

    /// Stands on one bomb after another.
    void blowSelfUp() {
        // Ends as soon as another screen covers the match, and gives up after 20 bombs, which is
        // 70 seconds of play.
        for (int bomb = 0; bomb < 20 && topScreen() == "Art_UI_Interface"; ++bomb) {
            tap('B');
            host->runSeconds(3.5);
        }
        waitFor("Art_UI_Level_Complete");
    }
};

TEST_F(JourneyTest, ANewPlayersFirstEveningIsAllThereAfterARestart) {
    clickAll({"BrandLanguageSelect", "de-DE", "music", "howToPlay"});
    EXPECT_THAT(visibleTexts(), Contains("ZURÜCK"));
    click("onePOneBomb");
    tap('B');
    click("onePOneRight");
    tap('L');
    clickAll({"save", "back", "startGame", "nextModeBtn", "preModeBtn"});
    goToCharacterSelect({"enemiesOne", "normal", "farmStages"});
    click("robotIcon5");
    startLevel();

    const double startX = ownRobot().position.x;
    // L was bound to onePOneRight above, so holding it must raise x.
    theInput().keyDown('L');
    host->runFrames(8);
    theInput().keyUp('L');
    EXPECT_GT(ownRobot().position.x, startX);
    tap('P');
    EXPECT_TRUE(driver->state().match->paused);
    click("resumeBtn");

    winLevel();
    startLevel("nextLevelBtn");
    winLevel();
    clickAll({"dressUpBtn", "hat2", "hat2", "okBt"});
    // Read after the hat is picked. The levels played from here on are lost or left, so the same
    // number must come back after the restart.
    const int stars = Cookie::instance().starNum();
    EXPECT_GT(stars, 0);
    startLevel("nextLevelBtn");
    EXPECT_EQ(game().personalPlayers.front()->hatId, 2);

    // Runs for lives 3 and 2, each followed by a replay of the level. The last life is spent after
    // the loop, where restartBtn leads to the game over screen instead.
    for (int lives = 3; lives > 1; --lives) {
        blowSelfUp();
        startLevel("restartBtn");
    }
    blowSelfUp();
    click("restartBtn");
    EXPECT_THAT(screens(), ElementsAre("Art_UI_GameOver"));

    click("nextBtn");
    goToCharacterSelect();
    clickAll({"setAvatarBtn", "saveBtn", "backBtn"});
    startLevel();
    EXPECT_EQ(game().personalPlayers.front()->hatId, 2);

    restart();
    EXPECT_TRUE(std::filesystem::exists(options.dataFolder + "/avatar.png"));
    EXPECT_EQ(frame("music"), 2);
    click("howToPlay");
    EXPECT_THAT(visibleTexts(), Contains("ZURÜCK"));
    EXPECT_EQ(text("onePOneBomb"), "B");
    click("back");
    goToCharacterSelect();
    click("robotIcon5");
    EXPECT_EQ(text("Art_UI_CharacterSelect.starTf"), std::to_string(stars));
    EXPECT_EQ(frame("hat2"), 1);
    EXPECT_EQ(frame("hat1"), 5);
}

}  // namespace
}  // namespace fuselo
