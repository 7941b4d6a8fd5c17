#include "foundation/devkit/mVector.h"

#include <algorithm>

#include "foundation/devkit/TF_Class.h"
#include "platform/core/Strings.h"

namespace fuselo {

std::string mVector::toString() const {
    // Adding 0 turns a negative zero into a plain one.
    const auto rounded = [](double value) {
        return numberText(std::round(value * 1000) / 1000 + 0.0);
    };
    return concat("[", rounded(x), ", ", rounded(y), "]");
}

mVector mVector::div(double divisor) const {
    const double safe = divisor == 0 ? 0.0001 : divisor;
    return {x / safe, y / safe};
}

mVector mVector::rotateRadian(double radians) const {
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {x * cosine - y * sine, y * cosine + x * sine};
}

double mVector::radianBetween(mVector v) const {
    // Rounding can carry the cosine of parallel vectors just past 1.
    return std::acos(std::clamp(dot(v) / (length() * v.length()), -1.0, 1.0));
}

void mVector::setLength(double newLength) {
    *this = length() == 0 ? mVector{newLength, 0} : mult(newLength / length());
}

double mVector::angle() const {
    return TF_Class::atan2D(y, x);
}

}  // namespace fuselo
