#pragma once

#include <vector>

#include "foundation/data/Cell.h"

namespace fuselo {

/// The result of one road search.
struct AstartPath {
    static constexpr int NO_ROAD = -1;
    static constexpr int ALREADY_THERE = -2;

    int cost = NO_ROAD;

    /// From the start to the target, both included. Empty when there is no road.
    std::vector<Cell> pathArray;
};

/// Finds the roads of one robot, from the cell that it stands on.
class IRoadSearch {
public:
    virtual ~IRoadSearch() = default;
    virtual AstartPath findPath(Cell target) = 0;
};

}  // namespace fuselo
