/*
 * Evaluates paths through knots by normalised t or by distance, and finds the t nearest to a
 * point. Changing the knots, the type or whether the path is closed only marks the spline dirty;
 * the next read calls BuildTable, which refills the padded knot positions and the table of
 * cumulative lengths. Reads by distance are turned into a t by DistanceToT and then follow the
 * same route as reads by t. SplineContainer picks a spline by index and passes its local points
 * and tangents through the object's transform.
 */
#include "engine/timeline/Spline.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {
namespace {

constexpr int kSamplesPerSegment = 64;

// NaN is caught first because std::clamp would hand it back, and it would then be cast to a
// segment index.
float Clamp01(float t) { return std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f); }

}  // namespace

Spline::Spline(const std::vector<Vector3>& points, bool closed) : closed_(closed) {
    for (const Vector3& p : points) knots_.emplace_back(p);
}

const BezierKnot& Spline::operator[](int index) const {
    if (index < 0 || index >= Count()) {
        throw Error("Spline knot " + std::to_string(index) + " out of range (" + std::to_string(Count()) + " knots)");
    }
    return knots_[static_cast<std::size_t>(index)];
}

void Spline::SetKnot(int index, const BezierKnot& knot) {
    (void)operator[](index);
    // The discarded operator[] call above is the range check: it throws before anything changes.
    knots_[static_cast<std::size_t>(index)] = knot;
    dirty_ = true;
}

void Spline::Add(const BezierKnot& knot) {
    knots_.push_back(knot);
    dirty_ = true;
}

void Spline::Insert(int index, const BezierKnot& knot) {
    // index may equal Count(), which appends the knot.
    if (index < 0 || index > Count()) {
        throw Error("Spline insert at " + std::to_string(index) + " out of range (" + std::to_string(Count()) + " knots)");
    }
    knots_.insert(knots_.begin() + index, knot);
    dirty_ = true;
}

void Spline::RemoveAt(int index) {
    (void)operator[](index);
    knots_.erase(knots_.begin() + index);
    dirty_ = true;
}

void Spline::Clear() {
    knots_.clear();
    dirty_ = true;
}

void Spline::SetClosed(bool closed) {
    closed_ = closed;
    dirty_ = true;
}

void Spline::SetType(SplineType type) {
    type_ = type;
    dirty_ = true;
}

int Spline::SegmentCount() const {
    const int n = Count();
    if (n < 2) return 0;
    // A closed path has one more segment, from the last knot back to the first: 4 knots give 4
    // segments closed and 3 open.
    return closed_ ? n : n - 1;
}

// extended_ holds the knots with one more point before and two after: for an open path the ends are
// mirrored (so the curve leaves its first knot heading for the second), for a closed one they wrap.
const Vector3& Spline::P(int i) const { return extended_[static_cast<std::size_t>(i + 1)]; }

// Does nothing unless the spline is dirty. The order matters: SegmentPoint reads extended_ through
// P, so the padding must be complete before the lengths are sampled.
void Spline::BuildTable() const {
    if (!dirty_) return;
    dirty_ = false;
    extended_.clear();
    table_.clear();
    const int n = Count();
    if (n == 0) return;
    auto pos = [&](int i) { return knots_[static_cast<std::size_t>(i)].Position; };
    if (closed_) {
        extended_.push_back(pos(n - 1));
        for (int i = 0; i < n; ++i) extended_.push_back(pos(i));
        extended_.push_back(pos(0));
        extended_.push_back(pos(n > 1 ? 1 : 0));
    } else {
        // With knots at x = 0 and x = 10 the added points are -10 and 20, which makes a two-knot
        // curve a straight line at even speed. A single knot has no neighbour to mirror and is
        // repeated.
        extended_.push_back(n > 1 ? pos(0) * 2.0f - pos(1) : pos(0));
        for (int i = 0; i < n; ++i) extended_.push_back(pos(i));
        extended_.push_back(n > 1 ? pos(n - 1) * 2.0f - pos(n - 2) : pos(0));
        extended_.push_back(extended_.back());
    }
    const int segments = SegmentCount();
    // Entry i is the length from the start to t = i / (segments * kSamplesPerSegment), so the
    // table has one entry more than there are samples. DistanceToT relies on this spacing. A
    // single knot leaves just the 0, hence length 0.
    table_.push_back(0.0f);
    Vector3 last = segments > 0 ? SegmentPoint(0, 0.0f) : pos(0);
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= kSamplesPerSegment; ++k) {
            const Vector3 p = SegmentPoint(s, static_cast<float>(k) / kSamplesPerSegment);
            table_.push_back(table_.back() + (p - last).magnitude());
            last = p;
        }
    }
}

// Segment s runs from knot s at u = 0 to the next knot at u = 1. The two outer points only shape
// the curve between them, and a linear path doesn't read them.
Vector3 Spline::SegmentPoint(int s, float u) const {
    const Vector3& p1 = P(s);
    const Vector3& p2 = P(s + 1);
    if (type_ == SplineType::Linear) return Vector3::LerpUnclamped(p1, p2, u);
    const Vector3& p0 = P(s - 1);
    const Vector3& p3 = P(s + 2);
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

// The derivative of SegmentPoint by u, so the two formulas must change together. Its length is per
// segment, not per unit of t over the whole path.
Vector3 Spline::SegmentTangent(int s, float u) const {
    const Vector3& p1 = P(s);
    const Vector3& p2 = P(s + 1);
    if (type_ == SplineType::Linear) return p2 - p1;
    const Vector3& p0 = P(s - 1);
    const Vector3& p3 = P(s + 2);
    return ((p2 - p0) + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * (2.0f * u) +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * (3.0f * u * u)) *
           0.5f;
}

Vector3 Spline::EvaluatePosition(float t) const {
    BuildTable();
    if (knots_.empty()) return Vector3::zero;
    const int segments = SegmentCount();
    if (segments == 0) return knots_.front().Position;
    // t = 1 is left alone so that it reads the end of the last segment; on a closed path 2.25
    // becomes 0.25.
    if (closed_ && t > 1.0f) t = t - std::floor(t);
    const float x = Clamp01(t) * static_cast<float>(segments);
    // The whole part of x picks the segment and the rest is u: with 3 segments, t = 0.5 gives x =
    // 1.5, so segment 1 at u = 0.5. At t = 1, x is 3 and the min keeps segment 2, read at u = 1.
    const int s = std::min(segments - 1, static_cast<int>(x));
    return SegmentPoint(s, x - static_cast<float>(s));
}

Vector3 Spline::EvaluateTangent(float t) const {
    BuildTable();
    const int segments = SegmentCount();
    if (segments == 0) return Vector3::zero;
    if (closed_ && t > 1.0f) t = t - std::floor(t);
    const float x = Clamp01(t) * static_cast<float>(segments);
    const int s = std::min(segments - 1, static_cast<int>(x));
    return SegmentTangent(s, x - static_cast<float>(s));
}

float Spline::GetLength() const {
    BuildTable();
    return table_.empty() ? 0.0f : table_.back();
}

// Finds the two table entries around the distance and interpolates between them. On a straight
// two-knot path 10 long, distance 5 is entry 32 of 64, so i = 32, frac = 1 and t = (31 + 1) / 64 =
// 0.5.
float Spline::DistanceToT(float distance) const {
    BuildTable();
    const float length = GetLength();
    const int segments = SegmentCount();
    if (segments == 0 || length <= 0.0f || std::isnan(distance)) return 0.0f;
    if (closed_) {
        distance = std::fmod(distance, length);
        // fmod keeps the sign of distance: on a loop 10 long, -3 stays -3 and becomes 7 here.
        if (distance < 0.0f) distance += length;
    }
    distance = std::clamp(distance, 0.0f, length);
    const auto it = std::lower_bound(table_.begin(), table_.end(), distance);
    // Distance 0 finds entry 0, which has no entry before it, so i starts at 1.
    const std::size_t i = std::max<std::size_t>(1, static_cast<std::size_t>(it - table_.begin()));
    if (i >= table_.size()) return 1.0f;
    const float a = table_[i - 1];
    const float b = table_[i];
    // Equal entries come from knots at the same place; the test avoids dividing by zero.
    const float frac = b > a ? (distance - a) / (b - a) : 0.0f;
    const float samples = static_cast<float>(segments * kSamplesPerSegment);
    return (static_cast<float>(i - 1) + frac) / samples;
}

Vector3 Spline::GetPointAtDistance(float distance) const { return EvaluatePosition(DistanceToT(distance)); }

Vector3 Spline::GetTangentAtDistance(float distance) const { return EvaluateTangent(DistanceToT(distance)); }

// Measures the distance at equal steps of t, then narrows the bracket around the best sample. On a
// tie the earlier sample wins.
float Spline::GetNearestT(const Vector3& point) const {
    BuildTable();
    const int segments = SegmentCount();
    if (segments == 0) return 0.0f;
    const int samples = segments * kSamplesPerSegment;
    int best = 0;
    float bestD = (EvaluatePosition(0.0f) - point).sqrMagnitude();
    for (int i = 1; i <= samples; ++i) {
        const float d = (EvaluatePosition(static_cast<float>(i) / samples) - point).sqrMagnitude();
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    // Refine between the neighbouring samples by halving.
    float lo = static_cast<float>(std::max(0, best - 1)) / samples;
    float hi = static_cast<float>(std::min(samples, best + 1)) / samples;
    // Each round drops the outer third on the side of the farther probe, so 24 rounds leave about
    // 0.00006 of the bracket.
    for (int k = 0; k < 24; ++k) {
        const float m1 = lo + (hi - lo) / 3.0f;
        const float m2 = hi - (hi - lo) / 3.0f;
        if ((EvaluatePosition(m1) - point).sqrMagnitude() < (EvaluatePosition(m2) - point).sqrMagnitude()) {
            hi = m2;
        } else {
            lo = m1;
        }
    }
    return (lo + hi) * 0.5f;
}

Spline& SplineContainer::spline() {
    // Adds an empty spline when there is none, while the const overload throws through At.
    if (Splines.empty()) Splines.emplace_back();
    return Splines.front();
}

const Spline& SplineContainer::spline() const { return At(0); }

const Spline& SplineContainer::At(int index) const {
    if (index < 0 || index >= static_cast<int>(Splines.size())) {
        throw Error("SplineContainer on \"" + name() + "\" has no spline " + std::to_string(index));
    }
    return Splines[static_cast<std::size_t>(index)];
}

Vector3 SplineContainer::EvaluatePosition(float t, int index) const {
    const Vector3 local = At(index).EvaluatePosition(t);
    // Without a transform the local point is returned as it is.
    return transform() ? transform()->TransformPoint(local) : local;
}

Vector3 SplineContainer::EvaluateTangent(float t, int index) const {
    const Vector3 local = At(index).EvaluateTangent(t);
    return transform() ? transform()->TransformVector(local) : local;
}

Vector3 SplineContainer::GetPointAtDistance(float distance, int index) const {
    const Vector3 local = At(index).GetPointAtDistance(distance);
    return transform() ? transform()->TransformPoint(local) : local;
}

float SplineContainer::CalculateLength(int index) const { return At(index).GetLength(); }

}  // namespace Engine
