#pragma once

#include <vector>

#include "foundation/astar/AstartPath.h"
#include "foundation/astar/Node.h"

namespace fuselo {

/// A best-first search over an arena's nodes, which it works on in place.
///
/// It does not look for the shortest road. A node's estimate is scaled by its multiplier, so roads
/// bend around fire, and a road costs the sum of the estimates between its ends: on a clear field,
/// (L - 1) squared for a direct road of L steps. Every cost limit of the AI is set to that scale.
class NodeSearch {
public:
    /// By column, then row.
    using Grid = std::vector<std::vector<Node>>;

    explicit NodeSearch(Grid& nodes) : nodes_(nodes) {}

    /// The start may be blocked; a blocked goal and a cell outside the grid have no road.
    AstartPath findPath(Cell start, Cell goal);

    /// Answers whether the goal was reached. The road is then the chain of parents from the goal.
    bool startSearch(Node& start, Node& goal);

private:
    Node* nodeAt(Cell cell);
    void resetNodes();
    bool expand(Node& current, Node& goal);

    Grid& nodes_;

    /// In the order of discovery, which decides between equal estimates.
    std::vector<Node*> open_;
};

}  // namespace fuselo
