/*
 * Checks the timed hazards of the arena: lava, a crocodile, a piranha and a toy hand that throws
 * what it reaches. Each test places victims on or near the hazard and steps to the frame before a
 * strike, then across it, to separate the warning from the harm. Path costs and blocked nodes are
 * read along the way, because hazards change them to steer robots. Victims are added late in some
 * tests to show which moment counts.
 */
#include "legacy/maps/BareArena.h"
#include "legacy/maps/platform/Hazards.h"
#include "legacy/maps/platform/ToyHand.h"
#include "legacy/maps/platform/WaterSlide.h"

namespace fuselo::legacy {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Cell HERE{5, 5};
constexpr Cell BESIDE{7, 5};

using OldHazard = BareArena;

TEST_F(OldHazard, LavaWarnsThenBurnsOneThingAFrameAndEveryRobot) {
    begin();
    auto* organ = make<LavaOrgan>(HERE);
    organ->setEruptDelay(5);
    pickUp(HERE);
    crate(HERE);
    // Robots get an organ of their own, away from the pick-up and the crate, so the limit of one
    // thing a frame on HERE and the deaths on BESIDE can be read independently.
    auto* second = make<LavaOrgan>(BESIDE);
    second->setEruptDelay(5);
    place(robot(1), BESIDE);
    place(robot(2), BESIDE);
    // A stunned robot is spared: it is still alive after the whole eruption that kills robot(1) in
    // the same cell.
    robot(2)->model->state = RobotState::STUN;

    frames(199);
    EXPECT_FALSE(organ->isDanger);
    EXPECT_EQ(node(HERE).costMultiplier, 4);
    // 199 + 32 = 231 frames in, the danger flag is already up but nobody has been hurt. The harm
    // begins on frame 232.
    frames(32);
    EXPECT_TRUE(organ->isDanger);
    EXPECT_FALSE(isDead(robot(1)));

    frames(1);
    EXPECT_TRUE(isDead(robot(1)));
    // On the first burning frame the box goes and the pick-up under it stays, since only one thing
    // a cell is burnt per frame. The pick-up follows within the next 20 frames.
    EXPECT_EQ(map().getBox(HERE), nullptr);
    EXPECT_NE(map().getProp(HERE), nullptr);
    frames(20);
    EXPECT_EQ(map().getProp(HERE), nullptr);
    EXPECT_THAT(takeSounds(), Contains("lavaOpen"));

    ASSERT_TRUE(host.runUntil([&] { return !organ->isDanger; }, 2));
    EXPECT_FALSE(isDead(robot(2)));
    // The raised path cost outlives the danger for a while and is back to 1 within 40 frames of
    // its end.
    frames(40);
    EXPECT_EQ(node(HERE).costMultiplier, 1);
}

TEST_F(OldHazard, TheCrocodileBitesOnlyWhileItsMouthIsOpen) {
    begin();
    auto* crocodile = make<Crocodile>(HERE);
    const Bomb* bomb = slowBomb(HERE);
    frames(239);
    // One frame is left at 239, so the mouth opens on frame 240. The bomb is not set off in that
    // same frame but shortly after.
    EXPECT_EQ(crocodile->leavingsTime(), 1);
    frames(1);
    EXPECT_TRUE(crocodile->isDanger);
    EXPECT_EQ(node(HERE).costMultiplier, 6);
    EXPECT_FALSE(bomb->isBlast());

    ASSERT_TRUE(host.runUntil([&] { return bomb->isBlast(); }, 1));
    frames(58);
    place(robot(1), HERE);
    frames(1);
    EXPECT_TRUE(isDead(robot(1)));
    // robot(2) arrives as the mouth closes and survives. The count then restarts at 240, and the
    // next opening kills it where it stands.
    place(robot(2), HERE);
    ASSERT_TRUE(host.runUntil([&] { return !crocodile->isDanger; }, 1));
    EXPECT_EQ(crocodile->leavingsTime(), 240);
    EXPECT_FALSE(isDead(robot(2)));

    EXPECT_TRUE(host.runUntil([&] { return isDead(robot(2)); }, 7));
}

TEST_F(OldHazard, ThePiranhaBitesTheFourCellsBesideIt) {
    begin();
    const auto* plant = make<Piranha>(HERE);
    // The plant spans three cells each way from {5, 5}, so its middle is {6, 6} and the bitten
    // cells lie just outside its four sides: x 4 and 8, y 4 and 8. robot(2), on the middle, goes
    // unhurt.
    const Cell left{4, 6};
    const Cell up{6, 4};
    const Cell right{8, 6};
    const Cell down{6, 8};
    block(left);
    place(robot(1), left);
    place(robot(2), {6, 6});
    crate(up);
    const Bomb* bombs[] = {slowBomb(right), slowBomb(right)};
    // A switch stands in for a victim below the plant: being bitten reverses its slide from RIGHT
    // to LEFT.
    auto* slide =
        make<WaterSlide>(Cell{12, 12}, std::vector{make<SlideSwitch>(down)}, Direction::RIGHT, 62);
    // Nothing is bitten for 809 frames, then all four sides are hit together on frame 810. The
    // hard block on the left survives while the robot sharing its cell dies.
    frames(809);
    EXPECT_FALSE(isDead(robot(1)));

    frames(1);
    EXPECT_TRUE(isDead(robot(1)));
    EXPECT_NE(map().getBox(left), nullptr);
    EXPECT_EQ(map().getBox(up), nullptr);
    EXPECT_TRUE(bombs[0]->isBlast() && bombs[1]->isBlast());
    EXPECT_EQ(slide->direction(), Direction::LEFT);
    EXPECT_TRUE(host.runUntil([&] { return !plant->isDanger; }, 1));
    EXPECT_FALSE(isDead(robot(2)));
}

class OldToyHand : public BareArena {
protected:
    static constexpr int FIRST_WAIT_FRAMES = 120;

    std::vector<Cell> touched() const { return cellsWhere(&Grid::isHandTouch); }
};

TEST_F(OldToyHand, SweepsUpToWhatItThrowsAndThenLetsGo) {
    begin();
    const auto* hand = make<ToyHand>(HERE, Direction::RIGHT);
    pickUp({6, 5});
    pickUp({8, 5});
    const Bomb* bomb = slowBomb({7, 5});
    frames(FIRST_WAIT_FRAMES - 1);
    EXPECT_THAT(touched(), IsEmpty());
    frames(1);
    // The hand reaches three cells from its own, and their nodes stay blocked until it lets go.
    EXPECT_THAT(touched(), ElementsAre(Cell{6, 5}, Cell{7, 5}, Cell{8, 5}));
    EXPECT_TRUE(node({8, 5}).isBlock);
    EXPECT_EQ(hand->mc->currentFrameLabel(), "g1");

    frames(45);
    // The pick-up in front of the bomb is swept away, while the one behind it, on {8, 5}, stays.
    // The bomb itself is thrown from {7, 5} to {15, 5}.
    EXPECT_THAT(pickUpCells(), ElementsAre(Cell{8, 5}));
    EXPECT_THAT(map().getBomb({15, 5}), ElementsAre(bomb));
    EXPECT_THAT(touched(), IsEmpty());
    EXPECT_FALSE(node({8, 5}).isBlock);
}

TEST_F(OldToyHand, StopsAtABoxOrTheEdgeAndSparesPacManCoins) {
    begin("pacMan");
    make<ToyHand>(HERE, Direction::DOWN);
    make<ToyHand>(Cell{0, 7}, Direction::LEFT);
    pickUp({5, 6});
    crate({5, 7});
    place(human(), {5, 8});
    frames(FIRST_WAIT_FRAMES);
    // The crate on {5, 7} cuts the reach to one cell, which also shields the human behind it. The
    // hand at the left edge has no cell to reach and adds nothing to the list.
    EXPECT_THAT(touched(), ElementsAre(Cell{5, 6}));
    frames(40);
    EXPECT_THAT(pickUpCells(), ElementsAre(Cell{5, 6}));
    EXPECT_EQ(human()->view->cell(), (Cell{5, 8}));
}

TEST_F(OldToyHand, ThrowsTheRobotsThatItMetAndThatStillLive) {
    begin();
    make<ToyHand>(HERE, Direction::UP);
    place(human(), {5, 4});
    place(robot(1), {5, 3});
    Bomb* gone = slowBomb({5, 2});
    frames(FIRST_WAIT_FRAMES);
    // Only those met when the hand reached out are thrown, so robot(2), entering {5, 4}
    // afterwards, stays put. robot(1) and the bomb were met but are gone before the throw, and
    // must be left out of it.
    place(robot(2), {5, 4});
    AbstractRobot* dead = robot(1);
    player(1)->robotDead();
    gone->disappear();

    frames(40);
    EXPECT_EQ(human()->view->position(), cornerOf({5, 1}));
    EXPECT_EQ(robot(2)->view->cell(), (Cell{5, 4}));
    EXPECT_FALSE(dead->model->hitHand);
    EXPECT_THAT(cellsWhere([](const Grid& grid) { return !grid.bombArr.empty(); }), IsEmpty());
}

}  // namespace
}  // namespace fuselo::legacy
