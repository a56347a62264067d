/*
 * Builds, combines, inverts and takes apart 4x4 transforms that act on column vectors, with
 * elements stored column by column. TRS is the central builder: Rotate and LookAt go through it,
 * and rotation and lossyScale read the same layout back from the first three columns. Adjugate
 * serves both determinant and inverse, in double to lose less to cancellation. The projections
 * assume a view along negative z and map depth to -1..1.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace Engine {

Vector4 Matrix4x4::GetColumn(int index) const {
    return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
    return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

void Matrix4x4::SetColumn(int index, const Vector4& c) {
    (*this)(0, index) = c.x; (*this)(1, index) = c.y; (*this)(2, index) = c.z; (*this)(3, index) = c.w;
}

void Matrix4x4::SetRow(int index, const Vector4& r) {
    (*this)(index, 0) = r.x; (*this)(index, 1) = r.y; (*this)(index, 2) = r.z; (*this)(index, 3) = r.w;
}

Matrix4x4 Matrix4x4::transpose() const {
    // Writes into a separate matrix, since swapping in place while reading would overwrite
    // elements still needed.
    Matrix4x4 t;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) t(r, c) = (*this)(c, r);
    return t;
}

namespace {

// Cofactor expansion in double; out receives the adjugate, the return value is the determinant.
double Adjugate(const Matrix4x4& mat, double out[16]) {
    double m[16];
    for (int i = 0; i < 16; ++i) m[i] = mat[i];
    // Column-major: m[c*4 + r].
    out[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    out[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    out[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    out[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    out[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    out[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    out[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    out[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    out[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    out[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    out[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    out[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    out[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    out[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    out[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    out[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    // Multiplies the first row of the adjugate by the first column of the matrix, which reuses
    // four finished cofactors to get the determinant.
    return m[0] * out[0] + m[1] * out[4] + m[2] * out[8] + m[3] * out[12];
}

// Takes the top three elements of a column and leaves out the bottom row.
Vector3 Column3(const Matrix4x4& m, int c) { return {m(0, c), m(1, c), m(2, c)}; }

} // namespace

float Matrix4x4::determinant() const {
    double adj[16];
    // Narrowing to float can turn a tiny determinant into 0: a uniform scale of 1e-16 gives 1e-48.
    // inverse() tests the double instead, so a 0 from here does not prove that inverse() fails.
    return static_cast<float>(Adjugate(*this, adj));
}

// A matrix that cannot be inverted gives the zero matrix and no error, so callers that care must
// check for it. Only an exactly zero or non-finite determinant counts; nearly singular input
// yields very large elements.
Matrix4x4 Matrix4x4::inverse() const {
    double adj[16];
    const double det = Adjugate(*this, adj);
    if (det == 0.0 || !std::isfinite(det)) return zero;
    Matrix4x4 r;
    const double inv = 1.0 / det;
    for (int i = 0; i < 16; ++i) r[i] = static_cast<float>(adj[i] * inv);
    return r;
}

// Exact compare, so a matrix multiplied by its own inverse may fail this through rounding.
bool Matrix4x4::isIdentity() const { return *this == identity; }

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    Vector3 v{m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
              m20 * p.x + m21 * p.y + m22 * p.z + m23};
    // Divides by the fourth coordinate, as projections need. With a bottom row of 0, 0, 0, 1 the
    // factor is 1. Points where that coordinate is 0 give non-finite results.
    const float w = 1.0f / (m30 * p.x + m31 * p.y + m32 * p.z + m33);
    return v * w;
}

Quaternion Matrix4x4::rotation() const {
    // Forward and up fix the rotation; a mirror shows up as the sign of lossyScale().x instead.
    return Quaternion::LookRotation(Column3(*this, 2), Column3(*this, 1));
}

Vector3 Matrix4x4::lossyScale() const {
    const Vector3 c0 = Column3(*this, 0), c1 = Column3(*this, 1), c2 = Column3(*this, 2);
    // The triple product is negative when the axes are mirrored. The sign always goes to x, as the
    // columns alone cannot tell which axis was flipped: Scale(1, -1, 1) reads back as (-1, 1, 1),
    // and two flips cancel out.
    const float sx = Vector3::Dot(c0, Vector3::Cross(c1, c2)) < 0.0f ? -c0.magnitude() : c0.magnitude();
    return {sx, c1.magnitude(), c2.magnitude()};
}

bool Matrix4x4::ValidTRS() const {
    // Must come first: a NaN column length would slip through the comparisons below, because they
    // are all false for NaN.
    for (int i = 0; i < 16; ++i)
        if (!std::isfinite((*this)[i])) return false;
    if (m30 != 0.0f || m31 != 0.0f || m32 != 0.0f || m33 != 1.0f) return false;
    const Vector3 c[3] = {Column3(*this, 0), Column3(*this, 1), Column3(*this, 2)};
    float len[3];
    for (int i = 0; i < 3; ++i) {
        len[i] = c[i].magnitude();
        // A scale of zero on any axis is rejected, and the products of lengths below stay
        // meaningful.
        if (len[i] < 1e-8f) return false;
    }
    // Requires the three axes to be perpendicular, which rules out shear. The limit is scaled by
    // both lengths, so it bounds the cosine of the angle at 1e-4 whatever the scale. Mirrored
    // matrices pass.
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            if (std::fabs(Vector3::Dot(c[i], c[j])) > 1e-4f * len[i] * len[j]) return false;
    return true;
}

// Scales first, then rotates, then moves. q must have unit length, as it is not normalised here. A
// 90 degree turn about z has z = w = 0.7071, so zz and wz are both 1; with s.x = 2 the first
// column becomes (0, 2, 0), turning x into y.
Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& q, const Vector3& s) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    // The bottom row apart from m33 is not assigned below, so this relies on a default-constructed
    // matrix being zero. Scale, Perspective and Ortho do too.
    Matrix4x4 m;
    m.m00 = (1.0f - (yy + zz)) * s.x; m.m10 = (xy + wz) * s.x;          m.m20 = (xz - wy) * s.x;
    m.m01 = (xy - wz) * s.y;          m.m11 = (1.0f - (xx + zz)) * s.y; m.m21 = (yz + wx) * s.y;
    m.m02 = (xz + wy) * s.z;          m.m12 = (yz - wx) * s.z;          m.m22 = (1.0f - (xx + yy)) * s.z;
    m.m03 = pos.x; m.m13 = pos.y; m.m23 = pos.z; m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
    // Starts from identity so that the diagonal is already 1.
    Matrix4x4 m = identity;
    m.m03 = v.x; m.m13 = v.y; m.m23 = v.z;
    return m;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) { return TRS(Vector3::zero, q, Vector3::one); }

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
    Matrix4x4 m;
    m.m00 = v.x; m.m11 = v.y; m.m22 = v.z; m.m33 = 1.0f;
    return m;
}

// fov is the full vertical angle in degrees and aspect is width over height; at 90 degrees the
// cotangent is 1. zNear and zFar must differ and aspect must not be 0, as both end up in divisors.
Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    const float cotangent = 1.0f / std::tan(fov * Mathf::Deg2Rad / 2.0f);
    const float deltaZ = zNear - zFar;
    Matrix4x4 m;
    m.m00 = cotangent / aspect;
    m.m11 = cotangent;
    // With zNear 1 and zFar 3, m22 is -2 and m23 is -3. A point at z = -1 gives (2 - 3) / 1 = -1,
    // and one at z = -3 gives (6 - 3) / 3 = 1.
    m.m22 = (zFar + zNear) / deltaZ;
    m.m23 = 2.0f * zNear * zFar / deltaZ;
    // Makes the fourth coordinate -z, the distance in front of the viewer, which MultiplyPoint
    // then divides by.
    m.m32 = -1.0f;
    return m;
}

// Maps each range to -1..1 without perspective. With left 0 and right 10, m00 is 0.2 and m03 is
// -1, so x = 10 lands on 1. Opposite sides must differ, or the divisions give non-finite elements.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    const float dx = right - left, dy = top - bottom, dz = zFar - zNear;
    Matrix4x4 m;
    m.m00 = 2.0f / dx;
    m.m03 = -(right + left) / dx;
    m.m11 = 2.0f / dy;
    m.m13 = -(top + bottom) / dy;
    m.m22 = -2.0f / dz;
    m.m23 = -(zFar + zNear) / dz;
    m.m33 = 1.0f;
    return m;
}

// Places an object at from with its z axis towards to. This is a local-to-world transform, not the
// inverse that a view matrix would be.
Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // Copies first so the compiler can keep everything in registers (a or b may alias the result).
    float A[16], B[16], R[16];
    for (int i = 0; i < 16; ++i) {
        A[i] = a.data()[i];
        B[i] = b.data()[i];
    }
    // Each result column is a applied to the matching column of b, so a * b transforms a point by
    // b first and then by a.
    for (int col = 0; col < 4; ++col) {
        const float b0 = B[col * 4], b1 = B[col * 4 + 1], b2 = B[col * 4 + 2], b3 = B[col * 4 + 3];
        for (int row = 0; row < 4; ++row) R[col * 4 + row] = A[row] * b0 + A[4 + row] * b1 + A[8 + row] * b2 + A[12 + row] * b3;
    }
    Matrix4x4 r;
    for (int i = 0; i < 16; ++i) r.data()[i] = R[i];
    return r;
}

// Exact element compare without tolerance; a matrix containing NaN does not equal itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        if (a.data()[i] != b.data()[i]) return false;
    return true;
}

// Prints by rows although storage is by columns. Each row ends in a newline, the last one
// included.
std::string Matrix4x4::ToString() const {
    std::string s;
    char buf[128];
    for (int r = 0; r < 4; ++r) {
        std::snprintf(buf, sizeof buf, "%.5f\t%.5f\t%.5f\t%.5f\n", (*this)(r, 0), (*this)(r, 1), (*this)(r, 2),
                      (*this)(r, 3));
        s += buf;
    }
    return s;
}

std::ostream& operator<<(std::ostream& os, const Matrix4x4& m) { return os << m.ToString(); }

} // namespace Engine
