/*
 * Picks targets for a computer robot by mixing chance with road costs. Candidates are drawn at
 * random and priced through the robot's `IRoadSearch`, so equal choices vary from one call to the
 * next. Kicks take two stages: `findKicks` lists them from positions alone, and
 * `drawReachableKick` then asks for roads until one is short enough.
 */
#include "foundation/ai/TargetChoice.h"

#include "platform/core/Chance.h"

namespace fuselo {

namespace {

/// A robot counts as in a bomb's column or row while it is fewer cells than this off it.
constexpr int KICK_LANE_CELLS = 5;
constexpr int KICK_COST_LIMIT = 200;

}  // namespace

std::optional<Cell> drawBestCell(std::vector<Cell>& candidates, IRoadSearch& roads, int costLimit,
                                 BeyondLimit beyondLimit, const CellTest& isShunned) {
    std::optional<Cell> best;
    int bestCost = 0;
    while (!candidates.empty()) {
        const Cell cell = takeAtRandom(candidates);
        if (isShunned(cell)) {
            continue;
        }
        const int cost = roads.findPath(cell).cost;
        if (cost == AstartPath::NO_ROAD ||
            (cost > costLimit && beyondLimit == BeyondLimit::Refused)) {
            continue;
        }
        // Ends the search early, without pricing the rest. With a limit of 300, a cost of 80
        // returns at once, while 150 is only remembered and gives way to a later 120.
        if (cost < costLimit && cost < NEAR_ROAD_COST) {
            return cell;
        }
        if (!best || cost < bestCost) {
            best = cell;
            bestCost = cost;
        }
    }
    return best;
}

std::vector<Cell> drawNearCells(const std::vector<Cell>& cells, IRoadSearch& roads,
                                bool firstOnly) {
    std::vector<Cell> near;
    // Draws do not remove the cell, so one near cell can appear in the answer more than once.
    for (std::size_t draw = 0; draw < cells.size() && (near.empty() || !firstOnly); ++draw) {
        const Cell cell = pickAtRandom(cells);
        const int cost = roads.findPath(cell).cost;
        // NO_ROAD is -1 and would pass as near if only the upper bound were tested.
        if (cost != AstartPath::NO_ROAD && cost < NEAR_ROAD_COST) {
            near.push_back(cell);
        }
    }
    return near;
}

std::vector<Kick> findKicks(const std::vector<Cell>& bombs, const std::vector<Cell>& robots,
                            const CellTest& holdsBomb, const CellTest& stopsSideways) {
    const auto offer = [&holdsBomb](std::vector<Kick>& kicks, Cell bomb, Cell aim) {
        const Direction direction = directionTowards(bomb, aim);
        const Cell step = getStep(direction);
        // The robot stands on the side opposite to the aim, hence `bomb - step`. A bomb on either
        // side rules the kick out, as does an aim equal to the bomb's own cell, which has no
        // direction.
        if (direction != Direction::NONE && !holdsBomb(bomb - step) && !holdsBomb(bomb + step)) {
            kicks.push_back({bomb - step, direction});
        }
    };
    std::vector<Kick> kicks;
    std::vector<Kick> upOrDown;
    for (const Cell bomb : bombs) {
        for (const Cell robot : robots) {
            const Cell inRow{robot.x, bomb.y};
            // For a bomb at (3, 2), a robot at (5, 8) is two columns off, so the aim is (3, 8):
            // stand at (3, 1) and face down. A robot at (9, 4) is six columns but two rows off, so
            // the aim is (9, 2): stand at (2, 2) and face right. The column is judged first, and
            // only the sideways case checks that the line is clear.
            if (std::abs(robot.x - bomb.x) < KICK_LANE_CELLS) {
                offer(upOrDown, bomb, {bomb.x, robot.y});
            } else if (std::abs(robot.y - bomb.y) < KICK_LANE_CELLS &&
                       !isLineBlocked(bomb, inRow, FarEnd::Tested, stopsSideways)) {
                offer(kicks, bomb, inRow);
            }
        }
    }
    kicks.insert(kicks.end(), upOrDown.begin(), upOrDown.end());
    return kicks;
}

std::optional<Kick> drawReachableKick(std::vector<Kick> kicks, IRoadSearch& roads) {
    while (!kicks.empty()) {
        const Kick kick = takeAtRandom(kicks);
        const AstartPath road = roads.findPath(kick.standing);
        // A missing road costs -1, which is under the limit, so the empty path is what rules it
        // out.
        if (road.cost < KICK_COST_LIMIT && !road.pathArray.empty()) {
            return kick;
        }
    }
    return std::nullopt;
}

}  // namespace fuselo
