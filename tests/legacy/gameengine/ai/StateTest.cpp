/*
 * Stages small matches and checks how the computer players' states choose goals, walk, attack and
 * give up. A test sets out walls, crates, bombs and robots, then either drives one state by hand
 * through checkTransitions(), update() and onStep(), or lets a thinking controller run and watches
 * the board. For a hand-driven state the order matters: only() takes in the board as it is at that
 * moment, so a test that changes the board later may have to refresh the perceptions itself. A
 * state reports the end of its action, finished or called off, through actionComplete, which the
 * tests also set by hand to stage a situation.
 */
#include "legacy/bombs/Bomb.h"
#include "legacy/gameengine/ai/AIFactory.h"
#include "legacy/gameengine/ai/AIMatch.h"
#include "legacy/gameengine/ai/state/AttackStates.h"
#include "legacy/gameengine/ai/state/StateEscape.h"
#include "legacy/gameengine/ai/state/StateFollow.h"
#include "legacy/gameengine/ai/state/StateKick.h"
#include "legacy/gameengine/gameMode/IGameMode.h"
#include "legacy/items/ItemClass.h"
#include "legacy/items/weapons/AbstractWeapon.h"
#include "legacy/maps/platform/Flag.h"
#include "legacy/maps/platform/Hazards.h"

namespace fuselo::legacy {
namespace {

class EarlierAIStates : public AIMatch {
protected:
    /// The one listed state of a controller that does not think by itself.
    template <class State = AbstractState>
    State* only(std::string_view name) {
        // The controller is kept in the fixture so that a test can refresh its perceptions or read
        // its action later. A second call replaces it.
        control = wire(name);
        // Nobody else thinks for this controller, so its first look at the board has to be taken
        // here.
        control->updatePerceptions();
        // The name must stand for a state of the type asked for. A mismatch gives null, which the
        // tests do not check for.
        return dynamic_cast<State*>(control->stats.at(0));
    }

    // False means that the time ran out before the bot stood on the cell.
    bool reaches(Cell cell, double seconds = 4) {
        return host.runUntil([&] { return botCell() == cell; }, seconds);
    }

    // Takes the robot itself, so that a test can hold on to the one that was in danger instead of
    // asking bot() again afterwards.
    static bool isDead(const AbstractRobot* robot) {
        return robot->model->state == RobotState::DEAD;
    }

    // Null until only() has run. A test that uses think() alone must not touch it.
    AIControl* control = nullptr;
};

// From {2,2} the first four candidates drop out as crocodile, lava, wall and own paint. Of the two
// left, {14,8} is 18 steps away and {15,13} is 24, so the nearer one wins although both are far.
TEST_F(EarlierAIStates, AGoalIsNeverAHazardOrOwnPaintAndMayBeFarAsALastResort) {
    startBare("painting", {2, 2});
    AbstractState* state = only("Free");
    make<Crocodile>(Cell{3, 2});
    make<LavaOrgan>(Cell{2, 3});
    walls({{4, 4}});
    game->map->getGrid({1, 2}).paint(bot()->player);

    std::vector<Cell> cells{{3, 2}, {2, 3}, {4, 4}, {1, 2}, {15, 13}, {14, 8}};
    EXPECT_EQ(state->getBestPosition(cells), (Cell{14, 8}));
    // The search uses up the caller's list, which is why it is filled again for the next call.
    EXPECT_TRUE(cells.empty());

    // The painted cell that was refused above is accepted once own paint is allowed.
    cells = {{1, 2}};
    EXPECT_EQ(state->getBestPosition(cells, 100, AbstractState::OwnPaint::Allowed), (Cell{1, 2}));
}

// The bot stands beside a bomb with 75 frames to go and may leave its cell only when 40 or fewer
// remain. The 60 frames after that reach past the blast.
TEST_F(EarlierAIStates, EvadingBeginsASecondBeforeTheBlastAndOutrunsIt) {
    startBare("arcade", {8, 7});
    const Bomb* threat = bomb({7, 7}, 75, 2);
    think("Evade");
    ASSERT_TRUE(host.runUntil([&] { return bot()->view->position() != cornerOf({8, 7}); }, 2));
    EXPECT_LE(threat->leavingsTime(), 40);
    const AbstractRobot* runner = bot();
    frames(60);
    EXPECT_TRUE(threat->isBlast());
    EXPECT_FALSE(isDead(runner));
}

// The pause must still last after 18 frames and be over after 22, which brackets half a second.
TEST_F(EarlierAIStates, IdlingLastsHalfASecondAndDoesNotBeginInDanger) {
    startBare("arcade", {8, 7});
    AbstractState* idle = only("Idle");
    idle->update();
    frames(18);
    EXPECT_FALSE(idle->actionComplete);
    frames(4);
    EXPECT_TRUE(idle->actionComplete);

    // With a bomb on the next cell, update() must not open a new pause, so the action stays
    // complete.
    bomb({7, 7}, 40);
    idle->update();
    EXPECT_TRUE(idle->actionComplete);
}

// The walk runs along row 7 from column 4 to 10. The bomb at {8,5} threatens that row at {8,7},
// and the bot has to stop at {6,7}, short of the line.
TEST_F(EarlierAIStates, AWalkIsBrokenOffBeforeABlastLine) {
    startBare("arcade", {4, 7});
    AbstractState* wander = only("Free");
    wander->targetedPosition = Cell{10, 7};
    wander->update();
    bomb({8, 5}, 30, 2);
    // The bomb came after the walk had begun, so the controller has to be shown it.
    control->updatePerceptions();
    ASSERT_TRUE(host.runUntil([&] { return wander->actionComplete; }, 1));
    // A few more frames prove that the bot has stopped and is not just passing through.
    frames(5);
    EXPECT_EQ(botCell(), (Cell{6, 7}));
}

TEST_F(EarlierAIStates, AnEscapeKeepsFiveStepsFromAnInvincibleRobotAndEndsWithItsInvincibility) {
    startBare("arcade", {8, 7});
    auto* escape = only<StateEscape>("Escape");
    EXPECT_FALSE(escape->checkTransitions());

    place(human(), {7, 7});
    human()->model->state = RobotState::INVINCIBLE;
    // The goal may differ from draw to draw, so one good draw would prove little. More than four
    // steps means at least the five that are promised.
    for (int draw = 0; draw < 30; ++draw) {
        // The previous draw has left a walk under way. Marking it complete lets the state choose
        // again.
        escape->actionComplete = true;
        ASSERT_TRUE(escape->checkTransitions());
        escape->update();
        ASSERT_GT(stepsBetween(control->action->endG(), {7, 7}), 4);
    }

    // The invincible robot stands on the left and the walls close the column above and below, so
    // right is the one way left. The next two walls close that as well.
    walls({{8, 6}, {8, 5}, {8, 8}, {8, 9}});
    EXPECT_EQ(escape->walkDirectCheck(), Direction::RIGHT);
    walls({{9, 7}, {10, 7}});
    EXPECT_EQ(escape->walkDirectCheck(), Direction::NONE);

    EXPECT_FALSE(escape->actionComplete);
    human()->model->state = RobotState::NORMAL;
    // The walk of the last draw is still on. The next step notices that the danger is over and
    // ends it.
    escape->onStep();
    EXPECT_TRUE(escape->actionComplete);
}

// The item lies two cells from the bot, and 60 frames are enough to fetch it. An empty cell at the
// end is compared with the expected result, so a pick-up wrongly taken fails just like one wrongly
// left.
TEST_F(EarlierAIStates, FetchesAllowedPickUpsAndCoinsOnlyInBlockHit) {
    for (const auto& [mode, item, isFetched] : {std::tuple{"arcade", "NumProp", true},
                                                {"arcade", "PowProp", false},
                                                {"arcade", "FlamerProp", false},
                                                {"arcade", "CoinProp", false},
                                                {"blockHit", "CoinProp", true}}) {
        startBare(mode, {8, 7});
        makeItem(game.get(), item, {10, 8});
        think("GetItem");
        frames(60);
        EXPECT_EQ(game->map->getProp({10, 8}) == nullptr, isFetched) << mode << ' ' << item;
    }
}

TEST_F(EarlierAIStates, BombsACrateAndSurvivesButNotWithoutAWayOut) {
    startBare("arcade", {8, 7});
    crate({11, 7});
    think("Evade|Box");
    // {10,7} is the cell next to the crate on the bot's side.
    ASSERT_TRUE(host.runUntil([&] { return holdsBomb({10, 7}); }, 2));
    frames(11);
    EXPECT_EQ(botCell(), (Cell{10, 7})) << "it waits before it runs";
    const AbstractRobot* bomber = bot();
    frames(120);
    EXPECT_FALSE(game->map->getBox({11, 7}));
    EXPECT_FALSE(isDead(bomber));

    // The walls leave a dead end of two cells, {5,10} and {4,10}. A bomb laid against the crate
    // would have both in its line, so the state must not even begin.
    place(bot(), {5, 10});
    walls({{5, 9}, {5, 11}, {4, 9}, {4, 11}, {3, 10}});
    crate({6, 10});
    EXPECT_FALSE(only("Box")->checkTransitions());
}

// Neither state restarts the guard for its walk. A walk that its first step calls off must still be
// ended by the guard, even one that an earlier attack has stopped.
TEST_F(EarlierAIStates, ABoxOrFollowWalkCancelledAtItsFirstStepEndsWithinTheGuardsTime) {
    for (const char* name : {"Box", "Follow"}) {
        SCOPED_TRACE(name);
        startBare("arcade", {8, 4});
        crate({13, 4});
        place(human(), {13, 4});
        auto* state = only<AbstractAttackState>(name);
        state->enter();

        // A strike in passing (here with no bomb left to lay) stops the guard until the flight,
        // and giving up at the same step calls the flight off.
        bot()->setBombNum(bot()->allowBomb());
        state->attack();
        state->onCancel();
        // The bot gets its bombs back, or the state would have no reason to start the walk that is
        // tested.
        bot()->setBombNum(0);

        // The only way out leads into a blast line.
        walls({{8, 3}, {7, 4}, {8, 5}});
        // The open neighbour is {9,4}, in the column of this bomb.
        bomb({9, 6}, 25, 2);
        ASSERT_EQ(state->checkTransitions(), state);
        state->update();
        // Calling off the first step does not complete the action by itself. That is left to the
        // guard, within the 2.2 seconds allowed below.
        EXPECT_FALSE(state->actionComplete);
        EXPECT_TRUE(host.runUntil([&] { return state->actionComplete; }, 2.2));
        EXPECT_EQ(botCell(), (Cell{8, 4}));
    }
}

// The bot at {3,7} can hit {8,7} from {6,7} after three steps, while {12,7} would take a longer
// walk. The search returns the cell to stand on and leaves the target in aimBox. {3,9} needs no
// walk at all.
TEST_F(EarlierAIStates, ChoosesTheCheapestAttackCellAndPassesOverAMinedTarget) {
    startBare("arcade", {3, 7});
    bot()->setBombPow(1);
    auto* attack = only<StateAttack>("Attack");
    attack->updateWeapons();

    EXPECT_EQ(attack->searchAttackPosition({{12, 7}, {8, 7}}), (Cell{6, 7}));
    EXPECT_EQ(attack->aimBox, (Cell{8, 7}));
    EXPECT_EQ(attack->searchAttackPosition({{3, 9}, {4, 7}}), (Cell{3, 7}));
    EXPECT_EQ(attack->aimBox, (Cell{3, 9}));
    // A bomb beside the target makes it not worth another. The search then finds nothing and
    // clears the aim left from the call before.
    bomb({8, 8}, 80);
    EXPECT_FALSE(attack->searchAttackPosition({{8, 7}}));
    EXPECT_FALSE(attack->aimBox);

    place(human(), {5, 7});
    control->updatePerceptions();
    EXPECT_TRUE(attack->checkTransitions());
    // bombNum counts the bombs already laid, so this takes the bot's bomb away instead of giving
    // it one.
    bot()->setBombNum(1);
    EXPECT_FALSE(attack->checkTransitions());
}

TEST_F(EarlierAIStates, WalksUpToARobotAndHammersIt) {
    startBare("kill", {8, 7});
    place(human(), {5, 9});
    think("Attack");
    EXPECT_TRUE(host.runUntil([&] { return isDead(human()); }, 4));
    EXPECT_EQ(bot()->player->killNum(), 1);
}

// A refused strike completes the action at once, and an accepted one leaves it open while the blow
// plays. The accepted case stands last so that its blow can run out in the frames after the table.
TEST_F(EarlierAIStates, HoldsItsFireWhenTheAimIsEmptyGoneOrMined) {
    startBare("kill", {8, 7});
    auto* attack = only<StateAttack>("Attack");
    attack->enter();
    bomb({7, 7}, 80);
    crate({9, 7});
    for (const auto& [aim, fires] : {std::pair<std::optional<Cell>, bool>{std::nullopt, false},
                                     {Cell{8, 8}, false},
                                     {Cell{7, 7}, false},
                                     {Cell{9, 7}, true}}) {
        attack->aimBox = aim;
        attack->actionComplete = false;
        attack->attack();
        EXPECT_EQ(attack->actionComplete, !fires);
    }
    frames(40);
    EXPECT_FALSE(game->map->getBox({9, 7}));
}

// No attack walk is under way; onStep() alone decides whether to strike. The wall at {8,8} shields
// the human at {8,9}, whereas the line to {11,7} is open.
TEST_F(EarlierAIStates, StrikesInPassingUnlessTheLineIsBlocked) {
    startBare("arcade", {8, 7});
    bot()->setBombPow(2);
    place(human(), {8, 9});
    AbstractState* attack = only("Attack");
    walls({{8, 8}});
    attack->onStep();
    EXPECT_FALSE(holdsBomb({8, 7}));

    place(human(), {11, 7});
    attack->onStep();
    EXPECT_TRUE(holdsBomb({8, 7}));
}

// Listed as an ordinary state, the kick leaves the bot where it is. Passed as the second argument
// of think(), the default, it drives the ball up column 8 towards the human.
TEST_F(EarlierAIStates, KicksAYoungBombTowardsARobotOnlyAsTheDefaultState) {
    startBare("soccer", {8, 9});
    place(human(), {8, 2});
    place(robot(2), {7, 1});
    place(robot(3), {9, 1});
    const Bomb* ball = bomb({8, 7}, 200);
    think("Kick");
    frames(40);
    EXPECT_EQ(botCell(), (Cell{8, 9}));

    think("Evade", "Kick");
    EXPECT_TRUE(host.runUntil([&] { return ball->yN() < 6; }, 2));
    EXPECT_EQ(ball->xN(), 8);

    place(bot(), {3, 11});
    auto* kick = only<StateKick>("Kick");
    // A fuse of exactly this length is already too short, so the state gives up at its first
    // update.
    bomb({4, 9}, KICKABLE_FUSE_FRAMES);
    kick->update();
    EXPECT_TRUE(kick->actionComplete);
}

// The mode's own profiles, not a made-up one, must leave room for the kick.
TEST_F(EarlierAIStates, InSoccerTheModesComputersKickBombsAtOthers) {
    for (const char* difficulty : {"easy", "hard"}) {
        SCOPED_TRACE(difficulty);
        startBare("soccer", {8, 9}, difficulty);
        place(human(), {8, 2});
        const Bomb* ball = bomb({8, 7}, 400);
        AIPlayer* owner = game->aiPlayers.at(0);
        // The mode is asked for a player just to learn the profile it would use. The bot already
        // in the match then gets a controller of that profile.
        const std::string profile = game->modeController->createAIPlayer()->aiID;
        owner->fsmAIController = AIFactory::createAIController(owner, profile);
        owner->fsmAIController->start();
        EXPECT_TRUE(host.runUntil([&] { return ball->yN() < 6; }, 8));
    }
}

// The flag at {10,9} has to be reached first. The human is set beside it only afterwards, so the
// kill shows defence and not a chance meeting on the way.
TEST_F(EarlierAIStates, TakesAFlagAndDefendsIt) {
    startBare("greenZone", {8, 7});
    make<Flag>(Cell{10, 9});
    think("Defence|Flag|Free");
    ASSERT_TRUE(reaches({10, 9}));
    place(human(), {11, 9});
    EXPECT_TRUE(host.runUntil([&] { return isDead(human()); }, 3));
    EXPECT_TRUE(host.runUntil([&] { return bot()->player->scoreData() == 1; }, 3));
}

TEST_F(EarlierAIStates, ADefenderHoldsItsFireAcrossABombButNotWithCompanyOnItsCell) {
    startBare("greenZone", {10, 9});
    make<Flag>(Cell{10, 9});
    // The weapon is handed over directly, without a walk to pick it up.
    AbstractItem* flamer = makeItem(game.get(), "FlamerProp", {10, 9});
    flamer->changeStage(bot());
    flamer->eatProp();
    AbstractState* defence = only("Defence");
    const auto strikes = [&] {
        return host.runUntil([&] { return bot()->view->weaponObj()->weaponPlay != nullptr; }, 2);
    };
    place(human(), {10, 12});
    // The bomb lies between the defender and the human, and its long fuse keeps it there for both
    // halves of the test.
    bomb({10, 11}, 400);
    ASSERT_EQ(defence->checkTransitions(), defence);
    defence->update();
    EXPECT_FALSE(strikes());

    // The bomb is still in the line. A robot on the defender's own cell outweighs it.
    place(robot(2), {10, 9});
    defence->update();
    EXPECT_TRUE(strikes());
}

TEST_F(EarlierAIStates, FollowsAHumanOnlyInItsHomeQuarter) {
    startBare("arcade", {14, 2});
    auto* follow = only<StateFollow>("Follow");
    EXPECT_FALSE(follow->checkTransitions());

    // For a bot from {14,2} the home quarter still takes in {7,8}, but no longer {5,8}, which ends
    // the walk below.
    place(human(), {7, 8});
    robot(2)->model->state = RobotState::INVINCIBLE;
    ASSERT_TRUE(follow->checkTransitions()) << "the invincible robot is in another quarter";
    robot(2)->model->state = RobotState::NORMAL;
    follow->update();
    frames(20);
    EXPECT_FALSE(follow->actionComplete);

    place(human(), {5, 8});
    frames(12);
    EXPECT_TRUE(follow->actionComplete);

    // The walk goes on without a quarry.
    follow->actionComplete = false;
    frames(12);
    EXPECT_FALSE(follow->actionComplete);
    EXPECT_TRUE(reaches(*follow->targetedPosition));
}

}  // namespace
}  // namespace fuselo::legacy
