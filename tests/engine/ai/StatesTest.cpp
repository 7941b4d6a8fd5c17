/*
 * Drives the states of the bot in Mind, mostly one at a time, and checks when a state claims its
 * turn, what it aims at and when it sets actionComplete. A typical test arranges the arena, calls
 * claims() or act(), runs frames and looks at the outcome. The bot does not think by itself unless
 * start() is called, so a test that changes the arena midway may have to call updateSense() and
 * update() again. Where no claim is wanted, enter() is called directly before the step or shot
 * under test.
 */
#include <gmock/gmock.h>

#include "Mind.h"
#include "engine/gameEngine/ai/state/AttackStates.h"
#include "engine/gameEngine/ai/state/S_StateKick.h"
#include "engine/gameEngine/robot/S_AIRobot.h"
#include "engine/maps/platform/S_Flag.h"

namespace fuselo {
namespace {

// The count weighs against the bot's allowance: with 1 already out, the attack test below sees the
// claim refused.
int bombsOf(const Mind& mind) {
    return mind.bot().model->bombNum;
}

TEST(Evade, WaitsForTheLastSixtyFramesAndThenGetsAway) {
    Mind mind("Evade");
    mind.bomb({9, 7});
    // Frame 20 is too early and frame 21 is not, which pins the boundary to a single frame. The
    // Idle danger test relies on the same count.
    mind.frames(20);
    EXPECT_FALSE(mind.claims());
    mind.frames(1);
    EXPECT_TRUE(mind.act());
    mind.frames(100);
    EXPECT_FALSE(mind.isDead(1));
}

TEST(Escape, SeeksRefugeMoreThanFourStepsFromAnInvincibleRobot) {
    // The refuge depends on the seed, so several are tried.
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        Mind mind("Escape", {.seed = seed});
        mind.place(0, {8, 8});
        // The hero is beside the bot, but in its normal state it is nothing to run from.
        EXPECT_FALSE(mind.claims());
        mind.hero().setState(RobotState::INVINCIBLE);
        ASSERT_TRUE(mind.act());
        // It is the end of the road that must be more than four steps from the hero; cells on the
        // way may be nearer.
        EXPECT_GT(stepsBetween(mind.ai->action->stepArray().back(), {8, 8}), 4);

        mind.hero().setState(RobotState::NORMAL);
        mind.frames(2);
        EXPECT_TRUE(mind.listed().actionComplete);
    }
}

TEST(Escape, GivesUpItsClaimWhenAnInvincibleRobotStandsOnTheRoadAhead) {
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        Mind mind("Escape", {.seed = seed});
        mind.place(0, {8, 8});
        mind.hero().setState(RobotState::INVINCIBLE);
        ASSERT_TRUE(mind.act());
        const std::vector<Cell> road = mind.ai->action->stepArray();
        // A road that already crosses the hero's cell would end the escape too early for the check
        // below to mean anything, so that seed is skipped.
        if (std::ranges::count(road, Cell{8, 8}) > 0) {
            continue;
        }
        mind.frames(12);
        EXPECT_FALSE(mind.listed().actionComplete) << "seed " << seed;

        // The hero now blocks the end of a road that was clear for the first 12 frames.
        mind.place(0, road.back());
        mind.frames(12);
        EXPECT_TRUE(mind.listed().actionComplete) << "seed " << seed;
        // Reaching the end would complete the action too, so this shows that the bot gave up and
        // did not simply arrive.
        EXPECT_NE(mind.botCell(), road.back()) << "seed " << seed;
    }
}

TEST(Idle, APauseHoldsTheWaitButNotTheActionTimer) {
    Mind mind;
    mind.act();
    mind.game().gamePause();
    // The match stands still while the host's time runs on. The action ends between 1.9 and 2.1
    // seconds, so a timer that ignores the pause must have ended it.
    mind.host.runSeconds(1.9);
    EXPECT_FALSE(mind.listed().actionComplete);
    mind.host.runSeconds(0.2);
    EXPECT_TRUE(mind.listed().actionComplete);
}

TEST(Idle, DangerEndsTheWait) {
    Mind mind;
    mind.bomb({9, 7});
    // After 15 frames the bomb does not count as a danger yet; with the 6 below it reaches 21,
    // where Evade also begins to react.
    mind.frames(15);
    mind.act();
    EXPECT_FALSE(mind.listed().actionComplete);
    mind.frames(6);
    // The bot is not started, so the new danger reaches the state through these two calls, senses
    // first.
    mind.ai->updateSense();
    mind.listed().update();
    EXPECT_TRUE(mind.listed().actionComplete);
}

TEST(GetItem, FetchesAListedPropButShiesFromFireOnTheWay) {
    Mind mind("GetItem");
    mind.drop("S_PowProp", {12, 7});
    ASSERT_TRUE(mind.act());
    mind.map().setFire({11, 7}, true);
    // The walk has already begun, so the senses must be refreshed for the bot to notice the fire.
    mind.ai->updateSense();
    mind.frames(40);
    // From (8,7) the bot makes one step and stops two cells short of the fire at (11,7).
    EXPECT_EQ(mind.botCell(), (Cell{9, 7}));
    EXPECT_TRUE(mind.listed().actionComplete);

    ASSERT_TRUE(mind.act());
    mind.framesUntil([&] { return mind.bot().bombPow() == 2; });
}

TEST(Box, BombsABoxAndSurvives) {
    Mind mind("Box");
    S_Box* box = mind.box({11, 7});
    ASSERT_TRUE(mind.act());
    EXPECT_TRUE(box->targeted);
    mind.framesUntil([&] { return !mind.map().getBox({11, 7}); });
    // The box being gone is not enough: the bot must also outlive the blast that removed it.
    mind.frames(30);
    EXPECT_FALSE(mind.isDead(1));
}

TEST(Box, LaysNoBombInADeadEndButUsesAHammerThere) {
    // The flag is the expected answer to both questions below: whether the state claims, and
    // whether the box is gone afterwards.
    for (const auto& [mode, claims] : {std::pair{"arcade", false}, {"kill", true}}) {
        Mind mind("Box", {.mode = mode});
        mind.box({9, 7});
        // With the box at (9,7), these walls close the bot in on four sides, so it could not walk
        // away from a bomb of its own.
        for (const Cell cell : {Cell{7, 7}, Cell{8, 6}, Cell{8, 8}}) {
            mind.wall(cell);
        }
        EXPECT_EQ(mind.act(), claims);
        mind.frames(60);
        EXPECT_EQ(mind.map().getBox({9, 7}) == nullptr, claims);
    }
}

TEST(Box, MarksItsOwnBoxWhenAnEnemyDrawsTheAimAway) {
    Mind mind("Box");
    S_Box* box = mind.box({11, 7});
    mind.place(0, {7, 7});
    ASSERT_TRUE(mind.act());
    // The aim has moved to the hero, yet the mark stays on the box. Cancelling must therefore
    // remember the box itself and not look it up through aimBox.
    EXPECT_EQ(mind.listed().aimBox, (Cell{7, 7}));
    EXPECT_TRUE(box->targeted);
    mind.listed().onCancel();
    EXPECT_FALSE(box->targeted);

    // The box can vanish while the state still has it marked; cancelling must then still end the
    // action.
    box->dispose();
    mind.map().deleBox({11, 7});
    mind.listed().onCancel();
    EXPECT_TRUE(mind.listed().actionComplete);
}

TEST(Attack, ChoosesItsPositionByTheWeapon) {
    // The bot is at (8,7), the hero at (14,7) and the wall at (11,7). A PowProp is no weapon, so
    // the bomb goes two cells from the hero, which fits a bombPow of 2. The hammer needs the next
    // cell, the flamer stops at two cells, and the last weapon works from where the bot stands,
    // past the wall.
    const std::pair<const char*, Cell> cases[] = {{"S_PowProp", Cell{12, 7}},
                                                  {"S_HammerProp", Cell{13, 7}},
                                                  {"S_FlamerProp", Cell{12, 7}},
                                                  {"S_TerminalHammerProp", Cell{8, 7}}};
    for (const auto& [prop, position] : cases) {
        Mind mind("Attack");
        mind.give(prop, 1);
        mind.place(0, {14, 7});
        mind.wall({11, 7});
        EXPECT_TRUE(mind.claims()) << prop;
        EXPECT_EQ(mind.listed().targetedPosition, position) << prop;
    }
    // In soccer even an enemy on the next cell is no target for this state.
    Mind gloved("Attack", {.mode = "soccer"});
    gloved.place(0, {9, 7});
    EXPECT_FALSE(gloved.claims());
}

TEST(Attack, LeavesAloneAnEnemyBesideABombAndNeedsABombToSpare) {
    Mind mind("Attack");
    mind.place(0, {11, 7});
    EXPECT_TRUE(mind.claims());
    mind.bot().model->bombNum = 1;
    EXPECT_FALSE(mind.claims());
    // The allowance is given back first, so that the refusal below is due to the bomb beside the
    // enemy alone.
    mind.bot().model->bombNum = 0;
    mind.bomb({12, 7});
    EXPECT_FALSE(mind.claims());
}

TEST(Attack, KillsWithAWeaponButSparesACellThatWasLeft) {
    for (const bool stays : {true, false}) {
        Mind mind("Attack");
        mind.give("S_HammerProp", 1);
        mind.place(0, {8, 4});
        ASSERT_TRUE(mind.act());
        if (!stays) {
            // The hero leaves after the aim was chosen, so the blow must be dropped and the
            // weapon's use count stay at 0.
            mind.place(0, {1, 1});
        }
        mind.frames(60);
        EXPECT_EQ(mind.isDead(0), stays);
        EXPECT_EQ(mind.bot().weaponObj()->currentUseNum(), stays ? 1 : 0);
    }
}

TEST(StepAttack, ABombUnderTheRobotShieldsOnlyEnemiesBelowAndToTheRight) {
    for (const Direction side : FOUR_DIRECTIONS) {
        Mind mind("Free");
        mind.give("S_FlamerProp", 1);
        mind.place(0, Mind::MIDDLE + getStep(side) * 3);
        mind.bomb(Mind::MIDDLE);
        mind.listed().enter();
        mind.listed().onStep();
        // With the hero at (8,4) or (5,7) there is an aim; at (8,10) or (11,7) the bomb under the
        // bot suppresses it.
        EXPECT_EQ(mind.listed().aimBox.has_value(),
                  side == Direction::UP || side == Direction::LEFT);
    }
}

TEST(StepAttack, LightningIsAimedAlongTheRobotsOwnLines) {
    Mind mind("Free");
    mind.give("S_LighteningProp", 1);
    mind.place(0, {12, 1});
    mind.listed().enter();
    mind.listed().onStep();
    // This is where the bot's column, 8, meets the hero's row, 1.
    EXPECT_EQ(mind.listed().aimBox, (Cell{8, 1}));
}

TEST(AttackState, LeavingCancelsTheLastShotAndDisposalAllOfThem) {
    for (const bool disposes : {false, true}) {
        Mind mind("Free");
        mind.give("S_HammerProp", 1);
        mind.place(0, {9, 7});
        auto& state = mind.listed<S_AbstractAttackState>();
        state.enter();
        // The second call does not cancel the first, so two shots are pending at once.
        state.turnAndHit({9, 7});
        state.turnAndHit({9, 7});
        // Other tweens may be running, so the difference is compared and not the total.
        const int pending = tweens().activeCount();
        disposes ? mind.ai->dispose() : state.exit();
        EXPECT_EQ(pending - tweens().activeCount(), disposes ? 2 : 1);
    }
}

TEST(AttackState, AnArrivalThatWasReplacedIsNotHeardAfterDisposal) {
    Mind mind("Free");
    auto& state = mind.listed<S_AbstractAttackState>();
    bool heard = false;
    // The target is the bot's own cell, so the arrival is due at once. It must stay unheard after
    // being replaced and after the disposal.
    mind.ai->action->setAction(Mind::MIDDLE, {&state, [&] { heard = true; }}, nullptr, nullptr);
    mind.ai->action->setAction({12, 7}, nullptr, nullptr, nullptr);
    mind.ai->dispose();
    mind.frames(20);
    EXPECT_FALSE(heard);
    EXPECT_EQ(mind.botCell(), Mind::MIDDLE);
}

TEST(Follow, HuntsOnlyWithinWatchedAreasAndGivesUpOnAnInvincibleRobot) {
    Mind mind("Follow");
    auto& watched = dynamic_cast<S_AIRobot&>(mind.bot()).areasManager;
    mind.place(0, {3, 4});
    EXPECT_FALSE(mind.claims());
    // The hero's cell (3,4) lies in Area_A but not in Area_D, so watching the wrong area is as
    // good as watching none.
    watched = {{"Area_D"}};
    EXPECT_FALSE(mind.claims());
    watched = {{"Area_A"}};
    ASSERT_TRUE(mind.act());
    mind.frames(12);
    EXPECT_FALSE(mind.listed().actionComplete);
    mind.hero().setState(RobotState::INVINCIBLE);
    mind.frames(10);
    EXPECT_TRUE(mind.listed().actionComplete);
    // The hunt ended without a bomb being laid.
    EXPECT_EQ(bombsOf(mind), 0);
}

TEST(Flag, IsWalkedToDefendedAndCaptured) {
    Mind mind("Defence|Flag", {.mode = "greenZone"});
    const Cell flag = mind.game().flags.at(0)->gridCell();
    mind.place(1, flag + Cell{1, 1});
    mind.ai->start();
    // Defence is listed first, so index 0 is the state that takes over once Flag has brought the
    // bot to the flag.
    mind.framesUntil([&] { return mind.ai->currentState() == &mind.listed(0); });
    EXPECT_EQ(mind.botCell(), flag);

    // The intruder beside the flag has to die before the capture is awaited.
    mind.place(3, flag + Cell{0, -1});
    mind.framesUntil([&] { return mind.isDead(3); }, 60);
    mind.framesUntil([&] { return mind.player(1).modePoint() == 1; }, 130);
}

TEST(Kick, SendsAFreshBombTowardsARobot) {
    Mind mind("Kick", {.mode = "soccer"});
    mind.place(0, {10, 1});
    S_Bomb* bomb = mind.make<S_DropBombs>(nullptr, Cell{10, 7});
    ASSERT_TRUE(mind.act());
    mind.framesUntil([&] { return bomb->flyingDirection == Direction::UP; }, 70);
    // To send the bomb from (10,7) up towards the hero at (10,1), the bot must walk round it and
    // kick from below.
    EXPECT_EQ(mind.botCell(), (Cell{10, 8}));
}

TEST(Kick, LeavesAnOldBombAloneUnlessItBarsTheOnlyWayOut) {
    Mind mind("Kick");
    mind.place(0, {9, 1});
    mind.bomb({9, 7});
    // The state claims a fresh bomb even without a weapon, then ends at once.
    EXPECT_TRUE(mind.act());
    EXPECT_TRUE(mind.listed().actionComplete) << "arcade has no weapon to kick with";
    mind.frames(30);
    EXPECT_FALSE(mind.claims());

    // The old bomb at (9,7) now fills the last open side, so a kick from the bot's own cell to the
    // right becomes the answer.
    for (const Cell cell : {Cell{7, 7}, Cell{8, 6}, Cell{8, 8}}) {
        mind.wall(cell);
    }
    EXPECT_EQ(mind.listed<S_StateKick>().getTargetPos({}), (Kick{Mind::MIDDLE, Direction::RIGHT}));
}

}  // namespace
}  // namespace fuselo
