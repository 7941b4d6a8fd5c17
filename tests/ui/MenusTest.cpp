/*
 * Walks through the menus that come before a match and checks where buttons lead, what they sound
 * like and which choices are kept or reset. Tests mostly act on the main menu straight away, while
 * the two about starting up call launch() and step the driver to the screen they need. A button's
 * look is read as its clip's frame, and GameModel's static fields show what a click has chosen.
 * Reading heard() also empties it, so each check covers only the sounds since the last one.
 */
#include <set>

#include "foundation/data/GameMode.h"
#include "platform/display/Stage.h"
#include "platform/host/LoaderInfo.h"
#include "platform/input/Input.h"
#include "platform/paint/Painter.h"
#include "platform/services/Settings.h"
#include "platform/sound/Sound.h"
#include "platform/tween/Tween.h"
#include "ui/ScreenTest.h"
#include "ui/UIManager.h"
#include "widgets/AbstractUI.h"

namespace fuselo {
namespace {

using testing::HasSubstr;

class MenusTest : public ScreenTest {
protected:
    /// The looks of the enemy buttons from none to three: selected, disabled or open.
    static std::string enemyButtons() {
        // One letter for each button, looked up by frame: 1 and 2 read as open, since 2 is only
        // the look under the pointer, 3 as selected and 4 as disabled. Frames 4, 1, 2, 3 give
        // "-ooS". A frame beyond 4 makes at() throw.
        std::string looks;
        for (const auto* name : {"enemiesZero", "enemiesOne", "enemiesTwo", "enemiesThree"}) {
            looks += std::string_view("?ooS-").at(frame(name));
        }
        return looks;
    }

    void chooseMode(std::string_view mode) {
        // Needs the mode settings screen open and one of the five mode names. The modes wrap
        // around, so pressing in one direction reaches each of them.
        while (GameModel::gameMode != mode) {
            click("nextModeBtn");
        }
    }
};

TEST_F(MenusTest, StartUpLeadsThroughTheLoadingScreenAndAShortSplashToTheMenuAndItsMusic) {
    launch();
    driver->until("Art_Loading");
    EXPECT_FALSE(find("btn_play"));
    // The reference keeps the bar readable after its screen has been removed.
    const Ref<Clip> bar = clip("processBarMc");
    driver->until("Norvo");
    EXPECT_GT(bar->currentFrame(), 1);
    EXPECT_FALSE(find("Art_Loading"));
    EXPECT_EQ(theStage().frameRate(), 25);

    // Neither a click nor Space may cut the splash short.
    click("Norvo");
    tap(Key::SPACE);
    EXPECT_EQ(topScreen(), "Norvo");
    driver->until("Art_UI_MainScreen", 1.8);
    EXPECT_THAT(screens(), ElementsAre("Art_UI_MainScreen"));
    EXPECT_EQ(theStage().frameRate(), 40);
    EXPECT_THAT(visibleTexts(), Contains("v.1.0.2"));
    EXPECT_THAT(reports(), Contains("mainscreen viewed"));

    hover("startGame");
    // The list has no menuPress, so the click on the splash made no sound either.
    EXPECT_THAT(heard(), ElementsAre("uiMusic", "menuTouch"));
}

TEST_F(MenusTest, TheSwitchesAndTheSocialButtonLookPressedUntilThePointerLeaves) {
    for (const auto* path : {"sound.look", "music.look", "quality.look", "facebookBtn"}) {
        hover(path);
        // Four looks in turn: under the pointer 2, pressed 3, still 3 after the release, and 1
        // only when the pointer has moved to another button.
        std::vector looks{frame(path)};
        theInput().pointerDown();
        looks.push_back(frame(path));
        theInput().pointerUp();
        looks.push_back(frame(path));
        hover("startGame");
        looks.push_back(frame(path));
        EXPECT_THAT(looks, ElementsAre(2, 3, 3, 1)) << path;
    }
}

TEST_F(MenusTest, TheHelpPagesComeToRestAndNeedNoMorePainting) {
    // Paints after every single frame and counts how often the painter reports that it had
    // something to paint.
    const auto paintedFramesOf = [this](int frames) {
        int painted = 0;
        for (int i = 0; i < frames; ++i) {
            host->runFrames(1);
            painted += host->painter().paint(700, 510, 1) ? 1 : 0;
        }
        return painted;
    };
    for (const auto* page : {"howToPlay", "powerUps"}) {
        click(page);
        // At the menu's 40 frames a second the page has two seconds to move and settle; the next
        // five seconds must not cause a single repaint.
        EXPECT_GT(paintedFramesOf(80), 10) << page;
        EXPECT_EQ(paintedFramesOf(200), 0) << page;
    }
}

TEST_F(MenusTest, TheLoadingScreensLinksSoundWhateverTheSwitchAndOpenTheirEditionOnThePress) {
    // Turned off before the launch, yet the links below must still be heard.
    click("sound");
    launch();
    for (int slowFrames = 0; slowFrames < 100; ++slowFrames) {
        theLoaderInfo().add(3, 1'000'000, [] {});
    }
    driver->until("Art_Loading");
    for (XmlElement& edition : const_cast<XmlElement&>(theSettings().child("links")).children) {
        // Gives every edition an address ending in its own number, so the address opened can be
        // matched to the button pressed.
        edition.rawText = "https://example.org/" + edition.attribute("number");
    }

    for (const std::string edition : {"2", "3", "4", "5"}) {
        hover("v" + edition);
        EXPECT_THAT(heard(), ElementsAre("menuPress"));
        // The address is checked before the pointer is released. The count of four after the loop
        // shows that no release opened a second one.
        theInput().pointerDown();
        ASSERT_THAT(host->openedAddresses(), Not(IsEmpty()));
        EXPECT_THAT(host->openedAddresses().back(), HasSubstr("/" + edition + "?utm_medium="));
        theInput().pointerUp();
    }
    EXPECT_EQ(host->openedAddresses().size(), 4U);
}

TEST_F(MenusTest, EveryWayLeadsToOneScreenAndActsOnThePressOrOnTheClick) {
    struct Step {
        std::string_view button;
        bool actsOnPress;
        std::string screen;
    };
    // A chain: each button is pressed on the screen the step before it led to, so an entry cannot
    // be moved or removed alone. The same name can behave differently by screen: confirm acts on
    // the click in the mode settings but on the press in the settings.
    const Step STEPS[] = {
        {"howToPlay", true, "Art_UI_Controls"}, {"powerUps", true, "Art_UI_Powerups"},
        {"controls", true, "Art_UI_Controls"},  {"back", true, "Art_UI_MainScreen"},
        {"howToPlay", true, "Art_UI_Controls"}, {"powerUps", true, "Art_UI_Powerups"},
        {"back", true, "Art_UI_MainScreen"},    {"startGame", true, "Art_UI_ModeSettings"},
        {"confirm", false, "Art_UI_Settings"},  {"confirm", true, "Art_UI_CharacterSelect"},
        {"backBtn", true, "Art_UI_Settings"},   {"back", true, "Art_UI_ModeSettings"},
        {"back", false, "Art_UI_MainScreen"},
    };
    for (const Step& step : STEPS) {
        SCOPED_TRACE(step.screen);
        hover(step.button);
        EXPECT_EQ(frame(step.button), 2);
        // Drops the sound of the hover, so that menuPress must come from the press or the click.
        heard();
        theInput().pointerDown();
        // For a button that acts on the press the new screen is already there; for the others it
        // must not be there until the release.
        EXPECT_EQ(topScreen() == step.screen, step.actsOnPress);
        theInput().pointerUp();
        EXPECT_THAT(heard(), Contains("menuPress"));
        ASSERT_THAT(screens(), ElementsAre(step.screen));
        EXPECT_EQ(AbstractUI::openScreens().size(), 1U);
    }
}

TEST_F(MenusTest, TheMainMenuResetsTheChoicesAndNeverShowsAGuestTwice) {
    for (int visit = 0; visit < 8; ++visit) {
        clickAll({"startGame", "nextModeBtn", "back"});
        EXPECT_EQ(GameModel::gameMode, "arcade");
        // A set drops duplicates, so a size of 3 means that all three robots show different
        // frames.
        EXPECT_EQ((std::set{frame("robot_1"), frame("robot_2"), frame("robot_3")}).size(), 3U);
    }
}

TEST_F(MenusTest, TheSwitchesActAtOnce) {
    click("music");
    host->runFrames(1);
    EXPECT_THAT(theSounds().channels(), IsEmpty());
    heard();
    click("music");
    // Only the music is heard: the switch itself makes no sound.
    EXPECT_THAT(heard(), ElementsAre("uiMusic"));

    click("sound");
    hover("startGame");
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(frame("sound"), 2);

    // One full round from high, so the last click brings back the quality the test began with.
    for (const auto& [quality, name] :
         {std::pair{Quality::Medium, "medium"}, {Quality::Low, "low"}, {Quality::High, "high"}}) {
        click("quality");
        EXPECT_EQ(theStage().quality(), quality);
        EXPECT_EQ(GameModel::quality, name);
    }
}

TEST_F(MenusTest, TheStripsPairsTakeTurnsInOnePlaceAndStopOnlyTheirOwnTweens) {
    const Point place = find("v2")->position();
    // At frame 118 the second pair is still hidden. The checks in the loop fall on frames 158, 278
    // and 398, which are 120 frames apart, and find the other pair each time.
    host->runFrames(118);
    EXPECT_FALSE(find("v3"));
    for (const auto& [shown, hidden] : {std::pair{"v3", "v2"}, {"v2", "v3"}, {"v3", "v2"}}) {
        host->runFrames(40);
        EXPECT_FALSE(find(hidden));
        EXPECT_EQ(find(shown)->position(), place);
        host->runFrames(80);
    }

    click("v5");
    EXPECT_THAT(visibleTexts(), Contains(HasSubstr("No page")));

    // The reference keeps the button alive after its screen has closed, so its position can show
    // whether a tween still moves it.
    const Ref<DisplayObject> leaving = find("v5");
    // A call that does not belong to the strip and is due long after the test's last look; closing
    // the menu must leave it waiting.
    const TweenHandle other = tweens().delayedCall(10, {wholeRun(), [] {}});
    click("startGame");
    const Point stoppedAt = leaving->position();
    host->runSeconds(1);
    EXPECT_EQ(leaving->position(), stoppedAt);
    EXPECT_TRUE(other.isActive());
}

TEST_F(MenusTest, TheModesWrapAroundAndAreRememberedOnTheWayBack) {
    click("startGame");
    for (const auto* mode : {"kill", "greenZone", "soccer", "blockHit", "arcade"}) {
        click("nextModeBtn");
        EXPECT_EQ(GameModel::gameMode, mode);
    }
    // One step back from arcade wraps to blockHit, the last mode. Returning from the settings
    // keeps it, unlike a visit to the main menu.
    clickAll({"preModeBtn", "confirm", "back"});
    EXPECT_EQ(GameModel::gameMode, "blockHit");
    EXPECT_EQ(frame("mode_desc"), 5);
}

TEST_F(MenusTest, SettingsAreStoredAtOnceAndShownAgain) {
    goToCharacterSelect({"levelsTen", "levelsFifteen", "toyHouseStages", "hard", "enemiesOne"});
    EXPECT_EQ(GameModel::levels, 15);
    EXPECT_EQ(GameModel::stages, "Toy");
    EXPECT_EQ(GameModel::difficulty, "hard");
    EXPECT_EQ(GameModel::enermiesNum, 1);

    click("backBtn");
    Names selected;
    for (const auto& part : clip("otherSettingPanel")->children()) {
        // Frame 3 is the selected look. One button in each of the five groups must show it,
        // including playersOne, which was never clicked.
        if (part->buttonMode() && std::dynamic_pointer_cast<Clip>(part)->currentFrame() == 3) {
            selected.push_back(part->name());
        }
    }
    EXPECT_THAT(selected, testing::UnorderedElementsAre("playersOne", "enemiesOne", "levelsFifteen",
                                                        "hard", "toyHouseStages"));
}

TEST_F(MenusTest, TheEnemiesOnOfferFollowThePlayersAndTheMode) {
    struct Case {
        std::string_view mode;
        std::vector<std::string_view> presses;
        std::string_view looks;
    };
    // Three presses in kill show the rule: with two players none is allowed, giving "Soo-"; going
    // back to one player disables none and raises the choice to one, "-Soo"; two players again
    // disable three but keep the one, "oSo-".
    const Case CASES[] = {
        {"arcade", {"enemiesZero"}, "-ooS"},
        {"arcade", {"playersTwo", "enemiesThree"}, "-oS-"},
        {"arcade", {"playersTwo", "playersOne"}, "-oSo"},
        {"kill", {"playersTwo", "enemiesZero"}, "Soo-"},
        {"kill", {"playersTwo", "enemiesZero", "playersOne"}, "-Soo"},
        {"kill", {"playersTwo", "enemiesZero", "playersOne", "playersTwo"}, "oSo-"},
        {"soccer", {"playersTwo"}, "-oS-"},
        {"soccer", {"playersTwo", "back", "confirm", "playersTwo"}, "ooS-"},
        {"soccer", {"playersTwo", "back", "confirm", "playersOne", "playersTwo"}, "-oS-"},
        {"kill", {"playersTwo", "enemiesZero", "back", "preModeBtn", "confirm"}, "-So-"},
    };
    for (const Case& test : CASES) {
        SCOPED_TRACE(testing::PrintToString(test.presses));
        click("startGame");
        chooseMode(test.mode);
        click("confirm");
        for (const std::string_view button : test.presses) {
            click(button);
        }
        EXPECT_EQ(enemyButtons(), test.looks) << test.mode;
        // The buttons stand in order from none to three, so the position of S is the number of
        // enemies: in "-oS-" it is 2.
        EXPECT_EQ(GameModel::enermiesNum, static_cast<int>(test.looks.find('S')));
        // Back to the main menu, so that the next case starts from reset choices.
        clickAll({"back", "back"});
    }
}

TEST_F(MenusTest, TheSettingsPanelSlidesBetweenTwoPlacesHoweverItIsClicked) {
    clickAll({"startGame", "confirm"});
    const Ref<Clip> panel = clip("otherSettingPanel");
    const Ref<Clip> button = clip("otherBtn");
    // The point serves as a pair of heights: x holds the panel's y and y the button's.
    const Point home{panel->y(), button->y()};
    // The first round must end with the panel raised by 400 and the button by 310, the second with
    // both at home. The second click comes 14 frames into the slide and so must change nothing; if
    // it turned the panel around, the first round would end at home.
    for (const Point rise : {Point{400, 310}, Point{0, 0}}) {
        click("otherBtn");
        host->runFrames(14);
        click("otherBtn");
        host->runSeconds(1);
        EXPECT_EQ((Point{panel->y(), button->y()}), home - rise);
    }
}

}  // namespace
}  // namespace fuselo
