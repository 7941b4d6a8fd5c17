#include <gmock/gmock.h>

#include "foundation/ai/TargetChoice.h"
#include "platform/host/HeadlessHost.h"

namespace fuselo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

bool nowhere(Cell /*cell*/) {
    return false;
}

/// The road to a cell costs its column.
struct CostIsColumn : IRoadSearch {
    // A cell in the column numbered NO_ROAD gets the default path. Other columns, negative ones
    // included, become the cost as they are.
    AstartPath findPath(Cell target) override {
        return target.x == AstartPath::NO_ROAD ? AstartPath() : AstartPath{target.x, {target}};
    }
};

TEST(TargetChoice, KeepsTheCheapestCellWithinTheLimitOrAsALastResort) {
    using enum BeyondLimit;
    const struct {
        std::vector<int> costs;
        int limit;
        BeyondLimit beyond;
        std::optional<int> chosen;
    } cases[] = {{{250, 120, -1, 290}, 300, Refused, 120}, {{301, 300, 400}, 300, Refused, 300},
                 {{301, -1}, 300, Refused, std::nullopt},  {{900, 301, 500}, 300, LastResort, 301},
                 {{-1, 150, -2}, 100, Refused, -2},        {{7, 150}, 300, Refused, 150},
                 {{}, 100, LastResort, std::nullopt}};
    HeadlessHost host;
    CostIsColumn roads;
    for (const auto& [costs, limit, beyond, chosen] : cases) {
        std::vector<Cell> cells;
        cells.reserve(costs.size());
        for (const int cost : costs) {
            cells.push_back({cost, 0});
        }
        const auto best =
            drawBestCell(cells, roads, limit, beyond, [](Cell cell) { return cell.x == 7; });
        EXPECT_EQ(best ? std::optional(best->x) : std::nullopt, chosen);
    }
}

TEST(TargetChoice, StopsDrawingAtTheFirstNearCell) {
    HeadlessHost host;
    CostIsColumn roads;
    // The costs are all low, so a single draw must be enough: one cell leaves the vector, and it
    // is the one returned.
    std::vector<Cell> cells{{99, 0}, {50, 0}, {0, 0}};
    const auto best = drawBestCell(cells, roads, 3500, BeyondLimit::LastResort, nowhere);
    EXPECT_EQ(cells.size(), 2U);
    EXPECT_THAT(cells, testing::Not(testing::Contains(best.value())));
}

TEST(TargetChoice, KicksFromTheSideAwayFromTheRobot) {
    using enum Direction;
    // The cell in a kick is where the kicker stands, on the far side of the bomb at (8, 7) from
    // the way it will go. For UP that is (8, 8). A robot in the bomb's row at column 13 gives a
    // kick, but one at column 12 gives none.
    const std::pair<Cell, std::vector<Kick>> cases[] = {{{4, 4}, {{{8, 8}, UP}}},
                                                        {{8, 13}, {{{8, 6}, DOWN}}},
                                                        {{3, 11}, {{{9, 7}, LEFT}}},
                                                        {{13, 7}, {{{7, 7}, RIGHT}}},
                                                        {{12, 7}, {}},
                                                        {{1, 1}, {}}};
    for (const auto& [robot, kicks] : cases) {
        EXPECT_EQ(findKicks({{8, 7}}, {robot}, nowhere, nowhere), kicks) << robot.x << robot.y;
    }
    // Makes a predicate that is true for one cell. Both cells tried lie on the line from the bomb
    // to the robot, and one such cell is enough to drop the kick.
    const auto at = [](Cell place) { return [place](Cell cell) { return cell == place; }; };
    EXPECT_THAT(findKicks({{8, 7}}, {{8, 1}}, at({8, 6}), nowhere), IsEmpty());
    EXPECT_THAT(findKicks({{8, 7}}, {{1, 7}}, nowhere, at({4, 7})), IsEmpty());

    HeadlessHost host;
    CostIsColumn roads;
    // A road costing 200 is already too far and 199 is not. The cell at -1 has no road.
    EXPECT_EQ(drawReachableKick({{{200, 0}, UP}, {{-1, 0}, UP}}, roads), std::nullopt);
    EXPECT_TRUE(drawReachableKick({{{200, 0}, UP}, {{199, 0}, UP}}, roads));
}

/// Around the bomb B, '#' stops a blast and '!' is in danger from another.
std::vector<Cell> escapesIn(const std::vector<std::string>& rows, int range) {
    // Rows are picked by y and characters by x. Access is checked, so a search that left the
    // drawing would throw; the border of '#' keeps it inside.
    const auto sign = [&rows](Cell cell) { return rows.at(cell.y).at(cell.x); };
    return findEscapeCells(
        {static_cast<int>(rows[1].find('B')), 1}, range,
        [&](Cell cell) { return sign(cell) == '#'; }, [&](Cell cell) { return sign(cell) == '.'; });
}

TEST(EscapeAnalysis, FindsTheNearestCellsOffTheBlastLines) {
    const std::vector<std::string> corridor{"#######", "#B....#", "###.###", "#######"};
    EXPECT_THAT(escapesIn(corridor, 1), ElementsAre(Cell{3, 1}));
    // The blast covers columns 2 and 3. Both (4, 1) and the side opening (3, 2) are three steps
    // away, so both are returned, in no fixed order.
    EXPECT_THAT(escapesIn(corridor, 2), UnorderedElementsAre(Cell{4, 1}, Cell{3, 2}));
    EXPECT_THAT(escapesIn(corridor, 5), ElementsAre(Cell{3, 2}));
    EXPECT_THAT(escapesIn({"#####", "#B..#", "#####"}, 2), IsEmpty());
    // Cell (3, 1) is off the blast line, but the only way there leads through danger.
    EXPECT_THAT(escapesIn({"######", "#B!..#", "######"}, 1), IsEmpty());
}

}  // namespace
}  // namespace fuselo
