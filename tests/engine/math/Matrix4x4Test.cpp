/*
 * Checks that Matrix4x4 stores, composes, splits, inverts and projects under one set of
 * conventions: column-major storage, column vectors, and the right operand applied first. Expected
 * values come from the quaternion and vector types or from hand-computed points, so a failure here
 * can also start in Quaternion::Euler. One table of position, rotation and scale drives both the
 * decomposition and the inverse tests.
 */
#include "MathTestUtil.h"

#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Engine;
using MathTest::Near;
using MathTest::SameRotation;

namespace {

::testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tol) {
    // The first element out of tolerance ends the check. Its index runs down the columns, so
    // element 14 is row 2 of column 3.
    for (int i = 0; i < 16; ++i)
        if (std::fabs(a[i] - b[i]) > tol)
            return ::testing::AssertionFailure() << "element " << i << ": " << a[i] << " vs " << b[i] << "\n"
                                                 << a << "vs\n" << b;
    return ::testing::AssertionSuccess();
}

// Angles are in degrees. Scales must be non-zero, since the matrices built from them are inverted
// and must pass ValidTRS. A mirrored row needs its negative sign on x: the decomposition test
// looks at scale.x alone to leave such rows out of the direct comparison.
struct TrsCase {
    Vector3 pos;
    Vector3 euler;
    Vector3 scale;
};

const TrsCase kTrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {30, 45, 60}, {1, 1, 1}},
    {{-5, 0.5f, 100}, {-80, 10, 170}, {2, 3, 4}},
    {{0, -9, 0}, {0, 270, 0}, {0.01f, 5, 0.5f}},
    {{3, 3, 3}, {15, -100, 5}, {-2, 1, 1}},  // mirrored
};

TEST(Matrix4x4Layout, ColumnMajorWithRowColumnAccess) {
    Matrix4x4 m = Matrix4x4::Translate(Vector3(7, 8, 9));
    EXPECT_EQ(m(0, 3), 7.0f);
    EXPECT_EQ(m.m13, 8.0f);
    EXPECT_EQ(m[14], 9.0f);  // column 3, row 2
    EXPECT_TRUE(m.GetColumn(3) == Vector4(7, 8, 9, 1));
    EXPECT_TRUE(m.GetRow(0) == Vector4(1, 0, 0, 7));
    m.SetColumn(1, Vector4(1, 2, 3, 4));
    EXPECT_EQ(m(2, 1), 3.0f);
    // Clears the 4 that SetColumn has just put at row 3, column 1.
    m.SetRow(3, Vector4(0, 0, 0, 1));
    EXPECT_EQ(m.m31, 0.0f);
    EXPECT_TRUE(m.transpose().GetRow(3) == m.GetColumn(3));
    EXPECT_THROW(m(4, 0), std::out_of_range);
    EXPECT_THROW(m[16], std::out_of_range);
    EXPECT_TRUE(Matrix4x4::identity.isIdentity());
}

TEST(Matrix4x4Trs, TransformsAndDecomposes) {
    for (const auto& c : kTrsCases) {
        const Quaternion q = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.pos, q, c.scale);
        const Vector3 v(0.3f, -1.2f, 2.0f);
        // Scale comes first, then rotation, then translation. MultiplyVector further down leaves
        // the translation out.
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(v), c.pos + q * Vector3::Scale(c.scale, v), 1e-4f));
        EXPECT_TRUE(Near(m.MultiplyPoint(v), c.pos + q * Vector3::Scale(c.scale, v), 1e-4f));
        EXPECT_TRUE(Near(m.MultiplyVector(v), q * Vector3::Scale(c.scale, v), 1e-4f));
        EXPECT_TRUE(m.ValidTRS());
        EXPECT_TRUE(Near(m.GetPosition(), c.pos, 0.0f));
        // A mirrored matrix has no unique split: moving the minus sign to another axis and adding
        // a half turn gives the same matrix. Such rows are checked only by recomposing.
        if (c.scale.x > 0) {
            EXPECT_TRUE(SameRotation(m.rotation(), q, 0.01f)) << c.euler;
            EXPECT_TRUE(Near(m.lossyScale(), c.scale, 1e-5f)) << c.euler;
        }
        // Whatever the split, putting the parts back together gives the same matrix.
        EXPECT_TRUE(NearMatrix(Matrix4x4::TRS(m.GetPosition(), m.rotation(), m.lossyScale()), m, 1e-4f));
        EXPECT_TRUE(NearMatrix(Matrix4x4::Translate(c.pos) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(c.scale), m, 1e-5f));
        // Rotation contributes 1 and translation nothing, so the scales multiply: 2 * 3 * 4 = 24
        // for the third row, -2 for the mirrored one.
        EXPECT_NEAR(m.determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-3f);
    }
}

// The matrix shows that it is mirrored but not on which axis. Scale (1, -2, 1) comes back as (-1,
// 2, 1), and the rotation takes up the difference as an extra half turn about local Z.
TEST(Matrix4x4Trs, MirroredOnAnotherAxisIsReportedOnX) {
    const Matrix4x4 m = Matrix4x4::TRS(Vector3(1, 0, 0), Quaternion::Euler(0, 30, 0), Vector3(1, -2, 1));
    const Vector3 s = m.lossyScale();
    EXPECT_NEAR(s.x, -1.0f, 1e-5f);
    EXPECT_NEAR(s.y, 2.0f, 1e-5f);
    EXPECT_TRUE(NearMatrix(Matrix4x4::TRS(m.GetPosition(), m.rotation(), s), m, 1e-5f));
}

TEST(Matrix4x4Inverse, InverseTimesMatrixIsIdentity) {
    // Neither the last row nor the last column is (0, 0, 0, 1), so an inverse that assumes an
    // affine matrix would fail on it.
    Matrix4x4 general(Vector4(2, 0.5f, -1, 0.1f), Vector4(0, 3, 1, 0.2f), Vector4(1, -2, 4, 0), Vector4(5, 6, 7, 1));
    std::vector<Matrix4x4> mats = {general, Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000),
                                   Matrix4x4::Ortho(-8, 8, -4.5f, 4.5f, 0.1f, 50)};
    for (const auto& c : kTrsCases) mats.push_back(Matrix4x4::TRS(c.pos, Quaternion::Euler(c.euler), c.scale));
    for (const Matrix4x4& m : mats) {
        // Multiplying from both sides also covers the member and the static form of the inverse.
        EXPECT_TRUE(NearMatrix(m.inverse() * m, Matrix4x4::identity, 1e-4f));
        EXPECT_TRUE(NearMatrix(m * Matrix4x4::Inverse(m), Matrix4x4::identity, 1e-4f));
    }
    // A singular matrix gives the zero matrix, not infinities from dividing by a determinant of 0.
    EXPECT_TRUE(Matrix4x4::zero.inverse() == Matrix4x4::zero);
    EXPECT_TRUE(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse() == Matrix4x4::zero);
    EXPECT_EQ(Matrix4x4::identity.determinant(), 1.0f);
    EXPECT_NEAR(general.determinant(), 1.0f / general.inverse().determinant(), 1e-3f);
}

TEST(Matrix4x4Projection, PerspectiveIsOpenGLStyle) {
    const Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 100);
    // View space looks down -Z: the near plane maps to NDC z = -1, the far plane to +1.
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(0, 0, -1)), Vector3(0, 0, -1), 1e-5f));
    // With near 1 and far 100, clip z is (101 * 100 - 200) / 99 = 100 and w is 100, so the divide
    // gives 1.
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(0, 0, -100)), Vector3(0, 0, 1), 1e-4f));
    // 90 degrees vertical: y = -z lands on the top edge; aspect 2 widens x.
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(2, 1, -1)), Vector3(1, 1, -1), 1e-5f));
    // This row sets w to -z, the value MultiplyPoint divides by; it is also why the matrix is no
    // valid TRS.
    EXPECT_EQ(p.m32, -1.0f);
    EXPECT_EQ(p.m33, 0.0f);
    EXPECT_FALSE(p.ValidTRS());
}

TEST(Matrix4x4Projection, OrthoMapsBoxOntoCube) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 10.5f);
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(4, 2, -0.5f)), Vector3(1, 1, -1), 1e-5f));
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(-4, -2, -10.5f)), Vector3(-1, -1, 1), 1e-5f));
    // 5.5 is midway between 0.5 and 10.5, so it maps to depth 0; unlike perspective, depth is
    // linear.
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(0, 0, -5.5f)), Vector3(0, 0, 0), 1e-5f));
}

TEST(Matrix4x4Compose, ProductAppliesRightOperandFirst) {
    const Matrix4x4 a = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(10, 20, 30), Vector3(2, 2, 2));
    const Matrix4x4 b = Matrix4x4::TRS(Vector3(-4, 0, 1), Quaternion::Euler(-60, 5, 0), Vector3(1, 3, 0.5f));
    const Vector3 v(0.5f, 0.25f, -2);
    EXPECT_TRUE(Near((a * b).MultiplyPoint3x4(v), a.MultiplyPoint3x4(b.MultiplyPoint3x4(v)), 1e-4f));
    // w = 1 lets the translation take part in the 4D product.
    const Vector4 h = (a * b) * Vector4(v.x, v.y, v.z, 1);
    EXPECT_TRUE(Near(Vector3(h), a.MultiplyPoint3x4(b.MultiplyPoint3x4(v)), 1e-4f));
    EXPECT_TRUE(NearMatrix(Matrix4x4::identity * a, a, 0.0f));
}

// This gives an object's pose, not a view matrix: local +Z points at the target. The offset (3, 0,
// 4) has length 5, hence the direction (0.6, 0, 0.8), and the local point 5 along Z lands on the
// target.
TEST(Matrix4x4Compose, LookAtPlacesAnObject) {
    const Vector3 from(1, 2, 3), to(4, 2, 7);
    const Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::up);
    EXPECT_TRUE(Near(m.GetPosition(), from, 0.0f));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward), Vector3(0.6f, 0, 0.8f), 1e-5f));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3(0, 0, 5)), to, 1e-4f));
}

TEST(Matrix4x4Trs, ValidTrsRejectsShearZeroScaleAndProjection) {
    Matrix4x4 shear = Matrix4x4::identity;
    // Column 1 becomes (0.5, 1, 0), no longer perpendicular to column 0, which rotation and scale
    // alone cannot produce.
    shear.m01 = 0.5f;
    EXPECT_FALSE(shear.ValidTRS());
    EXPECT_FALSE(Matrix4x4::Scale(Vector3(1, 0, 1)).ValidTRS());
    EXPECT_FALSE(Matrix4x4::zero.ValidTRS());
    EXPECT_TRUE(Matrix4x4::identity.ValidTRS());
    Matrix4x4 nan = Matrix4x4::identity;
    // A NaN in the translation alone is enough to reject the matrix, even with intact axes.
    nan.m03 = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(nan.ValidTRS());
}

} // namespace
