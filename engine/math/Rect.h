/*
 * 2-D float rectangle stored as one corner plus a size, with the edges, corners and centre worked
 * out from those four fields on demand. Position and centre setters move the rectangle without
 * resizing it, while edge setters change its size. Nothing here reorders edges, so a negative
 * width makes xMax() smaller than xMin(), and code that may hold such rectangles needs the
 * allowInverse overloads.
 */
#pragma once

#include "engine/math/Vector2.h"

#include <iosfwd>
#include <string>

namespace Engine {

// 2-D rectangle from (x, y) with width and height (may be negative until normalised).
struct Rect {
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x_(x), y_(y), width_(width), height_(height) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x_(position.x), y_(position.y), width_(size.x), height_(size.y) {}

    // Edges are taken as given: xmin 4 and xmax 1 give width -3 instead of being swapped.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float x() const { return x_; }
    constexpr float y() const { return y_; }
    constexpr float width() const { return width_; }
    constexpr float height() const { return height_; }
    void SetX(float v) { x_ = v; }
    void SetY(float v) { y_ = v; }
    void SetWidth(float v) { width_ = v; }
    void SetHeight(float v) { height_ = v; }

    constexpr Vector2 position() const { return {x_, y_}; }
    void SetPosition(const Vector2& p) { x_ = p.x; y_ = p.y; }
    constexpr Vector2 size() const { return {width_, height_}; }
    void SetSize(const Vector2& s) { width_ = s.x; height_ = s.y; }
    constexpr Vector2 center() const { return {x_ + width_ / 2.0f, y_ + height_ / 2.0f}; }
    // Uses the current size, so set the size first; a later SetSize grows from the (x, y) corner
    // and shifts the centre.
    void SetCenter(const Vector2& c) { x_ = c.x - width_ / 2.0f; y_ = c.y - height_ / 2.0f; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    void SetMin(const Vector2& v) { SetXMin(v.x); SetYMin(v.y); }
    void SetMax(const Vector2& v) { SetXMax(v.x); SetYMax(v.y); }

    constexpr float xMin() const { return x_; }
    constexpr float yMin() const { return y_; }
    constexpr float xMax() const { return x_ + width_; }
    constexpr float yMax() const { return y_ + height_; }
    // Moving one edge keeps the opposite edge in place.
    void SetXMin(float v) { const float oldMax = xMax(); x_ = v; width_ = oldMax - x_; }
    // The old edge must be read before y_ changes, because yMax() depends on y_. With y 2 and
    // height 3, SetYMin(4) leaves height 1.
    void SetYMin(float v) { const float oldMax = yMax(); y_ = v; height_ = oldMax - y_; }
    // A value below x_ leaves a negative width.
    void SetXMax(float v) { width_ = v - x_; }
    void SetYMax(float v) { height_ = v - y_; }

    // Min edges inclusive, max edges exclusive. allowInverse also accepts negative sizes.
    bool Contains(const Vector2& point) const;
    bool Contains(const Vector2& point, bool allowInverse) const;
    bool Overlaps(const Rect& other) const;
    bool Overlaps(const Rect& other, bool allowInverse) const;

    // (0,0) is the min corner, (1,1) the max corner; PointToNormalized clamps to [0, 1].
    static Vector2 NormalizedToPoint(const Rect& rect, const Vector2& normalized);
    static Vector2 PointToNormalized(const Rect& rect, const Vector2& point);

    // Exact float compare, unlike the approximate == of Vector2. Two rectangles covering the same
    // area with opposite size signs are unequal.
    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.x_ == b.x_ && a.y_ == b.y_ && a.width_ == b.width_ && a.height_ == b.height_;
    }
    friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
    std::string ToString() const;

    // Defined below the struct, since a constexpr object needs the complete type.
    static const Rect zero;

private:
    float x_ = 0.0f;
    float y_ = 0.0f;
    float width_ = 0.0f;
    float height_ = 0.0f;
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

std::ostream& operator<<(std::ostream& os, const Rect& r);

} // namespace Engine
