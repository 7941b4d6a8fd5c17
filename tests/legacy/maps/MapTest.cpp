/*
 * Checks the map's own bookkeeping: what each cell lists, which nodes are open to path finding and
 * at what cost, who owns painted cells, and how random drops choose among free cells. The tests
 * mostly fill or empty the arena until one outcome is possible, which makes the random draws
 * predictable. Breaking boxes is covered as well, since that is where drops meet the pool, the cap
 * on pick-ups and the limit on rides.
 */
#include "legacy/maps/BareArena.h"
#include "legacy/maps/MapMaster.h"
#include "legacy/maps/Scatter.h"
#include "legacy/maps/platform/JumpTable.h"

namespace fuselo::legacy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using OldMap = BareArena;

TEST_F(OldMap, CellsOutsideHoldNothingAndTakeNoWrites) {
    begin();
    for (const Cell outside : {Cell{-1, 3}, Cell{17, 3}, Cell{3, -1}, Cell{3, 15}}) {
        map().addProp(outside, pickUp({5, 5}));
        map().setFire(outside, true);
        map().setRobot(outside, human());
        // Outside the map a cell is neither empty nor blocked, so a caller cannot take "not
        // blocked" to mean that something may be placed there.
        EXPECT_FALSE(map().isEmpty(outside));
        EXPECT_FALSE(map().isBlock(outside));
        EXPECT_FALSE(map().getGrid(outside).fire);
        EXPECT_EQ(map().getProp(outside), nullptr);
        EXPECT_THAT(map().getRobot(outside), IsEmpty());
    }
}

TEST_F(OldMap, ABombRaisesTheCostOfItsReachUpToABox) {
    begin();
    Bomb* bomb = slowBomb({12, 2});
    bomb->setBombPower(3);
    // The crate two cells to the left ends the reach on that side and is not charged itself. The
    // second bomb, on {6, 5}, does not stop it, so {8, 5} is still charged.
    crate({3, 5});
    slowBomb({6, 5});
    // Moving has to take the blocked node along, closing {5, 5} and opening {12, 2}.
    map().moveBomb({12, 2}, {5, 5});

    EXPECT_THAT(map().getBomb({5, 5}), ElementsAre(bomb));
    EXPECT_TRUE(node({5, 5}).isBlock);
    EXPECT_FALSE(node({12, 2}).isBlock);
    for (const Cell reached : {Cell{4, 5}, Cell{6, 5}, Cell{8, 5}, Cell{5, 2}, Cell{5, 8}}) {
        EXPECT_EQ(node(reached).costMultiplier, Map::FIRE_COST) << reached.x << "," << reached.y;
    }
    // With power 3 the reach ends at {8, 5} and {5, 2}. {9, 5} and {5, 1} are the first cells past
    // it and keep the plain cost of 1.
    for (const Cell spared : {Cell{3, 5}, Cell{2, 5}, Cell{9, 5}, Cell{5, 1}}) {
        EXPECT_EQ(node(spared).costMultiplier, 1) << spared.x << "," << spared.y;
    }
}

TEST_F(OldMap, AnOpenTileIsNeitherEmptyNorBlockedAndKeepsABombsNodeShut) {
    begin();
    const Cell cell{5, 5};
    auto* tile = make<JumpTable>(cell, Direction::UP);
    EXPECT_FALSE(map().isEmpty(cell));
    EXPECT_FALSE(map().isBlock(cell));

    Bomb* bomb = slowBomb(cell);
    // A bomb hides the tile it lies on, and the tile is found again when the bomb is gone.
    EXPECT_EQ(map().getItem(cell), bomb);
    bomb->disappear();
    EXPECT_EQ(map().getItem(cell), tile);
    // isBlock says the bare tile can be entered, yet its node stays shut after the bomb leaves, so
    // the two must not be used as if they meant the same.
    EXPECT_TRUE(node(cell).isBlock);
}

TEST_F(OldMap, RandomDrawsStopWhenCellsOrThePoolRunOut) {
    begin();
    blockAllBut({{4, 4}, {6, 6}, {8, 8}});
    setPool({});
    // With three free cells but an empty pool, the draw must end without dropping anything.
    map().createRamdonProp();
    EXPECT_THAT(pickUpCells(), IsEmpty());

    // A toy hand's reach keeps treasure away, but not pick-ups.
    map().getGrid({8, 8}).isHandTouch = true;
    map().createTreasureBoxes();
    EXPECT_THAT(cellsWhere([](const Grid& grid) {
                    return grid.box && grid.box->frame() == Box::TREASURE_FRAME;
                }),
                ElementsAre(Cell{4, 4}, Cell{6, 6}));

    setPool({"PowProp"});
    // {8, 8} is the last free cell now, so of the two pick-ups asked for one appears, and the
    // coins that follow find no room.
    map().createRamdonProp(2);
    map().createCoins(3);
    EXPECT_THAT(pickUpCells(), ElementsAre(Cell{8, 8}));
}

TEST_F(OldMap, PaintBelongsToTheLastPainter) {
    begin();
    const int shapes = game->bgContainer->numChildren();
    map().getGrid({4, 4}).paint(player(0));
    map().getGrid({5, 4}).paint(player(0));
    map().getGrid({5, 4}).paint(player(1));
    EXPECT_EQ(map().getPaintedNum(player(0)), 1);
    // Three strokes cover two cells and add two shapes, so painting over a cell replaces the
    // earlier shape instead of stacking a second one on it.
    EXPECT_EQ(game->bgContainer->numChildren(), shapes + 2);

    map().clearPlayerPaintedGrid(player(0));
    EXPECT_EQ(map().getPaintedNum(player(0)), 0);
    EXPECT_EQ(map().getPaintedNum(player(1)), 1);
    EXPECT_EQ(game->bgContainer->numChildren(), shapes + 1);
}

TEST_F(OldMap, SkyBombsFallInTheirPatterns) {
    const auto bombCells = [&] {
        // This steps the match before looking, so each call to the lambda costs one frame.
        frames(1);
        return cellsWhere([](const Grid& grid) { return !grid.bombArr.empty(); });
    };
    begin();
    place(robot(1), {2, 2});
    map().createRound();
    // Seven of the eight cells round {2, 2} get a bomb; the corner {1, 1} does not. The order is
    // column by column, as cellsWhere scans.
    EXPECT_THAT(bombCells(), ElementsAre(Cell{1, 2}, Cell{1, 3}, Cell{2, 1}, Cell{2, 3}, Cell{3, 1},
                                         Cell{3, 2}, Cell{3, 3}));
    begin();
    map().createRect();
    EXPECT_THAT(bombCells(), SizeIs(15 * 7));
}

TEST_F(OldMap, ScatteredCellsShareNoQuarterAndNeverTouch) {
    // The choice is random, so each rule is tried twenty times.
    for (int draw = 0; draw < 20; ++draw) {
        // These four cells form a 2 by 2 square and all touch one another, so a single one can be
        // taken although four are asked for.
        EXPECT_THAT(scatterOverQuarters({{7, 6}, {8, 6}, {8, 7}, {7, 7}}, 4), SizeIs(1));
        // The two cells are far enough apart not to touch, but they share the upper left quarter,
        // so again one comes out.
        EXPECT_THAT(scatterOverQuarters({{1, 1}, {5, 5}}, 2), SizeIs(1));
        EXPECT_THAT(scatterOverQuarters({{1, 1}, {8, 1}, {8, 7}, {1, 7}}, 4), SizeIs(4));
    }
    EXPECT_THAT(scatterOverQuarters({}, 2), IsEmpty());
}

class OldBox : public BareArena {
protected:
    /// Breaks a crate on each cell and runs until they are gone.
    void smash(const std::vector<Cell>& cells) {
        // With a probability of 1 every break would drop something, so a missing drop must come
        // from another rule.
        game->mapMaster->propProb = 1;
        for (const Cell cell : cells) {
            // A break takes two calls, one on the box itself and one that makes the map give up
            // the cell.
            crate(cell)->deleteBox();
            map().deleBox(cell);
        }
        frames(30);
    }
};

TEST_F(OldBox, DropsOnlyWhereNoRobotStandsAndUpToTheCap) {
    begin();
    setPool({"PowProp"});
    place(robot(1), {5, 5});
    smash({{3, 3}, {5, 5}});
    EXPECT_THAT(pickUpCells(), ElementsAre(Cell{3, 3}));
    // The crate under the robot gave nothing and was not counted either.
    EXPECT_EQ(game->mapMaster->propCurrent(), 1);

    setPool({"CoinProp"});
    smash({{4, 3}});
    setPool({"Bomb"});
    smash({{9, 9}});
    setPool({});
    smash({{6, 3}});
    EXPECT_THAT(map().getBomb({6, 3}), IsEmpty()) << "an empty pool gives nothing";
    EXPECT_THAT(map().getBomb({9, 9}), SizeIs(1));
    // The coin and the bomb were dropped but left the count at 1, so neither uses up the cap.
    EXPECT_EQ(game->mapMaster->propCurrent(), 1);

    setPool({"CoinProp"});
    // At 31 nothing more drops, not even a coin, although coins are not counted themselves.
    game->mapMaster->setPropCurrent(31);
    smash({{7, 3}});
    EXPECT_THAT(pickUpCells(), ElementsAre(Cell{3, 3}, Cell{4, 3}));
}

TEST_F(OldBox, AfterFourRidesThePoolLosesThemButNotTheDragon) {
    begin();
    setPool({"CarProp", "HorseProp", "MotoCycleProp"});
    // Six crates yield four rides. The fourth empties the pool of all three kinds, which leaves
    // the last two crates with nothing to give.
    smash({{3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}});
    EXPECT_THAT(pickUpCells(), SizeIs(4));
    EXPECT_THAT(game->mapPropArr, IsEmpty());

    setPool({"DragonProp"});
    smash({{3, 5}});
    // The dragon is not held to the limit of four, so the total rises to five.
    EXPECT_THAT(pickUpCells(), SizeIs(5));
}

TEST_F(OldBox, ASecondHitReplacesTheFlashAndStartsItsTimeAgain) {
    begin();
    Box* box = block({5, 5});
    const Container& sprite = *box->container();
    box->hitBox(Direction::LEFT);
    EXPECT_EQ(sprite.getChildIndex(box->mc), 0);
    frames(3);
    box->hitBox(Direction::UP);
    EXPECT_EQ(sprite.getChildIndex(box->mc), 1);
    // The second hit came 3 frames after the first. Eight frames later the flash is still there,
    // and the ninth removes it, so it lasts 9 frames from the latest hit. The count of two
    // children shows that the first flash was replaced.
    frames(8);
    EXPECT_EQ(sprite.numChildren(), 2);
    frames(1);
    EXPECT_EQ(sprite.numChildren(), 1);
}

}  // namespace
}  // namespace fuselo::legacy
