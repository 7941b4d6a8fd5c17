/*
 * Computes progress from a fraction of elapsed time with a formula per curve, leaving the
 * piecewise bounce to a helper.
 */
#include "platform/tween/Ease.h"

namespace fuselo {

namespace {

double bounceOut(double time) {
    // A fall and three ever smaller bounces, all on one parabola.
    constexpr double SPAN = 2.75;
    // Each arc reaches 1 at the square root of its height either side of its middle, so 1.5 and
    // 0.25 span 1 to 2 and neighbours meet. Time 0.5 gives 0.125 squared + 0.75 = 0.765625.
    const auto arc = [time](double middle, double height) {
        const double distance = time * SPAN - middle;
        return distance * distance + 1 - height;
    };
    if (time < 1 / SPAN) {
        return arc(0, 1);
    }
    if (time < 2 / SPAN) {
        return arc(1.5, 0.25);
    }
    return time < 2.5 / SPAN ? arc(2.25, 0.0625) : arc(2.625, 0.015625);
}

}  // namespace

double eased(Ease ease, double time) {
    // Ends at exactly 1, without rounding, and is the only place where `Hold` leaves 0.
    if (time >= 1) {
        return 1;
    }
    const double left = 1 - time;
    switch (ease) {
        case Ease::Linear:
            return time;
        case Ease::In:
            return time * time;
        case Ease::Out:
            return 1 - left * left;
        case Ease::InOut:
            return time < 0.5 ? 2 * time * time : 1 - 2 * left * left;
        case Ease::CubicOut:
            return 1 - left * left * left;
        case Ease::BackOut: {
            constexpr double TENTH_OVERSHOOT = 1.70158;
            // Passes 1 and comes back: the peak is about 1.1, near time 0.58.
            return 1 - left * left * ((TENTH_OVERSHOOT + 1) * left - TENTH_OVERSHOOT);
        }
        case Ease::BounceOut:
            return bounceOut(time);
        case Ease::Hold:
            break;
    }
    return 0;
}

}  // namespace fuselo
