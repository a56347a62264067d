#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <iosfwd>
#include <string>

namespace Engine {

// 4x4 matrix acting on column vectors (M * v). Stored column-major: m[col * 4 + row].
struct Matrix4x4 {
    float m00 = 0, m10 = 0, m20 = 0, m30 = 0;  // column 0
    float m01 = 0, m11 = 0, m21 = 0, m31 = 0;  // column 1
    float m02 = 0, m12 = 0, m22 = 0, m32 = 0;  // column 2
    float m03 = 0, m13 = 0, m23 = 0, m33 = 0;  // column 3

    constexpr Matrix4x4() = default;
    // From four columns.
    constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
        : m00(c0.x), m10(c0.y), m20(c0.z), m30(c0.w),
          m01(c1.x), m11(c1.y), m21(c1.z), m31(c1.w),
          m02(c2.x), m12(c2.y), m22(c2.z), m32(c2.w),
          m03(c3.x), m13(c3.y), m23(c3.z), m33(c3.w) {}

    // Element at (row, col), 0..3 each; out of range throws std::out_of_range.
    float& operator()(int row, int col) {
        if (static_cast<unsigned>(row) > 3u || static_cast<unsigned>(col) > 3u) Detail::ThrowIndexOutOfRange("matrix");
        return data()[col * 4 + row];
    }
    float operator()(int row, int col) const {
        if (static_cast<unsigned>(row) > 3u || static_cast<unsigned>(col) > 3u) Detail::ThrowIndexOutOfRange("matrix");
        return data()[col * 4 + row];
    }
    // Element at column-major index 0..15.
    float& operator[](int index) {
        if (static_cast<unsigned>(index) > 15u) Detail::ThrowIndexOutOfRange("matrix");
        return data()[index];
    }
    float operator[](int index) const {
        if (static_cast<unsigned>(index) > 15u) Detail::ThrowIndexOutOfRange("matrix");
        return data()[index];
    }
    // The 16 elements in column-major order (the fields are laid out contiguously).
    const float* data() const { return &m00; }
    float* data() { return &m00; }

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);

    Matrix4x4 inverse() const;  // the zero matrix when singular
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;

    // Full projective transform (divides by w).
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine transform (ignores the bottom row): fast path for TRS matrices.
    Vector3 MultiplyPoint3x4(const Vector3& point) const {
        return {m00 * point.x + m01 * point.y + m02 * point.z + m03,
                m10 * point.x + m11 * point.y + m12 * point.z + m13,
                m20 * point.x + m21 * point.y + m22 * point.z + m23};
    }
    Vector3 MultiplyVector(const Vector3& v) const {
        return {m00 * v.x + m01 * v.y + m02 * v.z,
                m10 * v.x + m11 * v.y + m12 * v.z,
                m20 * v.x + m21 * v.y + m22 * v.z};
    }

    // Rotation part (scale removed; a mirrored matrix is read with its X axis flipped).
    Quaternion rotation() const;
    // Lengths of the basis columns; X is negative for a mirrored matrix.
    Vector3 lossyScale() const;
    Vector3 GetPosition() const { return {m03, m13, m23}; }
    // Bottom row (0,0,0,1), finite, and the 3x3 part is a rotation times a non-zero scale.
    bool ValidTRS() const;
    void SetTRS(const Vector3& pos, const Quaternion& q, const Vector3& s) { *this = TRS(pos, q, s); }

    static Matrix4x4 TRS(const Vector3& pos, const Quaternion& q, const Vector3& s);
    static Matrix4x4 Translate(const Vector3& v);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& v);
    // OpenGL convention (right-handed view space looking down -Z, clip z in [-w, w]); fov is the vertical
    // angle in degrees. The camera flips view-space Z itself.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    // OpenGL convention, like Perspective.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // Placement of an object at from looking at to (object to world, not a view matrix).
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
    static Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }
    static float Determinant(const Matrix4x4& m) { return m.determinant(); }

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
        return {a.m00 * v.x + a.m01 * v.y + a.m02 * v.z + a.m03 * v.w,
                a.m10 * v.x + a.m11 * v.y + a.m12 * v.z + a.m13 * v.w,
                a.m20 * v.x + a.m21 * v.y + a.m22 * v.z + a.m23 * v.w,
                a.m30 * v.x + a.m31 * v.y + a.m32 * v.z + a.m33 * v.w};
    }
    // Exact element compare.
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }
    std::string ToString() const;

    static const Matrix4x4 zero;
    static const Matrix4x4 identity;
};

static_assert(sizeof(Matrix4x4) == 16 * sizeof(float), "data() relies on the fields being contiguous");

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{Vector4(1, 0, 0, 0), Vector4(0, 1, 0, 0), Vector4(0, 0, 1, 0),
                                               Vector4(0, 0, 0, 1)};

std::ostream& operator<<(std::ostream& os, const Matrix4x4& m);

} // namespace Engine
