/*
 * Converts rotations between quaternions, matrices, angle and axis, Euler angles and pairs of
 * directions, and blends between them. The builders that start from directions normally form a 3x3
 * matrix in LookBasis or FromToUnit, and FromMatrix turns it into a unit quaternion. RotateTowards
 * measures the angle and hands over to SlerpUnclamped, which falls back to LerpUnclamped for close
 * rotations. Since q and -q are the same rotation, both blends negate the second input when the
 * dot product is negative.
 */
#include "engine/math/Quaternion.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace Engine {

namespace {

// Rotation matrix (m[row][col], column vectors) to quaternion; w >= 0 whenever the trace is positive.
Quaternion FromMatrix(const float m[3][3]) {
    float q[4];  // x, y, z, w
    const float trace = m[0][0] + m[1][1] + m[2][2];
    // For a unit quaternion the trace is 4w^2 - 1, so a positive trace means |w| > 0.5 and
    // dividing by it keeps precision. Identity has trace 3: root is 2, w is 1 and x, y, z are 0.
    if (trace > 0.0f) {
        float root = std::sqrt(trace + 1.0f);
        q[3] = 0.5f * root;
        root = 0.5f / root;
        q[0] = (m[2][1] - m[1][2]) * root;
        q[1] = (m[0][2] - m[2][0]) * root;
        q[2] = (m[1][0] - m[0][1]) * root;
    } else {
        // Here w may be near 0, so the component with the largest diagonal entry is solved first.
        // kNext keeps i, j, k in cyclic order, on which the sign of w depends. A half turn about Y
        // has diagonal (-1, 1, -1): i is 1, root is 2, y is 1 and w is 0.
        static constexpr int kNext[3] = {1, 2, 0};
        int i = 0;
        if (m[1][1] > m[0][0]) i = 1;
        if (m[2][2] > m[i][i]) i = 2;
        const int j = kNext[i];
        const int k = kNext[j];
        float root = std::sqrt(m[i][i] - m[j][j] - m[k][k] + 1.0f);
        q[i] = 0.5f * root;
        root = 0.5f / root;
        q[3] = (m[k][j] - m[j][k]) * root;
        q[j] = (m[j][i] + m[i][j]) * root;
        q[k] = (m[k][i] + m[i][k]) * root;
    }
    return Quaternion::Normalize({q[0], q[1], q[2], q[3]});
}

// Rotation matrix taking unit vector from onto unit vector to (Moeller & Hughes), robust near opposite.
Quaternion FromToUnit(const Vector3& from, const Vector3& to) {
    constexpr float kEps = 0.000001f;
    const float e = Vector3::Dot(from, to);
    float m[3][3];
    if (e > 1.0f - kEps) return Quaternion::identity;
    if (e < -1.0f + kEps) {
        // Nearly opposite: reflect through the axis least aligned with from, twice.
        Vector3 axis;
        const float ax = std::fabs(from.x), ay = std::fabs(from.y), az = std::fabs(from.z);
        if (ax < ay) axis = ax < az ? Vector3(1, 0, 0) : Vector3(0, 0, 1);
        else axis = ay < az ? Vector3(0, 1, 0) : Vector3(0, 0, 1);
        // The smallest component of a unit vector is at most about 0.577, so neither u nor v comes
        // near zero length and the divisions below hold.
        const Vector3 u = axis - from, v = axis - to;
        const float c1 = 2.0f / Vector3::Dot(u, u);
        const float c2 = 2.0f / Vector3::Dot(v, v);
        const float c3 = c1 * c2 * Vector3::Dot(u, v);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) m[i][j] = -c1 * u[i] * u[j] - c2 * v[i] * v[j] + c3 * v[i] * u[j];
            m[i][i] += 1.0f;
        }
    } else {
        const Vector3 v = Vector3::Cross(from, to);
        // Equals (1 - e) / |v|^2, which spares normalising v; the branch above keeps 1 + e away
        // from zero.
        const float h = 1.0f / (1.0f + e);
        const float hvx = h * v.x, hvz = h * v.z, hvxy = hvx * v.y, hvxz = hvx * v.z, hvyz = hvz * v.y;
        m[0][0] = e + hvx * v.x; m[0][1] = hvxy - v.z;       m[0][2] = hvxz + v.y;
        m[1][0] = hvxy + v.z;    m[1][1] = e + h * v.y * v.y; m[1][2] = hvyz - v.x;
        m[2][0] = hvxz - v.y;    m[2][1] = hvyz + v.x;        m[2][2] = e + hvz * v.z;
    }
    return FromMatrix(m);
}

// Basis with z along view and x perpendicular to up; false when view is zero or parallel to up.
bool LookBasis(const Vector3& view, const Vector3& up, Quaternion& out) {
    Vector3 z = view;
    float mag = z.magnitude();
    if (mag < Vector3::kEpsilon) return false;
    z /= mag;
    Vector3 x = Vector3::Cross(up, z);
    mag = x.magnitude();
    if (mag < Vector3::kEpsilon) return false;
    x /= mag;
    // z and x are already unit length and perpendicular, so y needs no normalising.
    const Vector3 y = Vector3::Cross(z, x);
    const float m[3][3] = {{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}};
    out = FromMatrix(m);
    return true;
}

float WrapDegrees(double radians) {
    double a = std::fmod(radians * (180.0 / 3.14159265358979323846), 360.0);
    if (a < 0.0) a += 360.0;
    float f = static_cast<float>(a);
    // A tiny negative angle plus 360 can round to 360.0f in the cast, which would leave the [0,
    // 360) range.
    if (f >= 360.0f) f = 0.0f;
    return f;
}

} // namespace



std::string Quaternion::ToString() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, "(%.5f, %.5f, %.5f, %.5f)", x, y, z, w);
    return buf;
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = Normalize(*this);
    const float cw = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * std::acos(cw) * Mathf::Rad2Deg;
    const float s = std::sqrt(Mathf::Max(0.0f, 1.0f - cw * cw));
    if (Mathf::Approximately(angle, 0.0f) || s < 1e-6f) {
        // No rotation (or a full turn): any axis describes it.
        axis = Vector3::right;
        // Near w = 1 there is no turn and near w = -1 a full one, so the angle snaps to 0 or 360.
        if (s < 1e-6f) angle = cw > 0.0f ? 0.0f : 360.0f;
        return;
    }
    axis = Vector3(q.x / s, q.y / s, q.z / s);
}

Vector3 Quaternion::eulerAngles() const {
    // Work in double from the normalised quaternion: the pole test and atan2 of small terms need it.
    double qx = x, qy = y, qz = z, qw = w;
    const double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (n < 1e-30) return Vector3::zero;
    qx /= n; qy /= n; qz /= n; qw /= n;
    const double sinX = 2.0 * (qw * qx - qy * qz);  // -m12
    double ex, ey, ez;
    constexpr double kPole = 0.9999999;
    if (sinX > kPole || sinX < -kPole) {
        // Gimbal lock: Y and Z turn about the same axis; give it all to Y.
        const double m01 = 2.0 * (qx * qy - qw * qz);
        const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        ex = sinX > 0.0 ? 3.14159265358979323846 * 0.5 : -3.14159265358979323846 * 0.5;
        // At +90 only y - z can be recovered, at -90 only y + z: Euler(90, 50, 20) reads back as
        // (90, 30, 0) and Euler(-90, 50, 20) as (270, 70, 0).
        ey = sinX > 0.0 ? std::atan2(m01, m00) : std::atan2(-m01, m00);
        ez = 0.0;
    } else {
        ex = std::asin(sinX);
        // Both arguments of each atan2 carry the factor cos(ex), which is positive away from the
        // poles and so cancels.
        ey = std::atan2(2.0 * (qx * qz + qw * qy), 1.0 - 2.0 * (qx * qx + qy * qy));
        ez = std::atan2(2.0 * (qx * qy + qw * qz), 1.0 - 2.0 * (qx * qx + qz * qz));
    }
    return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    Quaternion q;
    if (LookBasis(forward, upwards, q)) return q;
    // LookBasis also fails when forward is parallel to upwards, so the length is tested again to
    // tell that case from a zero forward.
    const float mag = forward.magnitude();
    if (mag > Vector3::kEpsilon) return FromToUnit(Vector3::forward, forward / mag);
    return identity;
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    const float fm = fromDirection.magnitude(), tm = toDirection.magnitude();
    if (fm < Vector3::kEpsilon || tm < Vector3::kEpsilon) return identity;
    return FromToUnit(fromDirection / fm, toDirection / tm);
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion r;
    if (Dot(a, b) < 0.0f)
        r = {a.x + t * (-b.x - a.x), a.y + t * (-b.y - a.y), a.z + t * (-b.z - a.z), a.w + t * (-b.w - a.w)};
    else
        r = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z), a.w + t * (b.w - a.w)};
    return Normalize(r);
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float dot = Dot(a, b);
    Quaternion target = b;
    if (dot < 0.0f) {
        dot = -dot;
        target = {-b.x, -b.y, -b.z, -b.w};
    }
    // A dot of 0.95 is a half angle of about 18 degrees, so this branch serves rotations more than
    // about 36 degrees apart. The result is not normalised here: it is unit length only if a and b
    // are.
    if (dot < 0.95f) {
        const float angle = std::acos(dot);
        const float invSin = 1.0f / std::sin(angle);
        const float sa = std::sin(angle * (1.0f - t));
        const float sb = std::sin(angle * t);
        return {(a.x * sa + target.x * sb) * invSin, (a.y * sa + target.y * sb) * invSin,
                (a.z * sa + target.z * sb) * invSin, (a.w * sa + target.w * sb) * invSin};
    }
    // Small angle: the normalised linear blend is as good and avoids dividing by a tiny sine.
    return LerpUnclamped(a, target, t);
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // The zero test also guards the division below. For rotations 90 degrees apart and a step of
    // 30, t is 1/3; a negative step gives a negative t and turns away from to.
    if (angle == 0.0f || maxDegreesDelta >= angle) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

std::ostream& operator<<(std::ostream& os, const Quaternion& q) { return os << q.ToString(); }

} // namespace Engine
