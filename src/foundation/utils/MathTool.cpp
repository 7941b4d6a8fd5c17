/*
 * Clamps values and draws random integers, after checking the bounds.
 */
#include "foundation/utils/MathTool.h"

#include <algorithm>

#include "platform/core/Chance.h"
#include "platform/core/Error.h"

namespace fuselo {
namespace {

void checkBounds(double low, double high) {
    if (low > high) {
        throw ArgumentError("Argument error!");
    }
}

}  // namespace

double MathTool::limitRange(double value, double low, double high) {
    // `std::clamp` is undefined when the lower bound exceeds the upper, so this check must come
    // first.
    checkBounds(low, high);
    return std::clamp(value, low, high);
}

int MathTool::randomInt(int low, int high) {
    checkBounds(low, high);
    // The 1.0 makes the sum a double, so the largest `high` cannot overflow. For 1 to 3, a draw of
    // 0.5 gives 3 * 0.5 + 1 = 2.5, cut to 2.
    return static_cast<int>((high + 1.0 - low) * randomReal() + low);
}

}  // namespace fuselo
