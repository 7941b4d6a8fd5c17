#pragma once

#include <cmath>
#include <numbers>

namespace fuselo {

constexpr double PI = std::numbers::pi;

constexpr double toRadians(double degrees) {
    return degrees * PI / 180;
}

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;

    double length() const { return std::hypot(x, y); }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }

    bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }

    /// Touching edges do not count.
    bool intersects(const Rect& other) const {
        return right() > other.x && x < other.right() && bottom() > other.y && y < other.bottom();
    }

    /// An empty rectangle adds nothing to a union.
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    Rect inflated(double margin) const;

    /// The smallest rectangle on whole numbers around this one.
    Rect roundedOut() const;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

    bool operator==(const Matrix&) const = default;

    /// This mapping followed by `next`.
    Matrix then(const Matrix& next) const {
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                tx * next.a + ty * next.c + next.tx,
                tx * next.b + ty * next.d + next.ty};
    }

    Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }

    /// The upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;

    bool isUpright() const { return std::abs(b) < 1e-9 && std::abs(c) < 1e-9; }
    bool isInvertible() const { return std::abs(a * d - b * c) > 1e-12; }

    /// A matrix that cannot be inverted gives one that maps everything to the origin.
    Matrix inverted() const;
};

/// A matrix as the fields that people set. Angles are radians, clockwise.
struct Transform {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double skewX = 0;
    double skewY = 0;
    double pivotX = 0;
    double pivotY = 0;

    Matrix matrix() const;
};

}  // namespace fuselo
