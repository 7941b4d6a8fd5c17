#pragma once

#include "foundation/data/Direction.h"

namespace fuselo {

/// One cell as the road search sees it. The arena keeps the block flag and the cost up to date; the
/// search works in the other fields and resets them before each run.
struct Node {
    Node(int column, int row, bool blocked = false) : xGrid(column), yGrid(row), isBlock(blocked) {}

    int xGrid;
    int yGrid;
    bool isBlock;

    /// Scales the estimate for entering the cell.
    double costMultiplier = 1;

    /// When set, a road may leave the node only this way.
    Direction walkDirection = Direction::NONE;

    int lengthToStartPosition = 0;
    int estimatePrice = 0;
    Node* parentNode = nullptr;

    /// True until the search has closed the node.
    bool isCheck = true;
};

}  // namespace fuselo
