#pragma once

#include <ostream>

#include "foundation/data/Cell.h"
#include "platform/geometry/Geometry.h"

// How a failed expectation shows the game's small values.

namespace fuselo {

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << "(" << cell.x << ", " << cell.y << ")";
}

inline void PrintTo(Point point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

}  // namespace fuselo
