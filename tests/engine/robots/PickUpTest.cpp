/*
 * Checks what pick-ups give, where their effect ends and who may receive them, with the hero in
 * slot 0 of a Bout. Items are either dropped on a cell, to be taken by touch or weapon, or given
 * directly. The invincibility tests depend on exact frame counts, because they place a hit or an
 * expiry inside another effect that is still running.
 */
#include "engine/commands/S_ImmortalCommand.h"
#include "engine/commands/S_TryToKillCommand.h"
#include "engine/robots/Bout.h"
#include "platform/core/Error.h"

namespace fuselo {

namespace {

TEST(PickUp, EveryClassCanBeMadeByNameAndTakenOnce) {
    Bout bout;
    for (const PickUpClass& itemClass : allItemClasses()) {
        SCOPED_TRACE(itemClass.name);
        EXPECT_EQ(PickUpRegistry::getClassByName(itemClass.name), &itemClass);
        // One bout serves the whole list, so points add up and only the difference tells what this
        // item was worth.
        const int points = bout.player(0).itemPoint;
        S_AbstractItem* item = bout.drop(itemClass.name, Bout::MIDDLE);
        EXPECT_EQ(PickUpRegistry::classOf(*item), &itemClass);
        bout.frames(2);

        const bool isFree =
            itemClass.name == "S_ShieldProp" || itemClass.name == "S_InvincibilityProp";
        EXPECT_EQ(bout.player(0).itemPoint - points, isFree ? 0 : 100);
        EXPECT_EQ(bout.game().currentItemsNum, 0);
        EXPECT_FALSE(item->display());
    }
    EXPECT_THROW(bout.drop("S_NoProp", Bout::MIDDLE), LookupError);
}

TEST(PickUp, PowerUpsStopAtTheirCapsAndOnlyHumansGainLives) {
    Bout bout;
    const int lives = bout.player(0).life();
    const int opponentLives = bout.player(1).life();
    for (int count = 0; count < 10; ++count) {
        for (const auto* name : {"S_NumProp", "S_PowProp", "S_SpeedProp", "S_LifeProp"}) {
            bout.give(name);
        }
    }
    bout.give("S_LifeProp", 1);
    // Ten of each are given, but only those that still raise a value are recorded: 1 + 8 bombs, 1
    // + 4 power and 1.3 + 8 * 0.1 speed. Lives have no such cap and are not in propArr.
    EXPECT_EQ(bout.hero().allowBomb(), 9);
    EXPECT_EQ(bout.hero().bombPow(), 5);
    EXPECT_NEAR(bout.model().velocity, 2.1, 1e-9);
    EXPECT_EQ(bout.model().propArr.size(), 8U + 4U + 8U);
    EXPECT_EQ(bout.player(0).life(), lives + 10);
    EXPECT_EQ(bout.player(1).life(), opponentLives);
}

TEST(PickUp, TheTenthCoinDecidesTheCoinHunt) {
    Bout bout({.mode = "blockHit"});
    for (int coins = 1; coins <= 10; ++coins) {
        // Checked before each coin, so the match must still be open after the ninth.
        EXPECT_FALSE(bout.game().isGameOver);
        bout.give("S_TreasureProp");
    }
    EXPECT_EQ(bout.awaitResult(), GameResult::LEVEL_WIN);
}

TEST(PickUp, AThrownItemReplacesTheOldOneAndIsOutOfReachUntilItLands) {
    Bout bout;
    bout.give("S_BoxingProp");
    S_AbstractItem* old = bout.drop("S_NumProp", {8, 8});
    S_AbstractItem* thrown = bout.drop("S_PowProp", {8, 8});
    EXPECT_FALSE(old->display());
    EXPECT_EQ(bout.game().currentItemsNum, 1);

    // While the item flies, its own deleProp, a robot on its target cell and the hero's weapon all
    // try to take it. A power sum of 1 + 1 shows that none succeeded.
    thrown->throwFrom({30, 30}, 1);
    thrown->deleProp();
    bout.place(1, {8, 8});
    bout.attack();
    bout.place(1, {2, 2});
    EXPECT_EQ(bout.hero().bombPow() + bout.robot(1).bombPow(), 2);

    bout.frames(30);
    EXPECT_EQ(thrown->display()->position(), (Point{240, 260}));
    bout.attack();
    EXPECT_EQ(bout.hero().bombPow(), 2);
}

TEST(Invincibility, KillsByTouchOnlyAfterItsStartClipAndThenForTenSeconds) {
    Bout bout;
    bout.give("S_ShieldProp", 2);
    bout.give("S_InvincibilityProp");
    bout.place(1, Bout::MIDDLE);
    bout.place(2, Bout::MIDDLE);
    // The hit comes during the start clip, when the hero must already be protected although its
    // touch does not kill yet.
    strikeRobot(&bout.hero());
    EXPECT_NEAR(bout.framesUntil([&] { return bool(bout.hero().view->invincibility()); }), 22, 1);
    EXPECT_FALSE(bout.isDead(0) || bout.isDead(1));

    bout.frames(1);
    bout.place(2, {2, 2});
    EXPECT_TRUE(bout.isDead(1));
    // The shield turns the deadly touch into a state of INVINCIBLE, yet the hero is credited with
    // two kills.
    EXPECT_EQ(bout.state(2), RobotState::INVINCIBLE);
    EXPECT_EQ(bout.player(0).killNum(), 2);

    // With the single frame above this makes 400 frames, the ten seconds of the test's name.
    EXPECT_EQ(bout.framesUntil([&] { return bout.state() == RobotState::NORMAL; }), 399);
    EXPECT_FALSE(bout.hero().view->invincibility() || bout.model().invicibilityProp());
}

TEST(Invincibility, ARobotWhoseStateFellBackSurvivesAndGivesNobodyAKill) {
    Bout bout;
    bout.game().make<S_ImmortalCommand>(&bout.hero());
    bout.frames(70);
    bout.give("S_InvincibilityProp");
    bout.give("S_InvincibilityProp", 1);
    bout.frames(30);
    // The earlier immunity has run out by now and put the state back to NORMAL under the newer
    // invincibility. The rest of the test means nothing without that, hence the ASSERT.
    ASSERT_EQ(bout.state(), RobotState::NORMAL);

    bout.place(1, Bout::MIDDLE);
    bout.place(2, Bout::MIDDLE);
    bout.make<S_Bomb>(&bout.robot(3), Cell{8, 8})->forceBlast();
    bout.frames(10);
    EXPECT_FALSE(bout.isDead(0));
    EXPECT_EQ(bout.player(1).killNum(), 0);
    EXPECT_EQ(bout.player(3).killNum(), 1);
}

TEST(Invincibility, IsNotHandedToADeadRobot) {
    Bout bout({.mode = "kill"});
    bout.give("S_BoxingProp");
    bout.drop("S_InvincibilityProp", {8, 9});
    bout.fire();
    // The strike must fall between the reach for the item and its arrival, so that the hero is
    // dead when the item would be handed over.
    bout.frames(8);
    strikeRobot(&bout.hero());
    bout.frames(30);
    EXPECT_EQ(bout.state(), RobotState::DEAD);
    // By now the hero is alive again, and the item must not have waited for this new life.
    bout.frames(30);
    EXPECT_FALSE(bout.isDead(0));
    EXPECT_FALSE(bout.hero().view->invincibility());
}

}  // namespace

}  // namespace fuselo
