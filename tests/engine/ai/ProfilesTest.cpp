/*
 * Parses AI profiles into controllers and checks what reaches the controller, the robot and the
 * states, then plays whole matches with profiles from the game's own configuration. The first
 * tests pass edited copies of SAMPLE through build(), which attaches nothing by itself and lets a
 * parsing error escape as an exception. The later ones go through the match: a profile set on a
 * player, hard robots left to win, and autoplay switched on and off. Those runs depend on order,
 * since a level must be won and its result awaited before the next one is loaded.
 */
#include <gmock/gmock.h>

#include "Mind.h"
#include "engine/gameEngine/ai/Autoplay.h"
#include "engine/match/gameMode/S_IGameMode.h"
#include "foundation/utils/XmlManager.h"
#include "support/DebugLog.h"

namespace fuselo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// These are the names that a match setup takes. The configuration keys its modes differently,
// which is why the profile test below has a list of its own.
constexpr const char* MODES[] = {"arcade", "kill", "soccer", "greenZone", "blockHit"};

constexpr const char* SAMPLE = R"(<GameAI>
  <ai id="7" name="Bob">
    <control aiAnswerTime="120.9"/><model moveSpeed="1.7" allowBomb="3"/><view/>
    <actions name="2|1|2" defaultAction="1"/>
    <allowEatProps>SpeedProp,
        NoSuchProp, CarProp,</allowEatProps>
  </ai>
  <action id="1" name="StateIdle"/>
  <action id="2" name="StateBox" precentage="0.25" hasItem="yes" isDanger="false"/>
</GameAI>)";

// The id asked for is fixed at "7", so a document whose profile has another id stands for a
// missing profile.
S_AIControl* build(MatchFixture& match, const std::string& document) {
    return S_AIFactory::createAIController(&match.player(1), "7",
                                           XmlElement::parse(document, "sample.xml"));
}

TEST(Profile, SetsUpTheControllerTheRobotAndEachStateApart) {
    MatchFixture match;
    const S_AIControl* ai = build(match, SAMPLE);
    // The fraction is cut off, not rounded: 120.9 would otherwise give 121.
    EXPECT_EQ(ai->aiAnswerTime, 120);
    // SAMPLE gives no findRange, so this is the default.
    EXPECT_EQ(ai->findRange, 5);
    EXPECT_EQ(match.robot(1).model->velocity, 1.7);
    EXPECT_EQ(match.robot(1).allowBomb(), 3);
    // NoSuchProp and the empty entry after the last comma are dropped, and the order of the others
    // is kept.
    EXPECT_THAT(ai->aiAllowEatProp,
                ElementsAre(findItemClass("S_SpeedProp"), findItemClass("S_CarProp")));
    ASSERT_EQ(ai->stats.size(), 3U);
    // Entries 0 and 2 come from the same action but must not share an object, or one would
    // overwrite the other's progress.
    EXPECT_NE(ai->stats[0], ai->stats[2]);
    EXPECT_NE(ai->stats[1], ai->defaultState);
    // Action 1 has no precentage, so 0.8 is the default.
    EXPECT_EQ(ai->stats[1]->settings().precentage, 0.8);
    const StateSettings& box = ai->stats[2]->settings();
    EXPECT_EQ(box.precentage, 0.25);
    EXPECT_TRUE(box.hasItem);
    EXPECT_FALSE(box.isDanger);
}

TEST(Profile, AFaultIsNamedAndLeavesTheRobotWithoutAnAI) {
    // A row holds the text to find in SAMPLE, its replacement and a part of the expected message.
    // The "07" row shows that ids are compared as text, not as numbers.
    const std::array<const char*, 3> faults[] = {
        {"<view/>", "", "AI名字：Bob的view 节点为空！"},
        {"id=\"7\"", "id=\"07\"", "AI名字：的control 节点为空！"},
        {"2|1|2", "2|3", "sample.xml:4: No action has the id \"3\""},
        {"StateBox", "StateBoxes", "sample.xml:9: No state is named \"StateBoxes\""},
        {"precentage", "percentage", "no field named percentage"},
        {"<view/>", "<view hat=\"1\"/>", "no field named hat"},
        {"120.9", "slow", "aiAnswerTime must be a number"}};
    // One match serves the whole table, so a controller left behind by one fault would also spoil
    // the rows after it.
    MatchFixture match;
    for (const auto& [from, to, message] : faults) {
        const std::string document = replaceAll(SAMPLE, from, to);
        EXPECT_THAT([&] { build(match, document); },
                    testing::ThrowsMessage<Error>(HasSubstr(message)));
        EXPECT_EQ(match.robot(1).control, nullptr);
    }
}

TEST(Profile, ABadOneIsReportedAndTheMatchGoesOn) {
    MatchFixture match({.mode = "kill"});
    DebugLog log;
    // Unlike the factory, this call logs the error and does not throw.
    match.player(1).setAIProfile("nobody");
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("AI名字：的control 节点为空！")));
    match.kill(1);
    match.frames(200);
    EXPECT_FALSE(match.robot(1).isDead());
    // The revived robot has no AI to move it, so it must still stand on its starting cell.
    EXPECT_EQ(match.robot(1).view->cell(), match.player(1).robotPos);
}

TEST(Profile, EveryOneThatAModeNamesBuildsAndWalksFastEnough) {
    MatchFixture match;
    for (const char* mode :
         {"ArcadeMode", "KillMode", "SoccerMode", "GreenZoneMode", "BlockHitMode"}) {
        for (const char* difficulty : {"easy", "normal", "hard"}) {
            const auto ids =
                split(XmlManager::xml().child(mode).child("ai").child(difficulty).text(), '|');
            ASSERT_FALSE(ids.empty());
            for (const std::string& id : ids) {
                SCOPED_TRACE(id);
                S_AIControl* ai = S_AIFactory::createAIController(&match.player(1), id);
                const XmlElement& profile =
                    XmlManager::xml().child("GameAI").childWith("ai", "id", id);
                // Unknown names are dropped silently when a profile is built, so a misspelt prop
                // shows up as a lower count.
                EXPECT_EQ(ai->aiAllowEatProp.size(),
                          XmlManager::nameList(profile.child("allowEatProps").text()).size());
                EXPECT_GE(match.robot(1).model->moveSpeed(), 1.3);
                ai->dispose();
            }
        }
    }
}

TEST(Profile, HardRobotsBeatAPlayerWhoDoesNothingInEveryMode) {
    for (const char* mode : MODES) {
        MatchFixture match({.mode = mode, .difficulty = "hard", .enemies = 3, .ai = true});
        EXPECT_EQ(match.awaitResult(), GameResult::LEVEL_RESTART) << mode;
    }
}

bool leavesItsCorner(MatchFixture& match) {
    const auto isAway = [&] { return match.robot(0).view->cell() != match.player(0).robotPos; };
    return match.host.runUntil(isAway, 10);
}

TEST(Autoplay, FightsOnlyTheComputersRobotsAtTheHumansOwnSpeed) {
    for (const char* mode : MODES) {
        MatchFixture match({.mode = mode, .players = 2});
        const double speed = match.robot(0).speed();
        // The speed is read before this call because building a profile can set the robot's
        // velocity, as the first test shows.
        autoplay(match.game(), true);
        const auto* ai = dynamic_cast<S_AIControl*>(match.robot(1).control);
        ASSERT_NE(ai, nullptr) << mode;
        // With two players, robots 0 and 1 are the humans' and robot 2 is the computer's, so the
        // partner must be missing from the list.
        EXPECT_THAT(ai->enemies(), ElementsAre(&match.robot(2))) << mode;
        EXPECT_EQ(match.robot(0).speed(), speed) << mode;
    }
}

TEST(Autoplay, GoesOnThroughDeathsAndLevelsUntilTheKeysTakeOverAgain) {
    MatchFixture match({.mode = "kill", .bare = true});
    autoplay(match.game(), true);
    match.kill(0);
    ASSERT_TRUE(match.host.runUntil([&] { return !match.robot(0).isDead(); }));
    EXPECT_TRUE(leavesItsCorner(match));

    match.game().modeController->win();
    match.awaitResult();
    match.nextLevel();
    EXPECT_TRUE(leavesItsCorner(match));

    autoplay(match.game(), false);
    // Standing still for 80 frames shows that the AI has let go; the one step to the left then
    // shows that the keys work.
    match.place(0, {8, 7});
    match.frames(80);
    EXPECT_EQ(match.robot(0).view->cell(), (Cell{8, 7}));
    match.hold(Key::LEFT, 10);
    EXPECT_EQ(match.robot(0).view->cell(), (Cell{7, 7}));
}

}  // namespace
}  // namespace fuselo
