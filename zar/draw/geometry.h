#pragma once

#include <array>
#include <concepts>
#include <initializer_list>
#include <span>

namespace zar {

/// Lets whole numbers and reals mix inside the braces of a point, rectangle or colour.
template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

/// A place in drawing units, +y up.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto across, Number auto up)
        : x(static_cast<double>(across)), y(static_cast<double>(up)) {}

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
    friend constexpr Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
};

/// A rectangle given by its lower left corner and its size.
struct Rect {
    double left = 0;
    double bottom = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto x, Number auto y, Number auto across, Number auto up)
        : left(static_cast<double>(x)),
          bottom(static_cast<double>(y)),
          width(static_cast<double>(across)),
          height(static_cast<double>(up)) {}

    /// With these opposite corners, in any order.
    static constexpr Rect between(Point a, Point b) {
        const auto span = [](double from, double to) { return from < to ? to - from : from - to; };
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, span(a.x, b.x), span(a.y, b.y)};
    }

    static constexpr Rect around(Point centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    constexpr double right() const { return left + width; }
    constexpr double top() const { return bottom + height; }
    constexpr Point lowerLeft() const { return {left, bottom}; }
    constexpr Point upperRight() const { return {right(), top()}; }
    constexpr Point centre() const { return {left + width / 2, bottom + height / 2}; }

    constexpr std::array<Point, 4> corners() const {
        return {{{left, bottom}, {right(), bottom}, {right(), top()}, {left, top()}}};
    }

    constexpr bool contains(Point p) const {
        return p.x >= left && p.x <= right() && p.y >= bottom && p.y <= top();
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
    friend constexpr Rect operator+(const Rect& r, Point by) {
        return {r.left + by.x, r.bottom + by.y, r.width, r.height};
    }
};

/// The direction of an axis of rotation through the origin.
struct Axis {
    double x = 0;
    double y = 0;
    double z = 1;
};

/// An argument that takes an array, a vector, a span or a list in braces. It owns nothing.
template <class T>
struct Several : std::span<const T> {
    using std::span<const T>::span;
    constexpr Several(std::span<const T> items) : std::span<const T>(items) {}
    constexpr Several(std::initializer_list<T> items)
        : std::span<const T>(items.begin(), items.size()) {}
};

using Points = Several<Point>;

/// The point at `radius` from the origin in the compass direction `degrees` (0 up, clockwise).
Point compassPoint(double radius, double degrees);

/// The smallest rectangle that holds all of `points`.
Rect bounds(Points points);

/// What two rectangles have in common; without width or height when that is nothing.
Rect overlap(const Rect& a, const Rect& b);

}  // namespace zar
