/*
 * Covers choosing, buying and wearing outfits, both before a match and between levels. Clicks on
 * item icons change three things that the tests compare: the stars and ownership in the saved
 * cookie, the ids of worn items in GameModel, and the frames of the one puppet that all screens
 * share. Since that puppet is passed from screen to screen and from player to player, many tests
 * leave and return, or switch in mid-animation, and then look at it again.
 */
#include <set>

#include "foundation/RootConstants.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/input/InputEvents.h"
#include "platform/services/VexaGamesServices.h"
#include "platform/storage/Storage.h"
#include "platform/tween/Tween.h"
#include "support/TestArt.h"
#include "ui/ScreenTest.h"
#include "ui/unlockCloth/ClothesPanel.h"
#include "ui/unlockCloth/Puppet.h"
#include "widgets/SoundManger.h"

namespace fuselo {
namespace {

using testing::HasSubstr;

class DressingTest : public ScreenTest {
protected:
    static Cookie& saved() { return Cookie::instance(); }

    /// The shared puppet's robot, then its outfit, hat and expression.
    static std::vector<int> puppet() {
        const Clip& shared = *GameModel::avatarRobot;
        // Clip frames count from 1 and ids from 0, so one is taken off: frame 1 is robot 0, or no
        // item at all for a part.
        std::vector shown{shared.currentFrame() - 1};
        for (const auto* part : {"body", "head.hat", "head.exp"}) {
            shown.push_back(shared.childAs<Clip>(0)->clip(part)->currentFrame() - 1);
        }
        return shown;
    }
};

TEST_F(DressingTest, ThePlayersAndTheComputerNeverShareARobot) {
    goToCharacterSelect();
    EXPECT_FALSE(find("changeBtn"));
    clickAll({"robotIcon1", "backBtn", "playersTwo", "confirm"});
    EXPECT_EQ(frame("robotIcon1"), 3);
    EXPECT_EQ(frame("robotIcon2"), 4);

    // This call empties the record of sounds, so the next one tells only of the click on the robot
    // that is already taken.
    heard();
    click("robotIcon2");
    EXPECT_THAT(heard(), IsEmpty());
    // Now the second player chooses. Robot 1 belongs to the first player and the click on it is
    // ignored; robot 7 is free.
    clickAll({"changeBtn", "robotIcon1", "robotIcon7", "startBtn"});
    EXPECT_EQ(GameModel::P1Robot, 1);
    EXPECT_EQ(GameModel::P2Robot, 7);
    EXPECT_EQ((std::set{1, 7, GameModel::P3Robot, GameModel::P4Robot}).size(), 4U);
}

TEST_F(DressingTest, AClickBuysWhatTheStarsCoverSavesAtOnceAndPutsNothingOn) {
    // Exactly the price of hat2 and of exp3. The first purchase leaves 3500, too little for the
    // 4200 of icon1, and the second brings the balance to 0.
    saved().setStarNum(5500 + 3500);
    goToCharacterSelect();
    EXPECT_EQ(text("icon1.star.starTf"), "4200");
    EXPECT_EQ(frame("icon1.star.star"), 1);

    click("hat2");
    EXPECT_THAT(heard(), Contains("sound_dressUnlock"));
    EXPECT_TRUE(find("Art_effect_unlock"));
    // The star of icon1 changes from affordable to too dear as soon as another item is paid for,
    // without a click on it.
    EXPECT_EQ(frame("icon1.star.star"), 2);
    EXPECT_EQ(GameModel::P1HatId, 0);
    EXPECT_EQ(saveDataOnDisk().get("star").integer(), 3500);
    EXPECT_EQ(saveDataOnDisk().get("avatar").get("robot0").get("hat2").boolean(), true);
    // The number on the screen is still counting down while the save already holds the final 3500.
    EXPECT_GT(std::stoi(text("Art_UI_CharacterSelect.starTf")), 3500);

    click("icon1");
    EXPECT_THAT(visibleTexts(), Contains(HasSubstr("enough stars")));
    host->runSeconds(1.1);
    EXPECT_EQ(frame("icon1"), 5);
    EXPECT_FALSE(saved().isClothEnable(0, 1));
    EXPECT_FALSE(find("Art_effect_unlock"));
    EXPECT_EQ(text("Art_UI_CharacterSelect.starTf"), "3500");

    click("exp3");
    EXPECT_TRUE(saved().isExpEnable(0, 3));
    EXPECT_EQ(saved().starNum(), 0);
}

TEST_F(DressingTest, BalanceAndOwnershipCountAsTheyStandAtTheClick) {
    saved().setStarNum(6000);
    goToCharacterSelect();
    // The hat becomes owned after the screen was built. The click must ask the save and not what
    // the icon showed, or it would charge for it again.
    saved().unlockHat(0, 1);
    click("hat1");
    EXPECT_EQ(saved().starNum(), 6000);

    // One star less than hat2 costs.
    saved().setStarNum(5499);
    click("hat2");
    EXPECT_FALSE(saved().isHatEnable(0, 2));
}

TEST_F(DressingTest, OneItemOfEachKindIsWornUntilItIsTakenOffOrTheRobotChanges) {
    for (int item = 1; item <= 3; ++item) {
        saved().unlockCloth(0, item);
        saved().unlockHat(0, item);
        saved().unlockExp(0, item);
    }
    goToCharacterSelect();
    // hat3 takes the place of hat1, and the second click on exp1 takes it off again, which leaves
    // outfit 2, hat 3 and no expression.
    clickAll({"hat1", "hat3", "icon2", "exp1", "exp1"});
    EXPECT_THAT(puppet(), ElementsAre(0, 2, 3, 0));
    EXPECT_EQ(frame("hat1"), 1);
    EXPECT_FALSE(find("hat1.dress_icon")->visible());
    EXPECT_EQ(frame("hat3"), 3);
    EXPECT_TRUE(find("hat3.dress_icon")->visible());

    clickAll({"backBtn", "confirm"});
    EXPECT_THAT(puppet(), ElementsAre(0, 2, 3, 0));

    // Going to another robot drops what was worn, and coming back to robot 0 does not restore it,
    // although the items are still owned.
    clickAll({"robotIcon4", "robotIcon0"});
    EXPECT_THAT(puppet(), ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(GameModel::P1HatId, 0);
}

TEST_F(DressingTest, PlayerTwoKeepsAndShowsOnlyWhatItsRobotOwnsAndBuysNothingUnasked) {
    saved().setStarNum(50000);
    saved().unlockCloth(1, 3);
    // Robot 1 owns outfit 3 but not hat 2, so entering the screen keeps the first and clears the
    // second.
    GameModel::P2ClothId = 3;
    GameModel::P2HatId = 2;
    goToCharacterSelect({"playersTwo"});
    EXPECT_EQ(GameModel::P2HatId, 0);

    click("changeBtn");
    EXPECT_THAT(puppet(), ElementsAre(1, 3, 0, 0));
    host->runSeconds(1);
    EXPECT_FALSE(find("Art_clothPanel_1"));
    EXPECT_EQ(find("Art_clothPanel_2")->position(), (Point{240, 205}));

    const auto holder = create<Container>();
    // The buttons are pressed directly on a panel for items that robot 1 does not own. The stars
    // would cover them, yet the balance must stay.
    InGameClothesPanel panel(holder.get(), 1, Puppet::make(), SoundManger::getInstance());
    panel.clickClothButton(1);
    panel.clickHatButton(2);
    panel.clickExpressionButton(3);
    EXPECT_EQ(saved().starNum(), 50000);
}

TEST_F(DressingTest, OnTheChinaPortalEverythingCanBeWornAndNothingIsBought) {
    RootConstants::PORTAL_TYPE = "china";
    saved().setStarNum(50000);
    goToCharacterSelect();
    EXPECT_FALSE(find("hat2.star"));
    clickAll({"icon1", "hat2", "exp3"});
    EXPECT_THAT(puppet(), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(saved().starNum(), 50000);
    EXPECT_EQ(saved().getUnlockNum(), 0);
}

TEST_F(DressingTest, AHintTakesItsItemsFigureOnceAndKeepsItsTextWithoutOne) {
    // The sheet replaces the panel of robot 4, whose symbol is numbered one higher. Items numbered
    // 2 get a hint with only capital marks, the others one with a capital and two small marks.
    addTestArt(R"(<symbol name="Art_clothPanel_5">
        <for var="row" in="icon hat exp"><for var="k" from="1" to="3">
          <clip name="{row}{k}" frames="6">
            <clip name="star"><clip name="star"/><text name="starTf"/></clip>
            <clip name="infoPanel"><clip class="NewTransText" name="infoText">
              <if value="{k}" is="2"><text>[X] [X]</text></if>
              <if value="{k}" not="2"><text>[X] [x] [x]</text></if>
            </clip></clip>
          </clip>
        </for></for></symbol>)");
    const ClothesPanel panel(&theStage(), 4, Puppet::make(), SoundManger::getInstance());
    // The figure goes into the first small [x], or into the first capital one if there is no small
    // one, and the remaining marks stay. hat3 and exp2 have no figure, so their text is unchanged.
    for (const auto& [icon, hint] : {std::pair{"icon1", "[X] 12000 [x]"},
                                     {"hat2", "7200 [X]"},
                                     {"hat3", "[X] [x] [x]"},
                                     {"exp2", "[X] [X]"}}) {
        const Ref<Clip> label = panel.mc()->clip(icon)->clip("infoPanel.infoText");
        EXPECT_EQ(label->childAs<TextField>(0)->text(), hint) << icon;
    }
}

TEST_F(DressingTest, LeavingInTheMiddleOfEveryAnimationLeavesNoTweenBehind) {
    saved().setStarNum(5500);
    goToCharacterSelect({"playersTwo"});
    clickAll({"hat1", "hat2", "changeBtn"});
    // Makes sure that something is in motion; otherwise the check after leaving would prove
    // nothing.
    ASSERT_GT(tweens().activeCount(), 0);
    click("backBtn");
    EXPECT_EQ(tweens().activeCount(), 0);
    EXPECT_THAT(screens(), ElementsAre("Art_UI_Settings"));
}

TEST_F(DressingTest, MilestonesOfOwnedItemsAreReported) {
    saved().setStarNum(50000);
    goToCharacterSelect();
    const auto ownAllOf = [](int robotId) {
        for (int item = 1; item <= 3; ++item) {
            saved().unlockCloth(robotId, item);
            saved().unlockHat(robotId, item);
            saved().unlockExp(robotId, item);
        }
    };
    // Nine items of robot 1 are owned without a click. hat1 makes ten and is reported, while hat2
    // makes eleven, which is no milestone.
    ownAllOf(1);
    clickAll({"hat1", "hat2"});
    EXPECT_THAT(reports(), Contains("10 outfits unlocked"));
    EXPECT_THAT(reports(), Not(Contains("11 outfits unlocked")));

    for (int robotId = 2; robotId < 8; ++robotId) {
        ownAllOf(robotId);
    }
    // The last seven of robot 0's nine items. With nine for each of the eight robots that makes
    // 72, the complete set.
    clickAll({"hat3", "icon1", "icon2", "icon3", "exp1", "exp2", "exp3"});
    EXPECT_THAT(reports(), Contains("All outfits unlocked"));
    EXPECT_TRUE(
        VexaGamesServices::getInstance().store().data.get("awards").get("award5").integer());
}

TEST_F(DressingTest, BetweenLevelsEachPlayerDressesAndTheResultScreenFollows) {
    goToCharacterSelect({"playersTwo"});
    startLevel();
    saved().setStarNum(20000);
    winLevel();
    // Read after the win, because winning adds stars to the 20000.
    const int stars = saved().starNum();
    const Point place = GameModel::avatarRobot->position();

    // The first click on hat1 buys it and the second puts it on; the same goes for exp2 below.
    clickAll({"dressUpBtn", "hat1", "hat1", "changeBt"});
    host->runSeconds(1);
    EXPECT_TRUE(find("twoPscore"));
    EXPECT_FALSE(find("onePscore"));
    clickAll({"exp2", "exp2"});
    EXPECT_THAT(puppet(), ElementsAre(1, 0, 0, 2));

    // Closed in the middle of two switches.
    clickAll({"changeBt", "changeBt", "okBt"});
    EXPECT_FALSE(find("hat1"));
    // The first player's robot is back with the hat it bought, whichever player the switches had
    // reached, while the second player's expression stays in GameModel.
    EXPECT_THAT(puppet(), ElementsAre(0, 0, 1, 0));
    EXPECT_EQ(GameModel::avatarRobot->position(), place);
    EXPECT_EQ(GameModel::P2ExpId, 2);
    // Together the two purchases cost 9000, and the result screen shows the balance left after
    // both.
    EXPECT_EQ(text("starTf"), std::to_string(stars - 5500 - 3500));
}

TEST_F(DressingTest, OnlyOneDressUpScreenOpensAndItGoesWithTheResultScreen) {
    goToCharacterSelect();
    startLevel();
    saved().setStarNum(9000);
    winLevel();
    const Ref<Clip> button = clip("dressUpBtn");
    click("dressUpBtn");
    const Ref<Clip> first = clip("Art_UI_UnLockTip");
    // Sent straight to the button, as the open dress-up screen covers it. The same clip must still
    // be there afterwards, neither doubled nor replaced.
    button->dispatchEvent(MouseEvent(MouseEvent::MOUSE_DOWN));
    EXPECT_EQ(clip("Art_UI_UnLockTip"), first);

    clickAll({"hat1", "hat1"});
    // Space leads on to the next level while the dress-up screen is still open. After the next win
    // only the result screen may stand, and the hat is still worn.
    tap(Key::SPACE);
    waitFor("Art_UI_Interface");
    winLevel();
    EXPECT_THAT(screens(), ElementsAre("Art_UI_Level_Complete"));
    EXPECT_THAT(puppet(), ElementsAre(0, 0, 1, 0));
}

}  // namespace
}  // namespace fuselo
