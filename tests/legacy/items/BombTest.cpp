/*
 * Runs bombs on the test range frame by frame and checks their fuses, the reach of their fire,
 * kicks and pushes, and what they leave on the map. Tests that are not about the fuse set a bomb
 * off directly, through the "_Blast" event or blast(). The state of the map counts as much as that
 * of the bomb: burning cells, bomb lists, pick-ups and path costs must agree with it once the fire
 * is out. Robots placed near a blast serve as witnesses of where the fire reaches.
 */
#include <gmock/gmock.h>

#include "legacy/bombs/DropBombs.h"
#include "legacy/items/TestRange.h"
#include "legacy/maps/platform/JumpTable.h"
#include "legacy/maps/platform/Portal.h"
#include "platform/display/TextField.h"

namespace fuselo::legacy {
namespace {

using enum Direction;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using LegacyBomb = TestRange;

// The second fire() lays nothing, because the hero's one bomb is already out. The hero then leaves
// the blast area and must get the bomb back at the blast, before the fire has ended.
TEST_F(LegacyBomb, BlastsOnItsEightySecondFrameAndBurnsForSeventeen) {
    begin();
    fire();
    fire();
    place(hero, {9, 9});
    EXPECT_EQ(hero->bombNum(), 1);

    frames(81);
    EXPECT_THAT(burningCells(), IsEmpty());
    frames(1);
    EXPECT_THAT(burningCells(),
                UnorderedElementsAre(Cell{5, 5}, Cell{4, 5}, Cell{6, 5}, Cell{5, 4}, Cell{5, 6}));
    EXPECT_EQ(hero->bombNum(), 0);
    // The bomb stays on the map for as long as it burns: it is still there 15 frames after the
    // blast and gone with the fire one frame later.
    frames(15);
    EXPECT_THAT(bombCells(), ElementsAre(Cell{5, 5}));
    frames(1);
    EXPECT_THAT(burningCells(), IsEmpty());
    EXPECT_THAT(bombCells(), IsEmpty());
    // A cell that has burnt must cost its normal price again, or path searches would go on
    // shunning it.
    EXPECT_EQ(map().getNode({6, 5})->costMultiplier, Map::NORMAL_COST);
}

// Upwards the fire covers {5,4} and stops before the tile at {5,3}, sparing the rival. On the
// right it destroys the breakable box and burns on its cell, on the left it does not enter the
// solid one. Downwards it burns the pick-up at {5,6} and reaches the second bomb, which adds
// {4,7}, {6,7} and {5,8}.
TEST_F(LegacyBomb, ArmsEndOnBoxesAndTilesAndSetOffOtherBombs) {
    begin();
    place(hero, {1, 1});
    place(rival, {5, 3});
    addBox({6, 5}, true);
    addBox({4, 5}, false);
    make<JumpTable>(Cell{5, 3}, LEFT);
    AbstractItem* under = lay("PowProp", {5, 5});
    lay("PowProp", {5, 6});
    Bomb* second = make<Bomb>(nullptr, Cell{5, 7});
    Bomb* first = make<Bomb>(hero, Cell{5, 5});
    first->setBombPower(3);

    first->dispatchEvent("_Blast");

    EXPECT_TRUE(second->isBlast());
    EXPECT_THAT(burningCells(),
                UnorderedElementsAre(Cell{5, 5}, Cell{6, 5}, Cell{5, 4}, Cell{5, 6}, Cell{5, 7},
                                     Cell{4, 7}, Cell{6, 7}, Cell{5, 8}));
    EXPECT_EQ(map().getBox({6, 5}), nullptr);
    EXPECT_NE(map().getBox({4, 5}), nullptr);
    EXPECT_EQ(hero->player->boxPoint(), 10);
    // A pick-up under the bomb itself survives, unlike the one in the arm.
    EXPECT_EQ(map().getProp({5, 5}), under);
    EXPECT_EQ(map().getProp({5, 6}), nullptr);
    EXPECT_FALSE(isDead(rival));
}

TEST_F(LegacyBomb, KillsThoseInTheFireAndThoseWhoEnterIt) {
    begin();
    place(hero, {1, 1});
    place(rival, {6, 5});
    make<Bomb>(hero, Cell{5, 5})->dispatchEvent("_Blast");
    EXPECT_TRUE(isDead(rival));
    EXPECT_EQ(hero->player->killNum(), 1);

    // The fire is already burning here, so entering it must kill as well, even the robot that owns
    // the bomb.
    place(hero, {4, 5});
    EXPECT_TRUE(isDead(hero));
}

TEST_F(LegacyBomb, SparesTheHuntersInPacMan) {
    begin("pacMan");
    AbstractRobot* hunter = computer();
    place(hunter, {8, 8});
    make<Bomb>(nullptr, Cell{8, 8})->dispatchEvent("_Blast");
    EXPECT_FALSE(isDead(hunter));
}

// The bomb slides from {6,5} to {9,5}, in front of the box. Sixty frames of waiting have used up
// most of its fuse, so more than 70 left afterwards means that the kick has started it anew.
TEST_F(LegacyBomb, KickedBombsRestAgainstAnObstacleWithANewFuse) {
    begin();
    give(hero, "BombShoesProp");
    addBox({10, 5}, false);
    Bomb* bomb = make<Bomb>(nullptr, Cell{6, 5});
    frames(60);
    walk(RIGHT, 3);
    frames(12);
    EXPECT_EQ(bomb->position(), cornerOf({9, 5}));
    EXPECT_THAT(bombCells(), ElementsAre(Cell{9, 5}));
    EXPECT_GT(bomb->leavingsTime(), 70);

    // The stop of one flight does not end the next, and two pushes are still one flight.
    bomb->push(DOWN, 10);
    bomb->push(DOWN, 10);
    frames(3);
    EXPECT_EQ(bomb->position(), cornerOf({9, 6}));
}

// A kick that moved a burning bomb would leave its fire behind on the old cells.
TEST_F(LegacyBomb, ABurningBombCannotBeKicked) {
    begin();
    Bomb* bomb = make<Bomb>(nullptr, Cell{9, 9});
    bomb->dispatchEvent("_Blast");
    bomb->kick(RIGHT, 12);
    frames(5);
    EXPECT_THAT(bombCells(), ElementsAre(Cell{9, 9}));
}

// Both bombs start from {7,9} towards the tile at {9,9}. The hero's turns there and flies up to
// row 1, while the one without an owner goes straight on to {15,9}.
TEST_F(LegacyBomb, AJumpTableTurnsOnlyARobotsBomb) {
    begin();
    make<JumpTable>(Cell{9, 9}, UP);
    Bomb* owned = make<Bomb>(hero, Cell{7, 9});
    owned->kick(RIGHT, 12);
    frames(40);
    EXPECT_EQ(owned->cell(), (Cell{9, 1}));

    Bomb* stray = make<Bomb>(nullptr, Cell{7, 9});
    stray->kick(RIGHT, 12);
    frames(30);
    EXPECT_EQ(stray->cell(), (Cell{15, 9}));
}

TEST_F(LegacyBomb, AFlightEndsAtTheEdgeOfAnOpenGrid) {
    begin();
    // With the border box gone nothing stops the bomb at column 15. It must come to rest on the
    // last column, still tick there and clear itself away.
    map().deleBox({16, 9});
    Bomb* bomb = make<Bomb>(nullptr, Cell{14, 9});
    bomb->kick(RIGHT, 15);
    frames(10);
    EXPECT_THAT(bombCells(), ElementsAre(Cell{16, 9}));
    frames(100);
    EXPECT_TRUE(bomb->isBlast());
    EXPECT_THAT(bombCells(), IsEmpty());
}

TEST_F(LegacyBomb, InSoccerAPunchedBombBlastsOnReachingARobotAndLeavesNoTrace) {
    begin("soccer");
    place(rival, {11, 5});
    Bomb* bomb = make<Bomb>(nullptr, Cell{7, 5});
    // The punch has to reach the bomb at {7,5} across this box.
    addBox({6, 5}, false);
    fire();
    ASSERT_TRUE(runUntil([&] { return bomb->isBlast(); }, 30));
    EXPECT_TRUE(isDead(rival));
    frames(20);
    // Other bombs may be lying about, so the search is for this one in the lists of their cells.
    for (const Cell cell : bombCells()) {
        EXPECT_THAT(map().getBomb(cell), testing::Not(testing::Contains(bomb)));
    }
}

TEST_F(LegacyBomb, ABombThatVanishesIsGivenBackAndPutsOutItsFire) {
    begin();
    fire();
    place(hero, {9, 9});
    map().getBomb({5, 5}).front()->disappear();
    EXPECT_EQ(hero->bombNum(), 0);
    // Longer than a whole fuse, so a timer that had outlived its bomb would show up as fire.
    frames(90);
    EXPECT_THAT(burningCells(), IsEmpty());

    Bomb* burning = make<Bomb>(nullptr, Cell{3, 3});
    // A bomb taken away in mid-blast has to take its fire along.
    burning->blast();
    burning->disappear();
    EXPECT_THAT(burningCells(), IsEmpty());
    EXPECT_THAT(bombCells(), IsEmpty());
}

TEST_F(LegacyBomb, ASkyBombWaitsFallsAndCountsDown) {
    begin();
    auto* bomb = make<DropBombs>(nullptr, Cell{9, 9}, 0.5, 0.5);
    frames(10);
    EXPECT_THAT(bombCells(), IsEmpty());
    frames(20);
    EXPECT_THAT(bombCells(), ElementsAre(Cell{9, 9}));
    // A blast from outside does not set off a bomb of this kind; it keeps to its countdown.
    bomb->dispatchEvent("_Blast");
    EXPECT_FALSE(bomb->isBlast());

    ASSERT_TRUE(runUntil([&] { return bomb->leavingsTime() < 200; }, 20));
    // Held here because it is asked for its parent after the blast has taken it off the bomb.
    const Ref<TextField> number = bomb->container()->childAs<TextField>(1);
    std::string shown = number->text();
    for (int frame = 0; frame < 200; ++frame) {
        frames(1);
        // A digit is added only when it differs from the last one, so the string ends up as the
        // order in which they were shown.
        shown += shown.ends_with(number->text()) ? "" : number->text();
    }
    EXPECT_EQ(shown, "654321");
    EXPECT_FALSE(bomb->isBlast());
    // The count was caught at 199 or less, and the blast is due in exactly this frame.
    frames(1);
    EXPECT_TRUE(bomb->isBlast());
    EXPECT_EQ(number->parent(), nullptr);
}

TEST_F(LegacyBomb, ASkyBombTakesOneKickAndBlastsOnceAtTheSecond) {
    // Shoes drop a bomb's steps before they kick it; a punch leaves them counting.
    for (const bool byShoes : {true, false}) {
        SCOPED_TRACE(byShoes ? "shoes" : "punch");
        begin();
        auto* bomb = make<DropBombs>(nullptr, Cell{12, 9});
        // This neighbour blocks the way up, and its long fuse keeps it from going off during the
        // roughly 255 frames of a round.
        make<Bomb>(nullptr, Cell{12, 8})->setBlastTime(1000);
        EXPECT_FALSE(bomb->checkKickable(UP));
        bomb->kick(RIGHT, 12);
        frames(15);
        EXPECT_EQ(bomb->cell(), (Cell{15, 9}));
        EXPECT_FALSE(bomb->checkKickable(RIGHT));

        // The second launch sets the bomb off where it lies instead of moving it.
        byShoes ? bomb->kick(DOWN, 12) : bomb->push(DOWN, 14);
        EXPECT_TRUE(map().getFire({15, 9}));
        frames(20);
        place(rival, {15, 10});
        // What is left of the countdown must not blast a second time. The rival stands next to the
        // cell as a witness.
        for (int frame = 0; frame < 220; ++frame) {
            frames(1);
            ASSERT_THAT(burningCells(), IsEmpty());
        }
        EXPECT_FALSE(isDead(rival));
    }
}

TEST_F(LegacyBomb, ShoesAndThePushingGloveLaunchEveryBombOfACell) {
    for (const bool withShoes : {true, false}) {
        begin();
        // A launch that served just the first bomb of the cell would leave two of them behind.
        const Bomb* bombs[] = {make<Bomb>(nullptr, Cell{6, 5}), make<Bomb>(nullptr, Cell{6, 5}),
                               make<Bomb>(nullptr, Cell{6, 5})};
        give(hero, withShoes ? "BombShoesProp" : "PushBoxingProp");
        withShoes ? walk(RIGHT, 1) : fire(20);
        frames(2);
        for (const Bomb* bomb : bombs) {
            EXPECT_GT(bomb->xPos(), cornerOf({6, 5}).x) << withShoes;
        }
    }
}

// When a fire ends, the cost of an ordinary cell goes back to normal. A portal must get back its
// own 30 instead, or robots would start to path through it like open floor.
TEST_F(LegacyBomb, APortalKeepsItsPathCostAfterAFire) {
    begin();
    make<Portal>(Cell{9, 9}, 1);
    make<Bomb>(nullptr, Cell{9, 9})->blast();
    frames(20);
    EXPECT_EQ(map().getNode({9, 9})->costMultiplier, 30);
}

}  // namespace
}  // namespace fuselo::legacy
