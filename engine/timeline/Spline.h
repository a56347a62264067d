#pragma once
// Spline: a path through knots, a Catmull-Rom curve (it passes through every knot) or straight segments.
// Positions are read by normalised t over the whole path (each segment an equal share) or by distance
// along it (arc length, from a table rebuilt when the knots change). An open path with no knots reads the
// origin, with one knot that knot.
//
// SplineContainer: a component holding splines in its object's local space; its Evaluate functions answer
// in world space.
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {

struct BezierKnot {
    Vector3 Position;
    Vector3 TangentIn;   // kept for authored data; Catmull-Rom paths work them out from the neighbours
    Vector3 TangentOut;
    Quaternion Rotation = Quaternion::identity;

    BezierKnot() = default;
    BezierKnot(const Vector3& position) : Position(position) {}
};

enum class SplineType { CatmullRom = 0, Linear = 1 };

class Spline {
public:
    Spline() = default;
    explicit Spline(const std::vector<Vector3>& points, bool closed = false);

    int Count() const { return static_cast<int>(knots_.size()); }
    const std::vector<BezierKnot>& Knots() const { return knots_; }
    const BezierKnot& operator[](int index) const;  // Engine::Error when out of range
    void SetKnot(int index, const BezierKnot& knot);
    void Add(const BezierKnot& knot);
    void Insert(int index, const BezierKnot& knot);
    void RemoveAt(int index);
    void Clear();

    bool Closed() const { return closed_; }
    void SetClosed(bool closed);
    SplineType type() const { return type_; }
    void SetType(SplineType type);

    // t in [0, 1] (clamped; wraps when closed).
    Vector3 EvaluatePosition(float t) const;
    // Direction of travel at t (not normalised; zero on a path that goes nowhere).
    Vector3 EvaluateTangent(float t) const;
    float GetLength() const;
    // The point `distance` along the path from its first knot (clamped to the path, or around it when closed).
    Vector3 GetPointAtDistance(float distance) const;
    Vector3 GetTangentAtDistance(float distance) const;
    // Normalised t of the point `distance` along the path.
    float DistanceToT(float distance) const;
    // t of the point of the path nearest to point (searched on the arc-length table, then refined).
    float GetNearestT(const Vector3& point) const;

private:
    int SegmentCount() const;
    const Vector3& P(int i) const;  // knot position with the ends extended (open) or wrapped (closed)
    Vector3 SegmentPoint(int segment, float u) const;
    Vector3 SegmentTangent(int segment, float u) const;
    void BuildTable() const;

    std::vector<BezierKnot> knots_;
    bool closed_ = false;
    SplineType type_ = SplineType::CatmullRom;

    mutable bool dirty_ = true;
    mutable std::vector<float> table_;  // cumulative length at each sample
    mutable std::vector<Vector3> extended_;
};

class SplineContainer : public Component {
    ENGINE_COMPONENT(SplineContainer)
public:
    SplineContainer() { Splines.emplace_back(); }
    SplineContainer(const SplineContainer& other) = default;

    std::vector<Spline> Splines;

    // The first spline (one is always there unless Splines was emptied).
    Spline& spline();
    const Spline& spline() const;

    // World space, on spline `index`.
    Vector3 EvaluatePosition(float t, int index = 0) const;
    Vector3 EvaluateTangent(float t, int index = 0) const;
    // Distance measured in the container's local units.
    Vector3 GetPointAtDistance(float distance, int index = 0) const;
    float CalculateLength(int index = 0) const;

private:
    const Spline& At(int index) const;
};

}  // namespace Engine
