/*
 * Puts a bathroom or garden center into a bare arena and checks its timing and effects as the
 * clock runs. The bathroom is observed through a robot set down at the start of one lane after
 * another. The garden is observed through the map's props, the item count and its sound. A thrown
 * prop is on the map from the start of its flight, with isExist false until it can be taken, and
 * the tests tell flying props from lying ones by that flag.
 */
#include <gtest/gtest.h>

#include "engine/gameEngine/GridGeometry.h"
#include "engine/items/S_AbstractItem.h"
#include "engine/maps/center/S_BathroomCenter.h"
#include "engine/maps/center/S_GardenCenter.h"
#include "platform/tween/Tween.h"
#include "support/MatchFixture.h"

namespace fuselo {
namespace {

// Lists the cells row by row from the top left: in a block at (2,2) that is 5 wide, index 7 gives
// column 2 and row 1, so (4,3).
std::vector<Cell> block(Cell corner, int width, int height) {
    std::vector<Cell> cells;
    cells.reserve(width * height);
    for (int index = 0; index < width * height; ++index) {
        cells.push_back(corner + Cell{index % width, index / width});
    }
    return cells;
}

TEST(Bathroom, BlowsDownEachLaneInTurnBeginningWithTheSecond) {
    // The center covers x 7 to 9 and y 6 to 8, so these starts lie just outside it. The last one
    // repeats the first, which shows that the round begins again.
    const std::pair<const char*, std::vector<Cell>> cases[] = {
        {"single", {{6, 7}, {8, 9}, {10, 7}, {8, 5}, {6, 7}}},
        {"double", {{9, 5}, {6, 8}, {6, 6}, {7, 9}, {9, 9}, {10, 8}, {10, 6}, {7, 5}, {9, 5}}}};
    for (const auto& [lanes, starts] : cases) {
        MatchFixture match({.bare = true});
        match.make<S_BathroomCenter>(Cell{7, 8}, lanes);
        match.frames(230);
        for (const Cell start : starts) {
            match.place(0, start);
            // Together with the 180 frames below this makes 200 for a lane; changing one without
            // the other would let the robot drift out of step with the bubbles.
            match.frames(20);
            EXPECT_EQ(match.robot(0).model->state, RobotState::TRAPPED) << lanes;
            match.frames(180);
        }
    }
}

TEST(Garden, ThrowsTwoPropsEveryTenSecondsUnlessTheArenaIsFull) {
    MatchFixture match({.mode = "kill", .bare = true});
    match.make<S_GardenCenter>(Cell{7, 8});
    S_Map& map = match.map();
    match.game().currentItemsNum = 11;
    match.frames(400);
    EXPECT_EQ(match.game().currentItemsNum, 11);
    // The count rises by two at the throw, not at the landing, so the props in the air already
    // take up room in the arena.
    ASSERT_TRUE(match.host.runUntil([&] { return match.game().currentItemsNum == 13; }, 3));

    const auto takeable = [&] {
        return map.findCells([&](Cell c) { return map.getProp(c) && map.getProp(c)->isExist; });
    };
    EXPECT_TRUE(takeable().empty());
    match.host.runSeconds(15);
    EXPECT_EQ(takeable().size(), 2U);
    // The second sound belongs to a turn that added no props, because the arena was full at 13.
    EXPECT_EQ(match.takeSoundCount("sound_flower"), 2);
}

TEST(Garden, APropComesDownJustAboveWhereItThenLiesToBeTaken) {
    MatchFixture match({.mode = "kill", .bare = true});
    match.make<S_GardenCenter>(Cell{7, 8});
    S_Map& map = match.map();
    const auto flying = [&] {
        return map.findCells([&](Cell c) { return map.getProp(c) && !map.getProp(c)->isExist; });
    };
    ASSERT_TRUE(match.host.runUntil([&] { return flying().size() == 2; }, 12));
    const std::vector<Cell> targets = flying();

    // The flights end here, and the hand-over waits for the match's clock.
    tweens().advance(2);
    // These are positions in the view while the props fly: for cell (3,4) the landing is at x 90
    // and y 145.
    std::vector<Point> landings;
    for (const Cell cell : targets) {
        const auto display = map.getProp(cell)->display();
        EXPECT_EQ(display->parent(), &match.view());
        landings.push_back(display->position());
        EXPECT_NEAR(landings.back().x, 30 * cell.x, 1e-9);
        EXPECT_NEAR(landings.back().y, (30 * cell.y) + 25, 1e-9);
    }

    match.host.runSeconds(1.5);
    for (std::size_t index = 0; index < targets.size(); ++index) {
        const Cell cell = targets[index];
        S_AbstractItem* prop = map.getProp(cell);
        ASSERT_TRUE(prop && prop->isExist);
        const auto display = prop->display();
        EXPECT_EQ(display->parent(), match.view().floorContainer());
        EXPECT_EQ(display->position(), (cornerOf(cell) + Point{0, 20}));
        // The prop has moved from the view to the floor container, so FLOOR_Y is added to compare
        // both heights in the view's coordinates.
        const double drop = display->y() + MatchView::FLOOR_Y - landings[index].y;
        EXPECT_LE(std::abs(drop), 2) << "the prop hops when it can be taken";

        match.place(0, cell);
        match.frames(2);
        EXPECT_FALSE(map.getProp(cell)) << "not taken";
    }
}

TEST(Garden, ThrowsNothingFromAnEmptyBag) {
    MatchFixture match({.mode = "kill", .bare = true});
    match.make<S_GardenCenter>(Cell{7, 8});
    match.game().mapPropArr.clear();
    match.host.runSeconds(13);
    // The center still goes through its turn and sounds once, but the item count must not rise.
    EXPECT_EQ(match.takeSoundCount("sound_flower"), 1);
    EXPECT_EQ(match.game().currentItemsNum, 0);
}

TEST(Garden, SpreadsItsPropsOverTheQuarters) {
    HeadlessHost host;
    // Nine cells in a single quarter yield no targets at all, not a single one.
    EXPECT_TRUE(S_GardenCenter::chooseTargets(block({2, 2}, 3, 3)).empty());

    const auto quarterOf = [](Cell cell) { return std::pair(cell.x >= 8, cell.y >= 7); };
    int pairsInOneQuarter = 0;
    for (int round = 0; round < 200; ++round) {
        // The block spans x 5 to 10 and y 4 to 9, so each quarter gets nine of its cells. Cells
        // such as (7,6) and (8,7) lie in different quarters but touch, which the gap check rules
        // out.
        const auto spread = S_GardenCenter::chooseTargets(block({5, 4}, 6, 6));
        ASSERT_EQ(spread.size(), 2U);
        EXPECT_NE(quarterOf(spread[0]), quarterOf(spread[1]));
        const Cell gap = spread[0] - spread[1];
        EXPECT_GT(std::max(std::abs(gap.x), std::abs(gap.y)), 1);
        // These 20 cells all lie in the upper left quarter. A pair comes out when that quarter is
        // the last to be tried, one time in four, so about 50 of the 200 rounds.
        pairsInOneQuarter += S_GardenCenter::chooseTargets(block({2, 2}, 5, 4)).size() == 2;
    }
    // Only when the other three quarters were all tried first.
    EXPECT_NEAR(pairsInOneQuarter, 50, 20);
}

}  // namespace
}  // namespace fuselo
