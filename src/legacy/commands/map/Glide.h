#pragma once

#include "platform/geometry/Geometry.h"

namespace fuselo::legacy {

/// A move along one axis that ends exactly on its aim, and meanwhile drifts into the aim's lane.
/// A move across has arrived on its aim's column exactly; one up or down, within a pixel of its
/// row.
struct Glide {
    double distanceFrom(Point position) const {
        return std::abs(across ? aim.x - position.x : aim.y - position.y);
    }

    bool hasArrived(Point position) const {
        return across ? position.x == aim.x : std::abs(aim.y - position.y) < 1;
    }

    /// The drift into the lane alone, which goes on in the frame of the landing.
    Point driftFrom(Point position) const {
        const auto drift = [](double from, double to, double step) {
            return std::abs(to - from) > 1 ? from + step : from;
        };
        if (across) {
            return {position.x, drift(position.y, aim.y, speed.y)};
        }
        return {drift(position.x, aim.x, speed.x), position.y};
    }

    /// Where one frame leads.
    Point stepFrom(Point position) const {
        const auto advance = [](double from, double to, double step) {
            return std::abs(step) < std::abs(to - from) ? from + step : to;
        };
        const Point drifted = driftFrom(position);
        if (across) {
            return {advance(position.x, aim.x, speed.x), drifted.y};
        }
        return {drifted.x, advance(position.y, aim.y, speed.y)};
    }

    Point aim;
    Point speed;
    bool across = false;
};

}  // namespace fuselo::legacy
