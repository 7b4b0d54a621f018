#pragma once

#include <cstdint>
#include <optional>

namespace tessaloom::clip {

struct Point {
    float x = 0, y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0, height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    float left = 0, top = 0, width = 0, height = 0;

    /// A rectangle of the given size around a point.
    static constexpr Rect around(Point centre, Size size)
    {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    constexpr float right() const { return left + width; }
    constexpr float bottom() const { return top + height; }
    constexpr Point centre() const { return {left + width / 2, top + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    /// The right and bottom edges lie outside, so rectangles that tile an area never share a point.
    constexpr bool contains(Point p) const { return p.x >= left && p.x < right() && p.y >= top && p.y < bottom(); }
    constexpr bool overlaps(const Rect& other) const
    {
        return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
    }

    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    /// The nearest point within the rectangle, its edges included.
    Point clamp(Point p) const;

    bool operator==(const Rect&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales and turns about `pivot`, which lands on `position`.
    static Matrix place(Point position, float scaleX, float scaleY, float degrees, Point pivot);

    constexpr Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright bounds of a mapped rectangle.
    Rect operator()(const Rect& rect) const;
    /// First `inner`, then this.
    Matrix operator*(const Matrix& inner) const;
    /// Nothing when the map squashes the plane flat.
    std::optional<Matrix> inverse() const;

    bool operator==(const Matrix&) const = default;
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255;

    bool operator==(const Color&) const = default;
};

/// The colour written as 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex)
{
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex)};
}

} // namespace tessaloom::clip
