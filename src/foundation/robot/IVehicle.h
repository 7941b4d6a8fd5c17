#pragma once

namespace fuselo {

/// Marks the pick-ups that a robot rides.
class IVehicle {
public:
    virtual ~IVehicle() = default;
};

}  // namespace fuselo
