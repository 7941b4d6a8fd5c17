/*
 * Bombs are laid, dropped, kicked and set off in a bare arena, and the map is then asked for fire,
 * boxes, items and dead robots. Frame counts carry most of the rules: framesUntil tests its
 * condition before each frame and returns how many frames it ran, so a fuse or a fire that is one
 * frame off fails. The Bombs tests run once per direction and place things with ahead and aside,
 * so one layout is turned four ways.
 */
#include "engine/bombs/S_BombCreater.h"
#include "engine/match/MatchScreens.h"
#include "engine/robots/Bout.h"

namespace fuselo {

namespace {

using Bombs = EveryDirection;
INSTANTIATE_TEST_SUITE_P(, Bombs, testing::ValuesIn(FOUR_DIRECTIONS), directionName);

TEST(Bomb, BlowsOnItsEightySecondStepAndOnlyThenMayBeLaidAgain) {
    Bout bout;
    const int displays = bout.displayCount();
    bout.fire();
    bout.place(0, {3, 3});
    // The first bomb still counts against a limit of one, so this press must lay nothing.
    bout.fire();
    EXPECT_TRUE(bout.map().getBomb({3, 3}).empty());

    EXPECT_EQ(bout.framesUntil([&] { return bout.map().getFire(Bout::MIDDLE); }), 82);
    // With a power of 1 the fire is a cross of five cells, listed column by column as findCells
    // visits them.
    EXPECT_EQ(bout.burningCells(), (std::vector<Cell>{{7, 7}, {8, 6}, {8, 7}, {8, 8}, {9, 7}}));
    EXPECT_EQ(bout.model().bombNum, 0);

    EXPECT_EQ(bout.framesUntil([&] { return bout.burningCells().empty(); }), 21);
    EXPECT_TRUE(bout.map().isEmpty(Bout::MIDDLE));
    EXPECT_EQ(bout.displayCount(), displays);
}

TEST(Bomb, ThatBlowsAfterItsOwnerDiedAndCameBackLeavesTheNewLifeItsOwnCount) {
    Bout bout;
    bout.place(0, {3, 3});
    bout.fire();
    bout.hero().kill();
    bout.player(0).robotRelive();
    // The new life starts its count at 0. If the old bomb were still taken off it, the count would
    // fall to -1 and the last press below could lay a second bomb.
    ASSERT_EQ(bout.model().bombNum, 0);
    bout.framesUntil([&] { return bout.map().getFire({3, 3}); }, 90);
    EXPECT_EQ(bout.model().bombNum, 0);

    bout.frames(30);
    bout.fire();
    bout.place(0, {5, 5});
    bout.fire();
    EXPECT_TRUE(bout.map().getBomb({5, 5}).empty()) << "one bomb at a time, as before";
}

TEST_P(Bombs, AnArmRunsOverEmptyCellsAndEndsAtTheFirstBoxOrBomb) {
    // Facing right, the bomb at {8, 7} has an item at {9, 7}, a robot at {10, 7} and boxes at {11,
    // 7} and {12, 7}. Behind it a wall at {6, 7} shields the robot at {5, 7}. The second bomb lies
    // to the side at {8, 9}.
    Bout bout;
    bout.model().bombPow = 4;
    bout.place(0, {2, 2});
    bout.drop("S_NumProp", Bout::MIDDLE);
    bout.drop("S_PowProp", ahead(1));
    bout.place(1, ahead(2));
    bout.box(ahead(3));
    bout.box(ahead(4));
    bout.wall(ahead(-2));
    bout.place(2, ahead(-3));
    const Cell beside = Bout::MIDDLE + aside() * 2;
    S_Bomb* chained = bout.bomb(beside);
    bout.bomb(Bout::MIDDLE)->forceBlast();
    bout.frames(1);

    // An item under the bomb itself survives, while one on an arm burns.
    EXPECT_TRUE(bout.map().getProp(Bout::MIDDLE));
    EXPECT_FALSE(bout.map().getProp(ahead(1)));
    EXPECT_TRUE(bout.isDead(1));
    EXPECT_TRUE(bout.map().getFire(ahead(3)) && !bout.map().getBox(ahead(3)));
    // This box is within the power of 4, but the arm ended at the box before it.
    EXPECT_TRUE(!bout.map().getFire(ahead(4)) && bout.map().getBox(ahead(4)));
    EXPECT_TRUE(!bout.map().getFire(ahead(-2)) && bout.map().getBox(ahead(-2)));
    EXPECT_FALSE(bout.isDead(2));
    EXPECT_EQ(bout.player(0).killNum(), 1);
    EXPECT_EQ(bout.player(0).boxPoint, 10);

    // The arm stops short of the second bomb and runs its fuse down. That bomb blows one frame
    // later with an arm of its own, four cells long.
    EXPECT_FALSE(bout.map().getFire(beside));
    EXPECT_LT(chained->leavingsTime(), 0);
    bout.frames(1);
    EXPECT_TRUE(bout.map().getFire(beside + getStep(GetParam()) * 4));
}

TEST(Bomb, ItsFireSparesTheOwnerAndKillsOthersForTwentyOneFrames) {
    Bout bout;
    bout.bomb({4, 4})->forceBlast();
    // This is the first of the fire's 21 frames. Robot 1 steps in after the 20th and dies in the
    // 21st; robot 2 steps in after that and lives.
    bout.frames(1);
    bout.place(0, {4, 3});
    bout.frames(19);
    bout.place(1, {5, 4});
    bout.frames(1);
    bout.place(2, {3, 4});
    bout.frames(5);
    EXPECT_FALSE(bout.isDead(0));
    EXPECT_TRUE(bout.isDead(1));
    EXPECT_FALSE(bout.isDead(2));
    EXPECT_EQ(bout.player(0).killNum(), 1);
}

TEST(Bomb, TheFireOfAnOwnerThatIsGoneStillKillsButASkyBombsDoesNot) {
    Bout bout;
    S_Bomb* orphan = bout.make<S_Bomb>(&bout.robot(3), Cell{4, 4});
    bout.kill(3);
    ASSERT_FALSE(bout.player(3).robot);
    S_Bomb* sky = bout.make<S_DropBombs>(nullptr, Cell{12, 10});
    orphan->forceBlast();
    sky->forceBlast();
    bout.frames(3);
    bout.place(1, {5, 4});
    bout.place(2, {13, 10});
    bout.frames(2);
    // Without this check robot 2 could survive merely because no fire was there.
    ASSERT_TRUE(bout.map().getFire({13, 10}));
    EXPECT_TRUE(bout.isDead(1));
    EXPECT_FALSE(bout.isDead(2));
}

TEST_P(Bombs, AKickedBombFliesToTheNextObstacleAndCountsAFullFuseThere) {
    // The sky bomb lands only after it has come to rest, and its fuse starts once.
    const std::tuple<const char*, std::function<S_Bomb*(Bout&)>, int> kinds[] = {
        {"laid", [&](Bout& bout) { return bout.bomb(ahead(1)); }, 82},
        {"falling", [&](Bout& bout) { return bout.make<S_DropBombs>(nullptr, ahead(1), 0, 2.0); },
         202}};
    // Facing right, the bomb goes from {9, 7} to {12, 7}, the last cell before the wall at {13,
    // 7}. The 50 frames use up part of the fuse first, so a full count at the new cell shows that
    // it began anew.
    for (const auto& [kind, make, fuseFrames] : kinds) {
        Bout bout;
        bout.give("S_BombShoesProp");
        bout.wall(ahead(5));
        S_Bomb* bomb = make(bout);
        bout.frames(50);
        bout.walk(GetParam(), 1);
        bout.frames(3);
        // Setting it off in flight must neither blow it up on the way nor shorten the fuse that
        // follows.
        bomb->forceBlast();
        bout.framesUntil([&] { return bomb->position() == cornerOf(ahead(4)); });
        bout.frames(1);

        EXPECT_TRUE(bout.map().getBomb(ahead(1)).empty()) << kind;
        EXPECT_EQ(S_Bomb::allOn(bout.map(), ahead(4)), std::vector{bomb}) << kind;
        EXPECT_EQ(bout.framesUntil([&] { return bout.map().getFire(ahead(4)); }, 300), fuseFrames)
            << kind;
    }
}

TEST(SkyBomb, WaitsForItsLandingEvenWhenSetOff) {
    Bout bout;
    bout.make<S_DropBombs>(nullptr, Cell{12, 10}, 0, 1.0, 3);
    bout.make<S_SuperDropBomb>(nullptr, Cell{3, 3}, 0, 1.0)->forceBlast();
    EXPECT_TRUE(bout.map().isBlock({3, 3}));
    // The forced bomb waits for its landing and then blows at once. The other one also burns its
    // fuse, and its 121 frames are counted from this first fire, so it blows about 162 frames
    // after it was made.
    EXPECT_NEAR(bout.framesUntil([&] { return bout.map().getFire({3, 3}); }), 41, 1);
    EXPECT_TRUE(bout.map().getFire({8, 3}) && !bout.map().getFire({9, 3}));
    EXPECT_EQ(bout.framesUntil([&] { return bout.map().getFire({12, 10}); }), 121);
    EXPECT_TRUE(bout.map().getFire({10, 10}) && !bout.map().getFire({9, 10}));
}

TEST(SkyBomb, FliesOnlyOnceAndARefusedKickLeavesItOnItsCell) {
    Bout bout;
    bout.give("S_BombShoesProp");
    bout.place(1, {12, 7});
    S_Bomb* bomb = bout.make<S_DropBombs>(nullptr, Cell{9, 7});
    bout.walk(Direction::RIGHT, 1);
    bout.frames(20);
    ASSERT_EQ(bomb->cell(), (Cell{11, 7}));

    const Point rested = bomb->position();
    // With robot 1 out of the way the next cell is free, so it is the earlier flight alone that
    // keeps the bomb in place. The hero is stopped beside it at {10, 7}.
    bout.place(1, {2, 2});
    bout.walk(Direction::RIGHT, 40);
    EXPECT_EQ(bomb->position(), rested);
    EXPECT_EQ(S_Bomb::allOn(bout.map(), {11, 7}), std::vector{bomb});
    EXPECT_EQ(bout.hero().view->cell(), (Cell{10, 7}));
}

TEST_P(Bombs, InSoccerAPunchedSkyBombBlowsAtARobotAndEndsItsFall) {
    Bout bout({.mode = "soccer"});
    // Boxes and rebounds are cleared first, as either could turn or stop the punched bomb before
    // it meets the robot.
    for (const Cell cell : bout.map().findCells(isInsideRing)) {
        bout.map().deleBox(cell);
        bout.map().getGrid(cell).rebound = nullptr;
    }
    bout.face(GetParam());
    bout.place(1, ahead(4));
    const int tweensBefore = tweens().activeCount();
    const int jugglerBefore = matchJuggler().size();
    bout.make<S_DropBombs>(nullptr, ahead(2), 0, 5.0);
    bout.fire();
    // The fall was given 5.0, far longer than these 30 frames, so the death comes from the punch
    // and not from the landing.
    bout.framesUntil([&] { return bout.isDead(1); }, 30);
    EXPECT_EQ(tweens().activeCount(), tweensBefore);
    EXPECT_EQ(bout.player(0).killNum(), 0);
    bout.frames(60);
    EXPECT_EQ(matchJuggler().size(), jugglerBefore) << "the landing is called off";
}

TEST(SkyBomb, RandomWavesCoverEveryRowOrColumnAwayFromRobotsAndOthersSurroundThem) {
    Bout bout;
    auto* creater = bout.make<S_BombCreater>();
    // Gives the bombed cells relative to the middle and clears them, so that the next wave is
    // measured alone.
    const auto takeBombs = [&bout] {
        std::set<Cell> cells;
        for (const Cell cell : bout.map().findCells(isInsideRing)) {
            for (S_Bomb* bomb : S_Bomb::allOn(bout.map(), cell)) {
                cells.insert(cell - Bout::MIDDLE);
                bomb->dispose();
                bout.map().deleBomb(cell, bomb);
            }
        }
        return cells;
    };
    const std::set<Cell> neighbours{{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    const std::set<Cell> triangle{{0, -2}, {-2, 2}, {2, 2}};
    std::set<std::size_t> randomSizes;
    std::set<bool> patterns;
    for (int wave = 0; wave < 12; ++wave) {
        creater->createRandomDropBombs();
        const std::set<Cell> scattered = takeBombs();
        randomSizes.insert(scattered.size());
        EXPECT_TRUE(
            std::ranges::none_of(neighbours, [&](Cell c) { return scattered.contains(c); }));

        creater->createSurroundingBombs();
        const std::set<Cell> around = takeBombs();
        const bool close = std::ranges::includes(around, neighbours);
        // Exactly one of the two patterns must be there. The test is for inclusion, as bombs
        // around the other robots are in the set too.
        EXPECT_NE(close, std::ranges::includes(around, triangle));
        patterns.insert(close);
    }
    // One bomb for each of the 13 rows or each of the 15 columns. The twelve waves give both kinds
    // time to turn up.
    EXPECT_EQ(randomSizes, (std::set<std::size_t>{13, 15}));
    EXPECT_EQ(patterns.size(), 2U);
}

TEST(PackageBomb, NothingHurriesOrMovesItAndRobotsWalkThroughIt) {
    Bout bout;
    bout.give("S_BombShoesProp");
    bout.give("S_PackageBombProp");
    bout.fire();
    EXPECT_EQ(bout.hero().weaponObj(), nullptr);
    EXPECT_EQ(bout.model().bombNum, 0);
    S_Bomb* mother = S_Bomb::allOn(bout.map(), Bout::MIDDLE).at(0);
    mother->forceBlast();

    bout.place(0, {7, 7});
    bout.walk(Direction::RIGHT, 25);
    EXPECT_GT(bout.hero().view->xN(), 8);
    // 95 steps are left after the walk and the cell empties after exactly 95 more frames, so
    // forceBlast took nothing off the fuse.
    EXPECT_EQ(mother->leavingsTime(), 95);
    EXPECT_EQ(bout.framesUntil([&] { return bout.map().isEmpty(Bout::MIDDLE); }), 95);
}

TEST_P(Bombs, ThePackageBombsChildrenBurstAtTheFirstRobotOrBox) {
    Bout bout;
    const int displays = bout.displayCount();
    bout.give("S_PackageBombProp");
    bout.fire();
    bout.place(0, {2, 2});
    bout.place(1, ahead(4));
    bout.give("S_ShieldProp", 1);
    bout.box(ahead(-3));
    bout.box(ahead(-2) + aside());
    bout.frames(125);
    // The child that flies ahead bursts at the robot four cells away, and its fire reaches one
    // cell beyond.
    EXPECT_TRUE(bout.map().getFire(ahead(5)));

    bout.frames(90);
    EXPECT_FALSE(bout.model(1).shieldObj);
    // Two boxes at 10 points each, one straight behind the middle and one off to the side of that
    // line.
    EXPECT_EQ(bout.player(0).boxPoint, 20);
    EXPECT_TRUE(bout.burningCells().empty());
    EXPECT_EQ(bout.displayCount(), displays);
}

}  // namespace

}  // namespace fuselo
