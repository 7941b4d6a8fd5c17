/*
 * Finds a road between two cells by always expanding the open node with the lowest estimate.
 * `findPath` settles the trivial cases, lets `startSearch` link each node to its parent, and then
 * walks those links back from the goal. The working fields live in the shared grid nodes, so each
 * search overwrites the links of the one before.
 */
#include "foundation/astar/NodeSearch.h"

#include <algorithm>

#include "foundation/ai/CellLines.h"

namespace fuselo {

namespace {

constexpr Direction NEIGHBOUR_ORDER[] = {Direction::UP, Direction::DOWN, Direction::LEFT,
                                         Direction::RIGHT};

Cell cellOf(const Node& node) {
    return {node.xGrid, node.yGrid};
}

}  // namespace

AstartPath NodeSearch::findPath(Cell start, Cell goal) {
    Node* first = nodeAt(start);
    Node* last = nodeAt(goal);
    if (!first || !last) {
        return {};
    }
    if (first == last) {
        return {AstartPath::ALREADY_THERE, {goal}};
    }
    if (last->isBlock || !startSearch(*first, *last)) {
        return {};
    }
    AstartPath road{0, {}};
    for (const Node* node = last; node; node = node->parentNode) {
        // The start and the goal both keep an estimate of 0, so only the cells between them add to
        // the cost. A straight road of 4 steps at multiplier 1 has three such cells, each
        // estimated at 3, and costs 9.
        road.cost += node->estimatePrice;
        road.pathArray.push_back(cellOf(*node));
    }
    std::ranges::reverse(road.pathArray);
    return road;
}

bool NodeSearch::startSearch(Node& start, Node& goal) {
    // A null parent marks a node as undiscovered, so links left from an earlier run would keep
    // nodes out of the open list.
    resetNodes();
    open_.assign({&start});
    while (!open_.empty()) {
        // Among equal estimates the first in the list wins. The reference below is to the node in
        // the grid, not to the list's slot, so it outlives the erase.
        const auto cheapest = std::ranges::min_element(open_, {}, &Node::estimatePrice);
        Node& current = **cheapest;
        open_.erase(cheapest);
        current.isCheck = false;
        if (expand(current, goal)) {
            return true;
        }
    }
    return false;
}

bool NodeSearch::expand(Node& current, Node& goal) {
    const int steps = current.lengthToStartPosition;
    for (const Direction direction : NEIGHBOUR_ORDER) {
        if (current.walkDirection != Direction::NONE && current.walkDirection != direction) {
            continue;
        }
        Node* next = nodeAt(cellOf(current) + getStep(direction));
        if (!next || next->isBlock || !next->isCheck) {
            continue;
        }
        // The search stops as soon as the goal is seen beside an expanded node, without comparing
        // other ways in. The goal gets a parent but no estimate.
        if (next == &goal) {
            goal.parentNode = &current;
            return true;
        }
        const int distance = steps + stepsBetween(cellOf(*next), cellOf(goal));
        const auto estimate = static_cast<int>(distance * next->costMultiplier);
        const bool isNew = next->parentNode == nullptr;
        // A node that is still open takes a new parent when this way gives a lower estimate. It is
        // already in the list then, so only new nodes are pushed.
        if (isNew || next->estimatePrice > estimate) {
            next->parentNode = &current;
            next->lengthToStartPosition = steps + 1;
            next->estimatePrice = estimate;
        }
        if (isNew) {
            open_.push_back(next);
        }
    }
    return false;
}

Node* NodeSearch::nodeAt(Cell cell) {
    // The column is checked before it is used to index the rows, and rows are measured per column.
    const bool inside = cell.x >= 0 && cell.x < std::ssize(nodes_) && cell.y >= 0 &&
                        cell.y < std::ssize(nodes_[cell.x]);
    return inside ? &nodes_[cell.x][cell.y] : nullptr;
}

void NodeSearch::resetNodes() {
    for (std::vector<Node>& column : nodes_) {
        for (Node& node : column) {
            node.parentNode = nullptr;
            node.estimatePrice = 0;
            node.lengthToStartPosition = 0;
            node.isCheck = true;
        }
    }
}

}  // namespace fuselo
