#pragma once

#include "platform/gpu/FragmentFilter.h"

namespace fuselo {

/// The night: darkens a container's picture more and more with the distance from one spot, and
/// leaves its opacity alone. A changed value counts from the next picture on.
class SpotLightFilter : public FragmentFilter {
public:
    explicit SpotLightFilter(double centerX = 0, double centerY = 0, double amount = 1,
                             double radius = 0.25, double size = 0.25, bool useFlicker = false)
        : centerX(centerX),
          centerY(centerY),
          amount(amount),
          radius(radius),
          size(size),
          useFlicker(useFlicker) {}

    std::string source() const override;
    Constants activate(double width, double height) override;

    /// In points from the top-left corner of the filter's area.
    double centerX;
    double centerY;

    /// The gain of the darkening.
    double amount;

    /// The exponent of the fall-off; not a distance.
    double radius;

    /// Of the lit spot, as a share of the area.
    double size;

    /// Scales the exponent at random for every picture.
    bool useFlicker;
};

}  // namespace fuselo
