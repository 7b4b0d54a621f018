/*
 * Does the arithmetic on rectangles and affine maps that poses, bounds and hit tests rest on.
 * `place` builds a map, `*` chains maps from the inside out, and `inverse` leads back.
 */
#include "clip/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessaloom::clip {

Rect Rect::united(const Rect& other) const
{
    const float x = std::min(left, other.left), y = std::min(top, other.top);
    return {x, y, std::max(right(), other.right()) - x, std::max(bottom(), other.bottom()) - y};
}

Rect Rect::intersected(const Rect& other) const
{
    const float x = std::max(left, other.left), y = std::max(top, other.top);
    // Rectangles that lie apart give a width or height of 0, never a negative one.
    return {x, y, std::max(0.F, std::min(right(), other.right()) - x),
            std::max(0.F, std::min(bottom(), other.bottom()) - y)};
}

Point Rect::clamp(Point p) const
{
    return {std::clamp(p.x, left, right()), std::clamp(p.y, top, bottom())};
}

Matrix Matrix::place(Point position, float scaleX, float scaleY, float degrees, Point pivot)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = degrees == 0 ? 1 : std::cos(radians), sin = degrees == 0 ? 0 : std::sin(radians);
    Matrix m{cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY};
    // The shift is still zero here, so `m(pivot)` is only scaled and turned. At scale 2, pivot (5,
    // 0) and position (100, 100) give a shift of (90, 100).
    const Point shift = position - m(pivot);
    m.tx = shift.x;
    m.ty = shift.y;
    return m;
}

Rect Matrix::operator()(const Rect& rect) const
{
    // Absolute values keep the size positive under turns and mirroring: a quarter turn makes 10 by
    // 20 into 20 by 10.
    return Rect::around((*this)(rect.centre()), {std::abs(a) * rect.width + std::abs(c) * rect.height,
                                                 std::abs(b) * rect.width + std::abs(d) * rect.height});
}

Matrix Matrix::operator*(const Matrix& inner) const
{
    const Point shift = (*this)(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            shift.x,
            shift.y};
}

std::optional<Matrix> Matrix::inverse() const
{
    const float det = a * d - b * c;
    // A scale of zero ends here, before the division.
    if (std::abs(det) < 1e-9F) return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace tessaloom::clip
