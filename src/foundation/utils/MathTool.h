#pragma once

namespace fuselo {

/// Both throw an `ArgumentError` when the lower bound exceeds the upper.
struct MathTool {
    static double limitRange(double value, double low, double high);

    /// From `low` to `high`, both included.
    static int randomInt(int low, int high);
};

}  // namespace fuselo
