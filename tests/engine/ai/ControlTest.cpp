/*
 * Sets up bombs, boxes, walls and fire around a computer player and checks how it senses, decides
 * and walks. The perception tests arrange the map, call updateSense and compare the lists that it
 * fills. The tests of the state machine and of the answer time use a Spy, whose log shows which
 * state was called and in what order. The walk tests log the callbacks of an order while frames
 * pass.
 */
#include <gmock/gmock.h>

#include "Mind.h"

namespace fuselo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

TEST(Perception, SeesASquareAroundTheRobotButNotItsOwnCell) {
    Mind mind;
    mind.bomb(Mind::MIDDLE);
    mind.drop("S_PowProp", {10, 9});
    mind.drop("S_NumProp", {6, 9});
    mind.drop("S_PowProp", {13, 7});
    mind.ai->updateSense();
    // The view reaches four cells each way, and the robot's own cell is left out, which makes 80.
    // The bomb under the robot is therefore not listed. The expected cells in these tests fit a
    // robot at {8, 7}, so {13, 7} is one column too far. The S_NumProp at {6, 9} is near enough,
    // yet it is not expected in propArr either.
    EXPECT_EQ(mind.ai->freeArr.size(), 9U * 9 - 1);
    EXPECT_THAT(mind.ai->bombArr, IsEmpty());
    EXPECT_THAT(mind.ai->propArr, ElementsAre(Cell{10, 9}));
}

TEST(Perception, BoxesEndTheViewExceptWhereAnotherScanHasBeen) {
    Mind mind;
    mind.box({10, 7});
    mind.wall({6, 7});
    // A targeted box is left out of boxArr but still hides {8, 4} behind it.
    mind.box({8, 5})->targeted = true;
    mind.box({9, 8});
    mind.ai->updateSense();
    EXPECT_THAT(mind.ai->boxArr, ElementsAre(Cell{10, 7}, Cell{9, 8}));
    for (const Cell hidden : {Cell{11, 7}, Cell{5, 7}, Cell{8, 4}}) {
        EXPECT_THAT(mind.ai->freeArr, Not(Contains(hidden)));
    }
    // This cell lies right behind the box at {9, 8}, but another scan reaches it.
    EXPECT_THAT(mind.ai->freeArr, Contains(Cell{10, 8}));
}

TEST(Perception, PredictsBlastsAlongChainsAndMakesTheirRoadsDear) {
    Mind mind;
    mind.model().bombPow = 2;
    mind.bomb({10, 8});
    mind.frames(30);
    S_Bomb* second = mind.bomb({10, 10});
    mind.wall({9, 8});
    mind.map().setFire({6, 6}, true);
    mind.ai->updateSense();

    // The fire counts 1. The first bomb reaches two cells up, down and right, while the wall at
    // {9, 8} stops it on the left; the second reaches two cells each way. The second was laid 30
    // frames later but stands in the first one's blast, so it goes off with it and their cells
    // share the time 50. The cells of the bombs themselves are not in the table.
    const Perception::CellTable expected{{{6, 6}, 1},    {{10, 6}, 50},  {{10, 7}, 50},
                                         {{11, 8}, 50},  {{12, 8}, 50},  {{10, 9}, 50},
                                         {{8, 10}, 50},  {{9, 10}, 50},  {{11, 10}, 50},
                                         {{12, 10}, 50}, {{10, 11}, 50}, {{10, 12}, 50}};
    EXPECT_EQ(mind.ai->dangerMap, expected);
    EXPECT_EQ(second->possibleBlastTime, 50);
    EXPECT_EQ(mind.map().getNode({8, 10})->costMultiplier, 300);
    // The entry of this cell is 50, and it counts as dangerous only when that lies below the given
    // time.
    EXPECT_TRUE(mind.ai->isInDangerMap({10, 7}, 51));
    EXPECT_FALSE(mind.ai->isInDangerMap({10, 7}, 50));
    EXPECT_THAT(mind.ai->freeArr, Not(Contains(Cell{10, 7})));
    EXPECT_THAT(mind.ai->freeArr, Not(Contains(Cell{6, 6})));
}

TEST(Perception, ALongFuseIsSeenButNotYetFeared) {
    Mind mind;
    mind.make<S_DropBombs>(nullptr, Cell{10, 7});
    mind.ai->updateSense();
    EXPECT_EQ(mind.ai->bombArr.size(), 1U);
    EXPECT_THAT(mind.ai->dangerMap, IsEmpty());
}

TEST(Perception, TheModeSaysWhoIsAnEnemy) {
    for (const auto& [mode, enemies] : {std::pair{"arcade", 1U}, {"kill", 3U}}) {
        Mind mind("Idle", {.mode = mode});
        mind.ai->updateSense();
        EXPECT_EQ(mind.ai->otherRobotArr.size(), enemies);
        // The hero is an enemy in both modes, so this takes one off each count: 1 becomes 0 and 3
        // becomes 2.
        mind.hero().setState(RobotState::INVINCIBLE);
        mind.ai->updateSense();
        EXPECT_EQ(mind.ai->otherRobotArr.size(), enemies - 1);
    }
}

/// Writes what the machine does with it into a shared log.
struct Spy : S_AbstractState {
    Spy(S_AIControl* control, std::string tag, std::string& log)
        : S_AbstractState(control), tag(std::move(tag)), log(log) {}

    // In the log, a question mark means asked, a plus entered, a minus left, and the bare tag
    // updated.
    S_AbstractState* checkTransitions() override {
        log += tag + "? ";
        return claimIf(wants);
    }
    void enter() override { log += tag + "+ "; }
    void exit() override { log += tag + "- "; }
    void update() override { log += tag + " "; }

    std::string tag;
    std::string& log;
    bool wants = true;
};

TEST(StateMachine, RunsTheFirstWillingStateAndBreaksARutAtTheFifthRepeat) {
    Mind mind;
    std::string log;
    Spy a(mind.ai, "a", log);
    Spy b(mind.ai, "b", log);
    Spy rest(mind.ai, "rest", log);
    S_AIEngine machine;
    machine.addState(&a);
    machine.addState(&b);
    machine.setDefaultState(&rest);
    const auto think = [&] {
        log.clear();
        machine.update();
        return log;
    };

    // The default state is entered before any other is asked, and is left in the same update
    // because a is willing.
    EXPECT_EQ(think(), "rest+ a? rest- a+ a ");
    a.actionComplete = false;
    // While the action of the running state is incomplete, no state is asked.
    EXPECT_EQ(think(), "a ");
    a.actionComplete = true;
    EXPECT_EQ(think(), "a? a ");
    a.wants = false;
    EXPECT_EQ(think(), "a? b? a- b+ b ");
    // The update above was the first run of b, so these are the second to the fourth. On the fifth
    // b is still willing, but the default state is asked as well and takes over.
    for (int repeat = 2; repeat < 5; ++repeat) {
        EXPECT_EQ(think(), "a? b? b ");
    }
    EXPECT_EQ(think(), "a? b? rest? b- rest+ rest ");
}

TEST(Control, ThinksNoSoonerThanItsAnswerTimeAndNeverTwiceInARow) {
    for (const auto& [answerTime, thinks] : {std::pair{0, 20}, {200, 4}}) {
        Mind mind;
        std::string log;
        mind.ai->defaultState = mind.game().make<Spy>(mind.ai, "", log);
        // An action that never completes keeps the question marks out of the log.
        mind.ai->defaultState->actionComplete = false;
        mind.ai->initStates();
        mind.ai->aiAnswerTime = answerTime;
        mind.ai->start();
        mind.frames(40);
        // With an empty tag each update logs a single space, so the spaces count the thoughts. In
        // 40 frames an answer time of 0 gives 20, one in every two frames, and 200 gives 4, one in
        // every ten.
        EXPECT_EQ(log, "+ " + std::string(thinks, ' '));
    }
}

struct Walk : testing::Test, Object {
    bool order(Cell target) {
        return mind.ai->action->setAction(target, {this, [this] { log += "arrived"; }},
                                          {this, [this] { log += "."; }},
                                          {this, [this] { log += "cancelled"; }});
    }

    // Declared before mind, so it is destroyed after it; the callbacks given to mind write here.
    std::string log;
    Mind mind;
};

TEST_F(Walk, FollowsTheRoadAndStandsAtItsEnd) {
    mind.wall({9, 7});
    ASSERT_TRUE(order({10, 7}));
    mind.frames(80);
    // The wall forces a way round: five steps, where the same target takes three on a free road in
    // the last test.
    EXPECT_EQ(log, ".....arrived");
    // The cell {10, 7} times 30 gives the point 300, 210.
    EXPECT_LE(std::abs(mind.bot().view->xPos() - 300), 5);
    EXPECT_LE(std::abs(mind.bot().view->yPos() - 210), 5);
    EXPECT_THAT(mind.bot().model->movArr, IsEmpty());
}

TEST_F(Walk, ArrivesAtItsOwnCellOnTheNextFrame) {
    ASSERT_TRUE(order(Mind::MIDDLE));
    // Arrival must not be reported from inside setAction, even when there is nowhere to go.
    EXPECT_EQ(log, "");
    mind.frames(1);
    EXPECT_EQ(log, "arrived");
}

TEST_F(Walk, GivesUpAStepOnItsEleventhFrame) {
    order({10, 7});
    // Placed after the order, so the road already chosen leads into the wall.
    mind.wall({9, 7});
    mind.frames(1 + 11);
    EXPECT_EQ(log, "..");
    mind.frames(1);
    EXPECT_EQ(log, "..cancelled");
    EXPECT_THAT(mind.bot().model->movArr, IsEmpty());
}

TEST_F(Walk, ADangerousOrderChangesNothingButAnImpossibleOneEndsTheWalk) {
    mind.map().setFire({8, 9}, true);
    mind.ai->updateSense();
    order({10, 7});
    EXPECT_FALSE(order({8, 9}));
    mind.frames(40);
    // The refused order to the burning cell left the first walk running to its end.
    EXPECT_EQ(log, "...arrived");

    order({14, 7});
    mind.frames(2);
    EXPECT_FALSE(order({0, 0}));
    mind.frames(40);
    // The second refusal ends the walk after two more steps, and the cancel callback stays silent.
    EXPECT_EQ(log, "...arrived..");
    EXPECT_EQ(mind.botCell(), (Cell{10, 7}));
}

}  // namespace
}  // namespace fuselo
