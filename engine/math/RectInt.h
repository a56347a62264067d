/*
 * Integer rectangle kept as a corner and a signed size. The edge getters sort the two sides on
 * each call, so containment, overlap and clamping bounds also work for negative sizes, whereas
 * position and size return the raw fields.
 */
#pragma once

#include "engine/math/Vector2Int.h"

namespace Engine {

// Integer rectangle; max edges exclusive.
struct RectInt {
    constexpr RectInt() = default;
    constexpr RectInt(int x, int y, int width, int height) : x_(x), y_(y), width_(width), height_(height) {}
    constexpr RectInt(const Vector2Int& position, const Vector2Int& size)
        : x_(position.x), y_(position.y), width_(size.x), height_(size.y) {}

    constexpr int x() const { return x_; }
    constexpr int y() const { return y_; }
    constexpr int width() const { return width_; }
    constexpr int height() const { return height_; }
    void SetX(int v) { x_ = v; }
    void SetY(int v) { y_ = v; }
    void SetWidth(int v) { width_ = v; }
    void SetHeight(int v) { height_ = v; }

    // Picks the smaller side: x 5 with width -3 gives xMin() 2 and xMax() 5. The sum must fit in
    // an int.
    constexpr int xMin() const { return x_ < x_ + width_ ? x_ : x_ + width_; }
    constexpr int yMin() const { return y_ < y_ + height_ ? y_ : y_ + height_; }
    constexpr int xMax() const { return x_ > x_ + width_ ? x_ : x_ + width_; }
    constexpr int yMax() const { return y_ > y_ + height_ ? y_ : y_ + height_; }
    constexpr Vector2Int position() const { return {x_, y_}; }
    constexpr Vector2Int size() const { return {width_, height_}; }
    constexpr Vector2Int min() const { return {xMin(), yMin()}; }
    constexpr Vector2Int max() const { return {xMax(), yMax()}; }
    // Halves in float so odd sizes keep their fraction: x 0 with width 3 gives 1.5.
    constexpr Vector2 center() const {
        return {static_cast<float>(x_) + width_ / 2.0f, static_cast<float>(y_) + height_ / 2.0f};
    }
    void SetMinMax(const Vector2Int& min, const Vector2Int& max) {
        x_ = min.x; y_ = min.y; width_ = max.x - min.x; height_ = max.y - min.y;
    }

    // With the max edges excluded, a zero width or height contains no point.
    constexpr bool Contains(const Vector2Int& p) const {
        return p.x >= xMin() && p.y >= yMin() && p.x < xMax() && p.y < yMax();
    }
    constexpr bool Overlaps(const RectInt& o) const {
        return o.xMin() < xMax() && o.xMax() > xMin() && o.yMin() < yMax() && o.yMax() > yMin();
    }
    // Shrinks this rectangle to lie inside bounds.
    void ClampToBounds(const RectInt& bounds) {
        // The corner is clamped first, and the size is then cut to the room left beyond it. In
        // bounds 0..10, x 8 with width 5 becomes width 2, while x -2 with width 5 becomes x 0 and
        // keeps width 5.
        const int nx = Mathf::Max(Mathf::Min(bounds.xMax(), x_), bounds.xMin());
        const int ny = Mathf::Max(Mathf::Min(bounds.yMax(), y_), bounds.yMin());
        const int nw = Mathf::Min(bounds.xMax() - nx, width_);
        const int nh = Mathf::Min(bounds.yMax() - ny, height_);
        x_ = nx; y_ = ny; width_ = nw; height_ = nh;
    }

    // Compares raw fields, so (5, 0, -3, 1) and (2, 0, 3, 1) differ although they cover the same
    // cells.
    friend constexpr bool operator==(const RectInt& a, const RectInt& b) {
        return a.x_ == b.x_ && a.y_ == b.y_ && a.width_ == b.width_ && a.height_ == b.height_;
    }
    friend constexpr bool operator!=(const RectInt& a, const RectInt& b) { return !(a == b); }

private:
    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace Engine
