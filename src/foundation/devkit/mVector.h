#pragma once

#include <cmath>
#include <string>

#include "platform/geometry/Geometry.h"

namespace fuselo {

/// A 2D vector. The operations that end in "Equals" change it and answer it; the others answer a
/// new one. "Angle" means degrees and "Radian" radians; on the screen both turn clockwise.
struct mVector {
    static constexpr double PI_OVER_ONE_EIGHTY = PI / 180;

    void setTo(double newX, double newY) { *this = {newX, newY}; }
    mVector& copyFrom(mVector v) { return *this = v; }
    mVector clone() const { return *this; }

    /// "[0.333, 2]": to three decimals.
    std::string toString() const;

    mVector negate() const { return {-x, -y}; }
    mVector plus(mVector v) const { return {x + v.x, y + v.y}; }
    mVector minus(mVector v) const { return {x - v.x, y - v.y}; }
    mVector mult(double factor) const { return {x * factor, y * factor}; }
    mVector times(mVector v) const { return {x * v.x, y * v.y}; }

    /// A divisor of 0 counts as 0.0001.
    mVector div(double divisor) const;
    mVector normalize() const { return div(length()); }
    mVector getNormal() const { return {-y, x}; }

    mVector rotateRadian(double radians) const;
    mVector rotateAngle(double degrees) const { return rotateRadian(toRadians(degrees)); }
    mVector rotateRadianForTarget(double radians, mVector center) const {
        return minus(center).rotateRadian(radians).plus(center);
    }
    mVector rotateAngleForTarget(double degrees, mVector center) const {
        return rotateRadianForTarget(toRadians(degrees), center);
    }

    void negateEquals() { *this = negate(); }
    mVector& plusEquals(mVector v) { return *this = plus(v); }
    mVector& minusEquals(mVector v) { return *this = minus(v); }
    mVector& multEquals(double factor) { return *this = mult(factor); }
    mVector& divEquals(double divisor) { return *this = div(divisor); }
    mVector& rotateRadianEquals(double radians) { return *this = rotateRadian(radians); }
    mVector& rotateAngleEquals(double degrees) { return *this = rotateAngle(degrees); }
    mVector& rotateRadianForTargetEquals(double radians, mVector center) {
        return *this = rotateRadianForTarget(radians, center);
    }
    mVector& rotateAngleForTargetEquals(double degrees, mVector center) {
        return *this = rotateAngleForTarget(degrees, center);
    }

    double dot(mVector v) const { return x * v.x + y * v.y; }
    double cross(mVector v) const { return x * v.y - y * v.x; }
    double distance(mVector v) const { return minus(v).length(); }
    bool compare(mVector v) const { return x == v.x && y == v.y; }
    bool isNormalTo(mVector v) const { return dot(v) == 0; }

    /// Not a number when either has no length.
    double radianBetween(mVector v) const;
    double angleBetween(mVector v) const { return radianBetween(v) / PI_OVER_ONE_EIGHTY; }

    /// A vector without length is stretched along x.
    double length() const { return std::sqrt(dot(*this)); }
    void setLength(double newLength);

    double angle() const;
    void setAngle(double degrees) { *this = mVector{length(), 0}.rotateAngle(degrees); }

    double x = 0;
    double y = 0;
};

}  // namespace fuselo
