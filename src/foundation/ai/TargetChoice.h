#pragma once

#include <optional>
#include <vector>

#include "foundation/ai/CellLines.h"
#include "foundation/astar/AstartPath.h"

namespace fuselo {

/// A road that costs less is near: ten steps or fewer on a clear field.
constexpr int NEAR_ROAD_COST = 100;

/// What becomes of a candidate whose road costs more than the limit.
enum class BeyondLimit { Refused, LastResort };

/// Draws candidates at random until one is near and below the limit, and answers the cheapest that
/// it met. Every drawn candidate is taken out of the list.
std::optional<Cell> drawBestCell(std::vector<Cell>& candidates, IRoadSearch& roads, int costLimit,
                                 BeyondLimit beyondLimit, const CellTest& isShunned);

/// Draws as often as there are cells, with replacement, and keeps the near ones. A near cell may
/// thus be missed, which lets a robot overlook a prop for a moment.
std::vector<Cell> drawNearCells(const std::vector<Cell>& cells, IRoadSearch& roads, bool firstOnly);

/// Where to stand and which way to face, to knock a bomb away.
struct Kick {
    Cell standing;
    Direction direction;

    bool operator==(const Kick&) const = default;
};

/// A bomb is worth going to only while it has more frames left than this.
constexpr int KICKABLE_FUSE_FRAMES = 50;

/// The kicks that send one of the bombs roughly towards one of the robots: the sideways ones first.
/// A sideways kick needs a row that nothing `stopsSideways`, up to the robot's column.
std::vector<Kick> findKicks(const std::vector<Cell>& bombs, const std::vector<Cell>& robots,
                            const CellTest& holdsBomb, const CellTest& stopsSideways);

/// One of the kicks whose standing cell is not too far away, at random.
std::optional<Kick> drawReachableKick(std::vector<Kick> kicks, IRoadSearch& roads);

}  // namespace fuselo
