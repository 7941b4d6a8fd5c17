#pragma once

#include <vector>

#include "foundation/data/Cell.h"

namespace fuselo::legacy {

/// Draws up to `count` of the cells, each from another quarter of the arena, so that no two touch,
/// not even at a corner.
std::vector<Cell> scatterOverQuarters(const std::vector<Cell>& cells, int count);

}  // namespace fuselo::legacy
