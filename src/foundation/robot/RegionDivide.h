#pragma once

#include <string_view>
#include <vector>

#include "foundation/data/Cell.h"

namespace fuselo {

/// The arena as four overlapping quarters.
struct RegionDivide {
    /// The names of the quarters that hold the cell, from "Area_A" to "Area_D".
    static std::vector<std::string_view> areaJudge(Cell cell);
};

}  // namespace fuselo
