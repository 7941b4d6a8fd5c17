/*
 * Checks the grid's bookkeeping and what broken boxes leave behind, by putting items on cells and
 * reading back the map's answers, its path nodes and the game's item count. The fixture owns one
 * bare match, and its references to the map and the drop settings point into that match. Tests of
 * drops first fix the list of prop names and the chance, then break a box and let frames pass
 * before they look at its cell. The last test measures the random filling of levels, so it builds
 * its own matches with known seeds.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/bombs/S_DropBombs.h"
#include "engine/gameEngine/GridGeometry.h"
#include "engine/items/ItemClass.h"
#include "engine/items/S_AbstractItem.h"
#include "engine/maps/S_MapManager.h"
#include "engine/maps/S_TreasureBox.h"
#include "engine/maps/center/StillCenters.h"
#include "engine/maps/platform/S_AbstractPlatform.h"
#include "engine/maps/platform/S_Rebound.h"
#include "foundation/GameConfig.h"
#include "foundation/tool/S_GameArtAssetManager.h"
#include "support/MatchFixture.h"

namespace fuselo {
namespace {

using testing::UnorderedElementsAre;

// Googletest builds a new fixture for each test, so counts, lists and chances changed in one do
// not carry over to the next.
class Arena : public testing::Test {
protected:
    S_Box* addBox(Cell cell, bool breakable = true) {
        return match.make<S_Box>(cell, breakable, S_GameArtAssetManager::getBlockImage(33));
    }

    /// Breaks the box as a blast does, and answers the class of what it has dropped.
    std::string smash(S_Box* box) {
        // The cell is read first because the later steps still need it once the box has been
        // deleted.
        const Cell cell = box->gridCell();
        box->deleteBox();
        map.deleBox(cell);
        // The prop is not expected at once; looking for it without these frames could miss it.
        match.frames(40);
        S_AbstractItem* prop = map.getProp(cell);
        return prop ? std::string(itemClassOf(*prop)->name) : "";
    }

    // Compared before and after a step, so what the fixture itself put on the floor does not
    // matter.
    int floorCount() const { return match.view().floorContainer()->numChildren(); }

    // Must stay above the two references: members are initialised in order of declaration, and
    // both bind to parts of this match.
    MatchFixture match{{.bare = true}};
    S_Map& map = match.map();
    S_MapManager& drops = *match.game().mapManager;
};

TEST_F(Arena, CellsOutsideHoldNothingAndTakeNoWrites) {
    // The four cells each lie past a different side of the grid.
    for (const Cell cell : {Cell{-1, 3}, Cell{17, 3}, Cell{3, -1}, Cell{3, 15}}) {
        map.setFire(cell, true);
        map.setRobot(cell, &match.robot(0));
        map.addBox(map.getBox({0, 0}), cell);
        map.addProp(cell, nullptr);
        // The grid entry can be assigned even for a cell outside, but the 1 must not be seen by
        // the next read two lines below.
        map.getGrid(cell).fixedBox = 1;
        // Outside, a cell is neither blocked nor empty, so one answer cannot be taken as the
        // opposite of the other.
        EXPECT_FALSE(map.isBlock(cell) || map.isEmpty(cell) || map.isEmptyWithouIgnore(cell));
        EXPECT_FALSE(map.getFire(cell) || map.getItem(cell) || map.getGrid(cell).fixedBox);
        EXPECT_TRUE(map.getRobot(cell).empty());
    }
    EXPECT_EQ(match.game().currentItemsNum, 0);
}

TEST_F(Arena, TheFindersLeaveOutTheFirstColumnAndRowButNotTheLast) {
    const auto cells = map.findCells([](Cell) { return true; });
    ASSERT_EQ(std::ssize(cells), (GameConfig::MAP_WIDTH - 1) * (GameConfig::MAP_HEIGHT - 1));
    // The order is column by column with the row running fastest, so {1, 2} follows {1, 1}. Other
    // tests rely on it when they check front and back.
    EXPECT_EQ(cells.front(), (Cell{1, 1}));
    EXPECT_EQ(cells[1], (Cell{1, 2}));
    EXPECT_EQ(cells.back(), (Cell{GameConfig::MAP_WIDTH - 1, GameConfig::MAP_HEIGHT - 1}));
}

TEST_F(Arena, ABombRaisesTheCostOfItsArmsUpToTheFirstBox) {
    addBox({4, 2});
    // Three steps right would reach {5, 2}, but the box at {4, 2} stops that arm after {3, 2}. The
    // downward arm is free and gets its full three cells, {2, 3} to {2, 5}. The bomb's own cell is
    // not raised to 50.
    match.robot(0).model->bombPow = 3;
    match.make<S_Bomb>(&match.robot(0), Cell{2, 2});
    const auto raised =
        map.findCells([&](Cell cell) { return map.getNode(cell)->costMultiplier == 50; });
    EXPECT_THAT(raised, UnorderedElementsAre(Cell{1, 2}, Cell{3, 2}, Cell{2, 1}, Cell{2, 3},
                                             Cell{2, 4}, Cell{2, 5}));
}

TEST_F(Arena, ANodeOpensOnlyWhenItsCellIsEmptyAgain) {
    const Cell cell{5, 5};
    auto* tile = match.make<S_AbstractPlatform>(cell);
    // A tile makes its cell not empty without blocking it, so robots can still walk there.
    EXPECT_FALSE(map.isBlock(cell) || map.isEmpty(cell) || map.getNode(cell)->isBlock);
    auto* bomb = match.make<S_Bomb>(&match.robot(0), cell);
    S_Box* box = addBox(cell);
    // With a bomb and a box on one cell, the box is the item reported, and the bomb shows again
    // once the box is gone.
    EXPECT_EQ(map.getItem(cell), box);

    map.deleBox(cell);
    EXPECT_EQ(map.getItem(cell), bomb);
    EXPECT_TRUE(map.getNode(cell)->isBlock);
    // The bomb goes last, so it is its removal that has to open the node.
    map.removePlatForm(tile, cell);
    map.deleBomb(cell, bomb);
    EXPECT_FALSE(map.getNode(cell)->isBlock);
}

TEST_F(Arena, RandomPropsKeepOffRobotsAndReservedCells) {
    match.place(0, {7, 7});
    // One cell under the robot, two that share an edge with it, one diagonal to it and two far
    // away. The robot's cell and its edge neighbours are refused, which leaves three places for
    // the five props asked for.
    const std::set<Cell> open{{7, 7}, {6, 7}, {7, 8}, {6, 6}, {3, 13}, {15, 9}};
    for (const Cell cell : map.findCells(isInsideRing)) {
        map.setIgnore(cell, !open.contains(cell));
    }
    map.createRandomProp(5);
    EXPECT_THAT(map.findCells([&](Cell cell) { return map.getProp(cell); }),
                UnorderedElementsAre(Cell{6, 6}, Cell{3, 13}, Cell{15, 9}));
    EXPECT_EQ(match.game().currentItemsNum, 3);
}

TEST_F(Arena, AnEmptyBagYieldsNothing) {
    drops.propArr.clear();
    // With the chance at 1, the missing props can be put down to the empty list and not to luck.
    drops.propProb = 1;
    map.createRandomProp(3);
    smash(addBox({5, 5}));
    smash(match.make<S_TreasureBox>(Cell{7, 5}, 0, 0, 0));
    EXPECT_EQ(match.game().currentItemsNum, 0);
}

TEST_F(Arena, ABoxDropsNothingUnderARobotOrIntoAFullArena) {
    drops.propArr = {"S_PowProp"};
    drops.propProb = 1;
    EXPECT_EQ(smash(addBox({5, 5})), "S_PowProp");

    match.place(1, {7, 5});
    // The robot stands on the box's cell. Its bomb power stays at 1, which shows that no prop was
    // dropped and picked up within the frames of the smash.
    EXPECT_EQ(smash(addBox({7, 5})), "");
    EXPECT_EQ(match.robot(1).bombPow(), 1);
    EXPECT_FALSE(map.getNode({7, 5})->isBlock);

    // The count is set by hand, so no props need to lie around. At 12 an ordinary box gives
    // nothing, while a treasure box whose chances are all 0 still draws from the list.
    match.game().currentItemsNum = 12;
    EXPECT_EQ(smash(addBox({9, 5})), "");
    EXPECT_EQ(smash(match.make<S_TreasureBox>(Cell{11, 5}, 0, 0, 0)), "S_PowProp");
}

TEST_F(Arena, TheFifthRideOfALevelEmptiesTheBagOfRides) {
    match.game().mapPropArr = {"S_CarProp", "S_FrogProp"};
    drops.propProb = 1;
    // Four boxes, at columns 3 to 6, each drop something; the fifth drops nothing and leaves the
    // list empty.
    for (int x = 3; x < 7; ++x) {
        EXPECT_NE(smash(addBox({x, 5})), "");
    }
    EXPECT_EQ(smash(addBox({8, 5})), "");
    EXPECT_TRUE(match.game().mapPropArr.empty());
}

TEST_F(Arena, ATreasureBoxGivesByItsChancesAndIsCountedOutOnce) {
    // The last three arguments are chances: the first for a treasure prop, the second for a drop
    // bomb, the third for a super drop bomb.
    EXPECT_EQ(smash(match.make<S_TreasureBox>(Cell{3, 5}, 1, 0, 0)), "S_TreasureProp");
    smash(match.make<S_TreasureBox>(Cell{6, 8}, 0, 1, 0));
    smash(match.make<S_TreasureBox>(Cell{10, 11}, 0, 0, 1));
    const auto* dropped = map.getBomb({6, 8}).at(0);
    const auto* superDropped = map.getBomb({10, 11}).at(0);
    // Comparing typeid checks the exact dynamic type, so a derived bomb would not pass for its
    // base.
    EXPECT_EQ(typeid(*dropped), typeid(S_DropBombs));
    EXPECT_EQ(typeid(*superDropped), typeid(S_SuperDropBomb));

    auto* box = match.make<S_TreasureBox>(Cell{12, 3}, 1, 0, 0);
    // The three boxes broken above are already counted out, so the new one stands alone. The
    // second deletion must not take the count to -1.
    EXPECT_EQ(drops.treasureBox, 1);
    box->deleteBox();
    box->deleteBox();
    EXPECT_EQ(drops.treasureBox, 0);
}

TEST_F(Arena, AFixedBoxShowsOneShowerOfSparksAtATime) {
    S_Box* box = addBox({5, 5}, false);
    const int before = floorCount();
    box->hitBox(Direction::UP);
    // The second hit comes while the first shower is still on the floor, so just one child is
    // added.
    box->hitBox(Direction::LEFT);
    EXPECT_EQ(floorCount(), before + 1);
    match.frames(60);
    EXPECT_EQ(floorCount(), before);
}

TEST_F(Arena, ACentrePieceReplacesTheBoxesUnderIt) {
    // Counted before the box is added, so a rise of one means that the box's picture went as the
    // new piece's came.
    const int before = floorCount();
    addBox({5, 3});
    match.make<S_FarmCenter>(Cell{4, 5});
    EXPECT_EQ(floorCount(), before + 1);
    const auto blocked = map.findCells([&](Cell c) { return isInsideRing(c) && map.isBlock(c); });
    // The piece is placed by its lower left cell: {4, 5} covers the nine cells from {4, 3} to {6,
    // 5}.
    ASSERT_EQ(blocked.size(), 9U);
    EXPECT_EQ(blocked.front(), (Cell{4, 3}));
    EXPECT_EQ(blocked.back(), (Cell{6, 5}));
    EXPECT_FALSE(map.getBox({5, 3})->isExist);
}

TEST_F(Arena, AReboundReplacesTheBoxUnderIt) {
    const int before = floorCount();
    addBox({5, 3});
    match.make<S_RectRebound>(Cell{5, 3});
    EXPECT_EQ(floorCount(), before + 1);
    EXPECT_FALSE(map.getBox({5, 3})->isExist);
}

TEST(Builder, FillsTheBreakableCellsByTheModesShare) {
    const std::pair<const char*, double> shares[] = {
        {"arcade", 0.8}, {"greenZone", 0.4}, {"blockHit", 0}};
    for (const auto& [mode, share] : shares) {
        // Floating point keeps the division below from truncating. Places and boxes are pooled
        // over three seeds to even out the luck of one level.
        double places = 0;
        double filled = 0;
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            MatchFixture match({.mode = mode, .seed = seed});
            for (const Cell cell : match.map().findCells(isInsideRing)) {
                const S_Grid& grid = match.map().getGrid(cell);
                places += grid.unfixedBox > 0;
                filled += grid.box && grid.box->isExist;
            }
        }
        // A share of 0 allows no tolerance, so a single box inside the ring fails it. If no place
        // were counted, 0 / 0 would be NaN and fail too.
        EXPECT_NEAR(filled / places, share, share == 0 ? 0 : 0.1) << mode;
    }
}

}  // namespace
}  // namespace fuselo
