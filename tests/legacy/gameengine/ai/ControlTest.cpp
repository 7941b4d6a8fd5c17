/*
 * Tests the controller of a computer robot: how it picks a state, how often it thinks, how it
 * walks, and how it is built from a profile. States and walks write single marks into one log, so
 * a test compares the exact order of events as a short string. Walks are ordered on a controller
 * that is wired but not started, which keeps its states from interfering. The remaining tests go
 * through the profiles in the game's XML.
 */
#include <set>

#include "foundation/robot/PickUp.h"
#include "foundation/utils/XmlManager.h"
#include "legacy/gameengine/ai/AIFactory.h"
#include "legacy/gameengine/ai/AIMatch.h"
#include "legacy/gameengine/ai/state/AbstractState.h"
#include "platform/core/Strings.h"
#include "support/DebugLog.h"

namespace fuselo::legacy {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Writes what is done to it into a log: +name entered, -name left, name updated.
struct LoggedState : AbstractState {
    // The log is held by reference and belongs to the fixture, so several states write into one
    // string in the order in which they act.
    LoggedState(AIControl* control, std::string label, std::string& log)
        : AbstractState(control), label(std::move(label)), log(log) {}

    // The test switches the state's wish to run on and off through wants.
    AbstractState* checkTransitions() override { return claimIf(wants); }
    void update() override { log += label; }

    void enter() override {
        log += "+" + label;
        AbstractState::enter();
    }

    void exit() override {
        log += "-" + label;
        AbstractState::exit();
    }

    std::string label;
    std::string& log;
    bool wants = false;
};

class EarlierAIControl : public AIMatch {
protected:
    /// Orders a walk whose reports go into `log`: s step, A arrival, C cancel.
    bool order(AIControl* control, Cell target) {
        // The handlers are bound to the controller, and the disposal test relies on their falling
        // silent together with it.
        const auto note = [&](char mark) { return Handler(control, [=, this] { log += mark; }); };
        return control->action->setAction(target, note('A'), note('s'), note('C'));
    }

    std::string log;
};

TEST_F(EarlierAIControl, RunsTheFirstStateThatWantsToAndBreaksRepeatsWithTheDefault) {
    startBare("arcade", {8, 7});
    auto* control = game->make<AIControl>(bot());
    auto* first = game->make<LoggedState>(control, "a", log);
    auto* second = game->make<LoggedState>(control, "b", log);
    // The order in this list is the order of precedence: a goes before b when both want to run.
    control->stats = {first, second};
    control->defaultStats = game->make<LoggedState>(control, "d", log);
    control->initStates();
    const auto decide = [&] {
        control->machine.update();
        // The log is handed over and emptied, so each result covers one decision only.
        return std::exchange(log, {});
    };

    second->wants = true;
    // The default is entered first, then b claims the turn: d is left, b entered and updated,
    // which reads +d, -d, +b, b.
    EXPECT_EQ(decide(), "+d-d+bb");
    EXPECT_EQ(decide(), "b");
    first->wants = true;
    // With an unfinished action b is neither replaced nor updated, although a now wants to run.
    second->actionComplete = false;
    EXPECT_EQ(decide(), "") << "a busy state is left alone";
    host.runSeconds(2.01);
    EXPECT_EQ(decide(), "-b+aa") << "until its guard ticks";
    // The default gets this turn although a still wants it, which keeps the robot from being stuck
    // in one choice.
    EXPECT_EQ(decide(), "-a+dd") << "the repeat of the other state still counts";
}

// The frame loop gives this controller a turn in every frame, as it is the only one.
TEST_F(EarlierAIControl, ThinksOncePerAnswerTime) {
    startBare("arcade", {8, 7});
    auto* control = game->make<AIControl>(bot());
    control->defaultStats = game->make<LoggedState>(control, "d", log);
    control->aiAnswerTime = 400;
    control->initStates();
    control->start();
    frames(1);
    EXPECT_EQ(log, "");
    frames(1);
    EXPECT_EQ(log, "+dd");
    // At 40 frames a second, 16 frames are just 400 ms. The next think falls into the two frames
    // after them.
    frames(16);
    EXPECT_EQ(log, "+dd") << "400 ms have not passed since the think";
    frames(2);
    // The default follows itself here, and it is left and entered again rather than merely
    // updated.
    EXPECT_EQ(log, "+dd-d+dd");
    control->stop();
    frames(40);
    EXPECT_EQ(log, "+dd-d+dd");
}

TEST_F(EarlierAIControl, WalksRoundAWallAndReportsEveryStep) {
    startBare("arcade", {8, 7});
    AIControl* control = wire();
    walls({{9, 7}});

    ASSERT_TRUE(order(control, {10, 7}));
    // The first s is reported while the order is being given. The way round {9, 7} takes four
    // straight steps, which bring four more before the arrival.
    EXPECT_EQ(log, "s");
    frames(60);
    EXPECT_EQ(log, "sssssA");
    EXPECT_EQ(botCell(), (Cell{10, 7}));
    EXPECT_FALSE(control->action->nextStep);
    EXPECT_TRUE(bot()->model->movArr.empty());
}

TEST_F(EarlierAIControl, AnOrderWithoutARoadEndsTheWalkButOneToItsOwnCellDoesNot) {
    startBare("arcade", {8, 7});
    AIControl* control = wire();
    walls({{3, 3}});

    order(control, {10, 7});
    // The bot already stands in {8, 7}. The order is accepted and its arrival reported, but the
    // walk to {10, 7} goes on, as the cell checked below confirms.
    EXPECT_TRUE(order(control, {8, 7}));
    frames(40);
    EXPECT_EQ(log, "ssAsA");

    order(control, {14, 7});
    // {3, 3} is walled, so no road leads there. The walk to {14, 7} ends after its first s,
    // without a cancel being reported, and the bot stays in {10, 7}.
    EXPECT_FALSE(order(control, {3, 3}));
    frames(40);
    EXPECT_EQ(log, "ssAsAs");
    EXPECT_EQ(botCell(), (Cell{10, 7}));
}

TEST_F(EarlierAIControl, AStepIsGivenUpInItsEleventhFrame) {
    startBare("arcade", {8, 7});
    AIControl* control = wire();
    order(control, {10, 7});
    // The wall goes up after the road was planned, so the step into {9, 7} can never be completed
    // and has to be given up.
    walls({{9, 7}});
    frames(11);
    EXPECT_EQ(log, "ss");
    frames(1);
    EXPECT_EQ(log, "ssC");
    EXPECT_TRUE(bot()->model->movArr.empty());
}

TEST_F(EarlierAIControl, NothingIsReportedOrLeftPendingAfterDisposal) {
    startBare("arcade", {8, 7});
    const int before = pendingCalls();
    AIControl* control = wire();
    order(control, {10, 7});
    order(control, {8, 7});
    // At this point a walk is under way and the arrival in the bot's own cell is still due.
    // Neither may add to the single s in the log.
    control->dispose();
    EXPECT_EQ(pendingCalls(), before);
    EXPECT_FALSE(order(control, {12, 7}));
    frames(40);
    EXPECT_EQ(log, "s");
    EXPECT_EQ(botCell(), (Cell{8, 7}));

    // At every moment of walking up to a crate, bombing it and running.
    for (int frameCount = 1; frameCount < 45; frameCount += 4) {
        place(bot(), {8, 7});
        // A bomb from the round before must not count against the bot, and the crate is put back
        // if it was blown up, so that each round starts alike.
        bot()->setBombNum(0);
        if (!game->map->getBox({10, 7})) {
            crate({10, 7});
        }
        control = think("Box");
        frames(frameCount);
        // After a single frame the controller has not thought yet, so nothing needs to be pending.
        ASSERT_TRUE(frameCount == 1 || pendingCalls() > before);
        control->dispose();
        ASSERT_EQ(pendingCalls(), before) << frameCount;
        // The bot is set down elsewhere and given 130 frames. If anything of the old controller
        // were still at work, it would walk away from this cell.
        place(bot(), {3, 10});
        frames(130);
        ASSERT_EQ(botCell(), (Cell{3, 10})) << frameCount;
    }
}

/// The profiles that a mode gives this engine's computer players.
std::vector<std::string> profilesOf(const char* mode, const char* difficulty) {
    const XmlElement& node = XmlManager::xml().child(mode);
    // A mode without a list of its own for this engine falls back on the common one.
    const XmlElement& lists = node.child("earlierAi") ? node.child("earlierAi") : node.child("ai");
    return split(lists.child(difficulty).text(), '|');
}

TEST_F(EarlierAIControl, BuildsEveryProfileThatAModeNames) {
    start();
    int built = 0;
    for (const char* mode :
         {"ArcadeMode", "KillMode", "GreenZoneMode", "BlockHitMode", "SoccerMode", "PacManMode"}) {
        for (const char* difficulty : {"easy", "normal", "hard"}) {
            for (const std::string& id : profilesOf(mode, difficulty)) {
                const AIControl* control = AIFactory::createAIController(game->aiPlayers[0], id);
                EXPECT_FALSE(control->stats.empty()) << id;
                ++built;
            }
        }
    }
    // Six modes with three difficulties make 18 lists, so this asks for at least one profile per
    // list on average.
    EXPECT_GE(built, 18);
    EXPECT_EQ(bot()->model->moveSpeed(), 1.7) << "the last profile is this engine's own";
}

// A walk without a cancel callback that gives up a step stands until its state's guard ticks. The
// slowest profiles take more than ten frames for every step.
TEST_F(EarlierAIControl, EveryProfileOfAModeWalksALongRoadToItsEnd) {
    for (const char* mode :
         {"ArcadeMode", "KillMode", "GreenZoneMode", "BlockHitMode", "SoccerMode", "PacManMode"}) {
        for (const char* difficulty : {"easy", "normal", "hard"}) {
            for (const std::string& id : profilesOf(mode, difficulty)) {
                SCOPED_TRACE(id);
                startBare("arcade", {2, 7});
                AIPlayer* owner = game->aiPlayers[0];
                owner->fsmAIController = AIFactory::createAIController(owner, id);
                auto* control = static_cast<AIControl*>(owner->fsmAIController);
                // The wall turns the ten columns to {12, 7} into twelve steps, so 200 frames leave
                // about 16 for each.
                walls({{5, 7}});
                log.clear();
                ASSERT_TRUE(order(control, {12, 7}));
                frames(200);
                EXPECT_EQ(log.back(), 'A') << log;
                EXPECT_EQ(botCell(), (Cell{12, 7}));
            }
        }
    }
}

// Both engines keep their profiles in one section, where the first of two like ids hides the other.
TEST_F(EarlierAIControl, NoTwoProfilesOrActionsShareAnId) {
    std::set<std::string> ids;
    // Profiles and actions are siblings in this section, as in the text that wire() builds, so one
    // set covers both.
    for (const XmlElement& entry : XmlManager::xml().child("GameAI").children) {
        EXPECT_TRUE(ids.insert(entry.attribute("id")).second) << entry.attribute("id");
    }
}

TEST_F(EarlierAIControl, ABadProfileIsReportedAndLeavesTheRobotStanding) {
    start("water");
    // The log has to exist before the seat is taken, because the report is made while the player
    // is being built. startBare() is no use here, as it expects the seated player to have a
    // controller.
    DebugLog debug;
    EXPECT_EQ(seat(1, {15, 1}, "none")->fsmAIController, nullptr);
    EXPECT_THAT(debug.lines, Contains(HasSubstr("AI名字：的control 节点为空！")));
    frames(40);
    EXPECT_EQ(botCell(), (Cell{15, 1}));
}

TEST_F(EarlierAIControl, FindsPickUpsByTheirExactNames) {
    for (const char* name : {"SpeedProp", "CoinProp", "S_SpeedProp"}) {
        ASSERT_TRUE(AIFactory::getClassByName(name)) << name;
        EXPECT_EQ(AIFactory::getClassByName(name)->name, name);
    }
    // The lookup does not strip spaces, so a name with a leading one is unknown.
    for (const char* name : {"FrogProp", "TreasureProp", "Bomb", " SpeedProp"}) {
        EXPECT_FALSE(AIFactory::getClassByName(name)) << name;
    }
}

}  // namespace
}  // namespace fuselo::legacy
