/*
 * Point and overlap tests, corner-relative mapping and text output for Rect. The plain tests
 * assume non-negative sizes; the allowInverse forms either choose the comparisons by the sign of
 * each size or reorder the edges first and reuse the plain test.
 */
#include "engine/math/Rect.h"

#include <cstdio>
#include <ostream>
#include <utility>

namespace Engine {

namespace {

// The same rectangle with non-negative width and height.
Rect OrderMinMax(const Rect& r) {
    float x0 = r.xMin(), x1 = r.xMax(), y0 = r.yMin(), y1 = r.yMax();
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

} // namespace

bool Rect::Contains(const Vector2& p) const {
    return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
}

bool Rect::Contains(const Vector2& p, bool allowInverse) const {
    if (!allowInverse) return Contains(p);
    // With a negative width xMin() is the larger edge, so the comparisons flip while the edge at
    // x_ stays inclusive: x 5 and width -3 accept p.x in (2, 5].
    const bool xIn = (width_ < 0.0f && p.x <= xMin() && p.x > xMax()) || (width_ >= 0.0f && p.x >= xMin() && p.x < xMax());
    const bool yIn = (height_ < 0.0f && p.y <= yMin() && p.y > yMax()) || (height_ >= 0.0f && p.y >= yMin() && p.y < yMax());
    return xIn && yIn;
}

bool Rect::Overlaps(const Rect& o) const {
    // Strict comparisons, so rectangles that only share an edge do not overlap.
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
}

bool Rect::Overlaps(const Rect& o, bool allowInverse) const {
    if (!allowInverse) return Overlaps(o);
    return OrderMinMax(*this).Overlaps(OrderMinMax(o));
}

Vector2 Rect::NormalizedToPoint(const Rect& r, const Vector2& n) {
    return {Mathf::Lerp(r.xMin(), r.xMax(), n.x), Mathf::Lerp(r.yMin(), r.yMax(), n.y)};
}

Vector2 Rect::PointToNormalized(const Rect& r, const Vector2& p) {
    return {Mathf::InverseLerp(r.xMin(), r.xMax(), p.x), Mathf::InverseLerp(r.yMin(), r.yMax(), p.y)};
}

std::string Rect::ToString() const {
    char buf[160];
    std::snprintf(buf, sizeof buf, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", x_, y_, width_, height_);
    return buf;
}

std::ostream& operator<<(std::ostream& os, const Rect& r) { return os << r.ToString(); }

} // namespace Engine
