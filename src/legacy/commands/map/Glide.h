#pragma once

#include "platform/geometry/Geometry.h"

namespace fuselo::legacy {

/// A move along one axis that ends exactly on its aim, and meanwhile drifts into the aim's lane.
struct Glide {
    double distanceFrom(Point position) const {
        return std::abs(across ? aim.x - position.x : aim.y - position.y);
    }

    /// Where one frame leads.
    Point stepFrom(Point position) const {
        const auto advance = [](double from, double to, double step) {
            return std::abs(step) < std::abs(to - from) ? from + step : to;
        };
        const auto drift = [](double from, double to, double step) {
            return std::abs(to - from) > 1 ? from + step : from;
        };
        if (across) {
            return {advance(position.x, aim.x, speed.x), drift(position.y, aim.y, speed.y)};
        }
        return {drift(position.x, aim.x, speed.x), advance(position.y, aim.y, speed.y)};
    }

    Point aim;
    Point speed;
    bool across = false;
};

}  // namespace fuselo::legacy
