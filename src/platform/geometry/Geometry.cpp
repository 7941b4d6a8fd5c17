/*
 * Combines rectangles by their edges and turns transform fields into matrices that map rectangles
 * and can be undone. Each result is a new value, and an empty rectangle or a singular matrix gets
 * an answer of its own instead of an error.
 */
#include "platform/geometry/Geometry.h"

#include <algorithm>

namespace fuselo {

namespace {

Rect between(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

}  // namespace

Rect Rect::united(const Rect& other) const {
    if (other.empty()) {
        return *this;
    }
    if (empty()) {
        return other;
    }
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Rect Rect::intersected(const Rect& other) const {
    // Without this check, rectangles that lie apart would give a negative width or height.
    if (!intersects(other)) {
        return {};
    }
    return between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                   std::min(bottom(), other.bottom()));
}

Rect Rect::inflated(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Rect Rect::roundedOut() const {
    // An edge that misses a whole number only by rounding error is not worth a row of pixels.
    constexpr double SLACK = 1e-6;
    // Both edges move inwards before rounding, so a right edge of 10.0000001 stays 10 instead of
    // taking in column 10.
    return between(std::floor(x + SLACK), std::floor(y + SLACK), std::ceil(right() - SLACK),
                   std::ceil(bottom() - SLACK));
}

Rect Matrix::apply(const Rect& rect) const {
    const Point corner = apply(rect.topLeft());
    // The two sides as mapped vectors; their negative parts pull the corner left or up. A quarter
    // turn (0, 1, -1, 0) of a 4 by 2 rectangle at the origin gives (-2, 0) with size 2 by 4.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
            std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
    if (!isInvertible()) {
        return {0, 0, 0, 0, 0, 0};
    }
    const double determinant = a * d - b * c;
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

Matrix Transform::matrix() const {
    Matrix result = Matrix::scaling(scaleX, scaleY);
    if (rotation != 0 || skewX != 0 || skewY != 0) {
        result = {scaleX * std::cos(skewY + rotation), scaleX * std::sin(skewY + rotation),
                  -scaleY * std::sin(skewX + rotation), scaleY * std::cos(skewX + rotation)};
    }
    // Chosen so that the pivot lands exactly on (x, y): with scale 2, pivot 10 and x 100, tx is
    // 80, and 2 * 10 + 80 is 100 again.
    result.tx = x - result.a * pivotX - result.c * pivotY;
    result.ty = y - result.b * pivotX - result.d * pivotY;
    return result;
}

}  // namespace fuselo
