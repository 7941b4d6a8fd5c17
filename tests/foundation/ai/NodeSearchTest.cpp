/*
 * Checks the road search on an open grid of 17 by 15 cells which the tests then block, make dear
 * or restrict. It covers the cost formula, the choice between equal roads, and the special costs
 * for no road and for being there already.
 */
#include <gmock/gmock.h>

#include "foundation/astar/NodeSearch.h"

namespace fuselo {
namespace {

using testing::Contains;
using testing::Not;

struct RoadSearch : testing::Test {
    RoadSearch() {
        for (int x = 0; x < 17; ++x) {
            nodes.emplace_back();
            for (int y = 0; y < 15; ++y) {
                nodes.back().emplace_back(x, y);
            }
        }
    }

    // Indexed by x first, then y. The search is built while the grid is still empty and must see
    // the later changes, so the grid has to stay declared before it and outlive it.
    NodeSearch::Grid nodes;
    NodeSearch search{nodes};
};

TEST_F(RoadSearch, ADirectRoadCostsTheSquareOfItsInnerCells) {
    for (const Cell goal : {Cell{2, 1}, Cell{3, 1}, Cell{11, 1}, Cell{6, 7}, Cell{15, 13}}) {
        const int steps = goal.x - 1 + goal.y - 1;
        const AstartPath road = search.findPath({1, 1}, goal);
        // Start and goal are not counted. From (1, 1) to (11, 1) there are 10 steps and 9 inner
        // cells, so the cost is 81, while a neighbour costs 0.
        EXPECT_EQ(road.cost, (steps - 1) * (steps - 1));
        ASSERT_EQ(std::ssize(road.pathArray), steps + 1);
        EXPECT_EQ(road.pathArray.front(), (Cell{1, 1}));
        EXPECT_EQ(road.pathArray.back(), goal);
    }
}

TEST_F(RoadSearch, PrefersUpAndDownBetweenEqualRoads) {
    EXPECT_EQ(search.findPath({5, 5}, {7, 3}).pathArray,
              (std::vector<Cell>{{5, 5}, {5, 4}, {5, 3}, {6, 3}, {7, 3}}));
}

TEST_F(RoadSearch, TellsNoRoadFromBeingThere) {
    nodes[4][4].isBlock = true;
    // Walls in the corner (0, 0), which is itself free but cannot be reached.
    nodes[0][1].isBlock = nodes[1][0].isBlock = true;
    const std::pair<Cell, Cell> hopeless[] = {{{2, 2}, {17, 2}},
                                              {{-1, 2}, {2, 2}},
                                              {{2, 15}, {2, 15}},
                                              {{3, 4}, {4, 4}},
                                              {{2, 2}, {0, 0}}};
    for (const auto& [start, goal] : hopeless) {
        const AstartPath road = search.findPath(start, goal);
        EXPECT_EQ(road.cost, AstartPath::NO_ROAD);
        EXPECT_TRUE(road.pathArray.empty());
    }
    EXPECT_EQ(search.findPath({4, 4}, {4, 4}).cost, AstartPath::ALREADY_THERE);
    EXPECT_EQ(search.findPath({4, 4}, {4, 6}).cost, 1) << "a robot may stand on its own bomb";
}

TEST_F(RoadSearch, GoesAroundADearCellUnlessThereIsNoOtherWay) {
    nodes[5][0].costMultiplier = 50;
    EXPECT_THAT(search.findPath({0, 0}, {10, 0}).pathArray, Not(Contains(Cell{5, 0})));
    for (std::vector<Node>& column : nodes) {
        column[1].isBlock = true;
    }
    // Each of the 9 inner cells weighs 9. The dear one counts 50 times, giving 72 + 450 = 522.
    EXPECT_EQ(search.findPath({0, 0}, {10, 0}).cost, 81 - 9 + 9 * 50);
}

TEST_F(RoadSearch, LeavesAOneWayCellOnlyItsWayButEntersFromAnySide) {
    nodes[5][5].walkDirection = Direction::RIGHT;
    // The goal is the left neighbour, but the first step must still go right.
    EXPECT_EQ(search.findPath({5, 5}, {4, 5}).pathArray.at(1), (Cell{6, 5}));
    EXPECT_EQ(search.findPath({6, 5}, {5, 5}).cost, 0);
}

}  // namespace
}  // namespace fuselo
