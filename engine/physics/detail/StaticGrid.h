#pragma once
// Static colliders (and static triggers) for queries: a 2-D grid of columns over their ground plan, each column
// listing the colliders whose bounds reach into it and the height range they cover. A ray or a sweep walks the
// columns from its start and stops once the nearest hit so far lies within the stretch already walked; columns it
// passes above or below are skipped unread. Bullet's broadphase keeps the same colliders for its contacts, but a
// walk of its tree visits everything along a long ray, several times the cost over a city of boxes.
//
// Colliders added or moved since the last build, and the few so large that they would fill many columns, wait in
// a short list that every query reads whole. The grid is rebuilt at the next query once that list grows long.
#include <LinearMath/btVector3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Engine::Detail {

struct ColliderRecord;

class StaticGrid {
public:
    // Bounds are world-space boxes around the collider's shape.
    void Add(ColliderRecord& record, const btVector3& lo, const btVector3& hi);
    void Update(ColliderRecord& record, const btVector3& lo, const btVector3& hi);
    void Remove(ColliderRecord& record);
    std::size_t size() const { return live_; }

    // visit(record) for every collider whose bounds, grown by `grow`, the segment from + (to - from) t with
    // t in [0, limit] crosses, each once. `limit` is read again after every visit: a visitor that finds a hit
    // lowers it, and the walk ends once it lies within the columns already walked.
    template <typename Visit>
    void Along(const btVector3& from, const btVector3& to, btScalar grow, const btScalar& limit, Visit&& visit);
    // visit(record) for every collider whose bounds overlap the box, each once.
    template <typename Visit>
    void Overlapping(const btVector3& lo, const btVector3& hi, Visit&& visit);

private:
    struct Slot {
        ColliderRecord* record = nullptr;  // null: free
        btVector3 lo{0, 0, 0}, hi{0, 0, 0};
        std::uint32_t stamp = 0;  // last query that looked at it
        int loose = -1;           // index in loose_, or -1
        bool inColumns = false;   // listed in the columns of the last build (at its current bounds)
    };

    // Starts a query: rebuilds when the loose list has grown long, and takes a fresh stamp.
    void BeginQuery();
    void Build();
    void MakeLoose(std::uint32_t slot);
    int ColumnOf(btScalar v, btScalar origin, int count) const;
    // A segment from + delta t, with what the box tests need precomputed.
    struct Segment {
        btVector3 from, delta, inverse;
        bool flat[3];
        Segment(const btVector3& a, const btVector3& d) : from(a), delta(d) {
            for (int i = 0; i < 3; ++i) {
                flat[i] = std::abs(d[i]) < btScalar(1e-12);
                inverse[i] = flat[i] ? btScalar(0) : btScalar(1) / d[i];
            }
        }
        // Whether the part with t in [0, limit] crosses the box.
        bool Crosses(const btVector3& lo, const btVector3& hi, btScalar limit) const;
    };
    // Marks the slot seen by this query; false when it was already.
    bool FirstLook(Slot& s) {
        if (s.stamp == stamp_) return false;
        s.stamp = stamp_;
        return true;
    }

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> loose_;
    std::size_t live_ = 0;
    std::size_t changed_ = 0;  // adds and moves since the last build
    std::uint32_t stamp_ = 0;

    btScalar minX_ = 0, minZ_ = 0, cell_ = 1;
    int nx_ = 0, nz_ = 0;                 // 0: no columns built
    std::vector<std::uint32_t> start_;    // column c lists items_[start_[c] .. start_[c + 1])
    std::vector<std::uint32_t> items_;    // slot indices
    std::vector<btScalar> lowY_, highY_;  // height range of each column's colliders
};

// --- walks ------------------------------------------------------------------------------------------------------

// The box test only spares the exact one: it errs on the generous side, so a shape touched right at the end of
// the segment (by the exact test's own rounding) is not turned away by this one's.
constexpr btScalar kGridSlack = btScalar(1e-5);

inline bool StaticGrid::Segment::Crosses(const btVector3& lo, const btVector3& hi, btScalar limit) const {
    btScalar t0 = 0, t1 = limit + kGridSlack;
    for (int a = 0; a < 3; ++a) {
        if (flat[a]) {
            if (from[a] < lo[a] || from[a] > hi[a]) return false;
            continue;
        }
        btScalar near = (lo[a] - from[a]) * inverse[a], far = (hi[a] - from[a]) * inverse[a];
        if (near > far) std::swap(near, far);
        t0 = std::max(t0, near);
        t1 = std::min(t1, far);
        if (t0 > t1) return false;
    }
    return true;
}

inline int StaticGrid::ColumnOf(btScalar v, btScalar origin, int count) const {
    const btScalar c = std::floor((v - origin) / cell_);
    if (!(c >= 0)) return 0;  // also NaN
    return c >= static_cast<btScalar>(count - 1) ? count - 1 : static_cast<int>(c);
}

template <typename Visit>
void StaticGrid::Along(const btVector3& from, const btVector3& to, btScalar grow, const btScalar& limit,
                       Visit&& visit) {
    if (live_ == 0) return;
    BeginQuery();
    const btVector3 delta = to - from;
    const Segment segment(from, delta);
    const btVector3 g(grow, grow, grow);
    for (std::size_t i = 0; i < loose_.size(); ++i) {
        Slot& s = slots_[loose_[i]];
        FirstLook(s);
        if (segment.Crosses(s.lo - g, s.hi + g, limit)) visit(*s.record);
    }
    if (nx_ == 0) return;
    // The part of the segment over the grid (grown by the sweep's reach).
    btScalar t = 0, end = limit + kGridSlack;
    const btScalar gx0 = minX_ - grow, gx1 = minX_ + cell_ * static_cast<btScalar>(nx_) + grow;
    const btScalar gz0 = minZ_ - grow, gz1 = minZ_ + cell_ * static_cast<btScalar>(nz_) + grow;
    for (const auto& [o, d, lo, hi] : {std::array<btScalar, 4>{from.x(), delta.x(), gx0, gx1},
                                       std::array<btScalar, 4>{from.z(), delta.z(), gz0, gz1}}) {
        if (std::abs(d) < btScalar(1e-12)) {
            if (o < lo || o > hi) return;
            continue;
        }
        btScalar a = (lo - o) / d, b = (hi - o) / d;
        if (a > b) std::swap(a, b);
        t = std::max(t, a);
        end = std::min(end, b);
    }
    auto column = [&](int i, int k, btScalar y0, btScalar y1) {
        const auto c = static_cast<std::size_t>(k) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(i);
        if (lowY_[c] > y1 || highY_[c] < y0) return;  // passes above or below everything here
        for (std::uint32_t q = start_[c]; q < start_[c + 1]; ++q) {
            Slot& s = slots_[items_[q]];
            if (!s.inColumns || !FirstLook(s)) continue;
            if (segment.Crosses(s.lo - g, s.hi + g, limit)) visit(*s.record);
        }
    };
    if (grow <= 0) {
        // A ray: the columns it passes through, in order.
        const btVector3 a = from + delta * t;
        int i = ColumnOf(a.x(), minX_, nx_), k = ColumnOf(a.z(), minZ_, nz_);
        const int si = delta.x() > 0 ? 1 : -1, sk = delta.z() > 0 ? 1 : -1;
        const bool movesX = std::abs(delta.x()) > btScalar(1e-12), movesZ = std::abs(delta.z()) > btScalar(1e-12);
        const btScalar stepX = movesX ? cell_ / std::abs(delta.x()) : BT_LARGE_FLOAT;
        const btScalar stepZ = movesZ ? cell_ / std::abs(delta.z()) : BT_LARGE_FLOAT;
        btScalar nextX = movesX ? (minX_ + static_cast<btScalar>(i + (si > 0)) * cell_ - from.x()) / delta.x() : BT_LARGE_FLOAT;
        btScalar nextZ = movesZ ? (minZ_ + static_cast<btScalar>(k + (sk > 0)) * cell_ - from.z()) / delta.z() : BT_LARGE_FLOAT;
        while (true) {
            const btScalar exit = std::min({nextX, nextZ, end});
            const btScalar ya = from.y() + delta.y() * t, yb = from.y() + delta.y() * exit;
            column(i, k, std::min(ya, yb), std::max(ya, yb));
            if (exit >= end || limit + kGridSlack < exit) return;  // nothing in later columns can be nearer
            t = exit;
            if (nextX < nextZ) {
                i += si;
                nextX += stepX;
                if (i < 0 || i >= nx_) return;
            } else {
                k += sk;
                nextZ += stepZ;
                if (k < 0 || k >= nz_) return;
            }
        }
    }
    // A sweep: stretches of about one column along the main axis, each with the columns its swept box covers.
    const btScalar across = std::max(std::abs(delta.x()), std::abs(delta.z()));
    const btScalar stretch = across > cell_ ? cell_ / across : btScalar(1);
    while (t <= end && t <= limit + kGridSlack) {
        btScalar u = std::min(t + stretch, end);
        if (!(u > t)) u = end;  // a stretch too short to move t
        const btVector3 a = from + delta * t, b = from + delta * u;
        const int i0 = ColumnOf(std::min(a.x(), b.x()) - grow, minX_, nx_);
        const int i1 = ColumnOf(std::max(a.x(), b.x()) + grow, minX_, nx_);
        const int k0 = ColumnOf(std::min(a.z(), b.z()) - grow, minZ_, nz_);
        const int k1 = ColumnOf(std::max(a.z(), b.z()) + grow, minZ_, nz_);
        const btScalar y0 = std::min(a.y(), b.y()) - grow, y1 = std::max(a.y(), b.y()) + grow;
        for (int k = k0; k <= k1; ++k)
            for (int i = i0; i <= i1; ++i) column(i, k, y0, y1);
        if (u >= end || limit + kGridSlack < u) return;
        t = u;
    }
}

template <typename Visit>
void StaticGrid::Overlapping(const btVector3& lo, const btVector3& hi, Visit&& visit) {
    if (live_ == 0) return;
    BeginQuery();
    auto overlaps = [&](const Slot& s) {
        return s.lo.x() <= hi.x() && s.hi.x() >= lo.x() && s.lo.y() <= hi.y() && s.hi.y() >= lo.y() &&
               s.lo.z() <= hi.z() && s.hi.z() >= lo.z();
    };
    for (std::size_t i = 0; i < loose_.size(); ++i) {
        Slot& s = slots_[loose_[i]];
        FirstLook(s);
        if (overlaps(s)) visit(*s.record);
    }
    if (nx_ == 0) return;
    if (hi.x() < minX_ || hi.z() < minZ_ || lo.x() > minX_ + cell_ * static_cast<btScalar>(nx_) ||
        lo.z() > minZ_ + cell_ * static_cast<btScalar>(nz_))
        return;
    const int i0 = ColumnOf(lo.x(), minX_, nx_), i1 = ColumnOf(hi.x(), minX_, nx_);
    const int k0 = ColumnOf(lo.z(), minZ_, nz_), k1 = ColumnOf(hi.z(), minZ_, nz_);
    for (int k = k0; k <= k1; ++k) {
        for (int i = i0; i <= i1; ++i) {
            const auto c = static_cast<std::size_t>(k) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(i);
            if (lowY_[c] > hi.y() || highY_[c] < lo.y()) continue;
            for (std::uint32_t q = start_[c]; q < start_[c + 1]; ++q) {
                Slot& s = slots_[items_[q]];
                if (!s.inColumns || !FirstLook(s)) continue;
                if (overlaps(s)) visit(*s.record);
            }
        }
    }
}

}  // namespace Engine::Detail
