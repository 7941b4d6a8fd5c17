/*
 * Wraps the standard radian functions so that callers can work in degrees, and brings angles into
 * fixed ranges. The functions keep no state. The range functions take a remainder first, so any
 * number of full turns is accepted.
 */
#pragma once

#include <cmath>

#include "foundation/devkit/mVector.h"

namespace fuselo {

/// Trigonometry in degrees.
struct TF_Class {
    struct Polar {
        double r = 0;
        double t = 0;
    };

    static double degreesToRadians(double degrees) { return toRadians(degrees); }
    static double radiansToDegrees(double radians) { return radians * 180 / PI; }

    static double sinD(double degrees) { return std::sin(toRadians(degrees)); }
    static double cosD(double degrees) { return std::cos(toRadians(degrees)); }
    static double tanD(double degrees) { return std::tan(toRadians(degrees)); }
    // A ratio outside -1 .. 1 gives not a number, here and in `acosD`.
    static double asinD(double ratio) { return radiansToDegrees(std::asin(ratio)); }
    static double acosD(double ratio) { return radiansToDegrees(std::acos(ratio)); }
    static double atanD(double ratio) { return radiansToDegrees(std::atan(ratio)); }
    // Unlike `atanD`, this tells opposite quadrants apart: (1, -1) gives 135, where the ratio -1
    // alone gives -45.
    static double atan2D(double y, double x) { return radiansToDegrees(std::atan2(y, x)); }

    static double distance(double x1, double y1, double x2, double y2) {
        return std::hypot(x2 - x1, y2 - y1);
    }
    static double angleOfLine(double x1, double y1, double x2, double y2) {
        return atan2D(y2 - y1, x2 - x1);
    }
    static Polar cartesianToPolar(mVector v) { return {v.length(), v.angle()}; }

    /// Into 0 .. 360.
    static double fixAngle(double degrees) {
        // The remainder keeps the sign of the input, so -450 leaves -90 and becomes 270.
        const double rest = std::fmod(degrees, 360);
        return rest < 0 ? rest + 360 : rest;
    }

    /// Into -180 .. 180.
    static double FormatAngle(double degrees) {
        // 270 becomes -90 and -200 becomes 160, while 180 and -180 both stay as they are.
        const double rest = std::fmod(degrees, 360);
        return std::abs(rest) > 180 ? rest - std::copysign(360, rest) : rest;
    }

    /// Into -90 .. 90: what lies above is reflected, and what lies below is shifted.
    static double FormatAngle90(double degrees) {
        // 120 and -120 both give 60.
        const double rest = std::fmod(degrees, 180);
        return std::abs(rest) > 90 ? 180 - std::abs(rest) : rest;
    }
};

}  // namespace fuselo
