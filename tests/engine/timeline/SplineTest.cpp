// Spline paths: through the knots, by distance, open and closed, in a container's space.
#include "engine/timeline/Spline.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using Engine::Testing::TestWorld;

namespace {

::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    // Compares the straight distance between the points, not each axis. If a coordinate is NaN the
    // comparison is false, so the result is a failure that prints both points.
    if ((a - b).magnitude() <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}

// The legs have different lengths and directions (4, 4, about 4.47 and 5), so a mix-up between
// curve parameter and distance shows. The knot test below hard-codes this count of five.
const std::vector<Vector3> kZigZag = {Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(4, 0, 4), Vector3(8, 2, 4), Vector3(8, 2, 9)};

struct ShapeCase {
    const char* name;
    bool closed;
    SplineType type;
};

class SplineShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(SplineShapeTest, PassesThroughEveryKnot) {
    Spline s(kZigZag, GetParam().closed);
    s.SetType(GetParam().type);
    // Closing adds a leg from the last knot to the first. The parameter is shared evenly among
    // segments whatever their length, so knot 2 is at 2/4 = 0.5 on the open path and 2/5 = 0.4 on
    // the closed one.
    const int segments = GetParam().closed ? 5 : 4;
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Near(s.EvaluatePosition(static_cast<float>(i) / segments), kZigZag[i])) << "knot " << i;
    }
    if (GetParam().closed) {
        EXPECT_TRUE(Near(s.EvaluatePosition(1.0f), kZigZag[0]));
        // A closed path treats a distance past the end as another lap, so length + 1 is the same
        // point as 1; an open path stops at its end knots.
        EXPECT_TRUE(Near(s.GetPointAtDistance(s.GetLength() + 1.0f), s.GetPointAtDistance(1.0f))) << "wraps";
    } else {
        EXPECT_TRUE(Near(s.EvaluatePosition(1.0f), kZigZag[4]));
        EXPECT_TRUE(Near(s.GetPointAtDistance(s.GetLength() + 10.0f), kZigZag[4])) << "clamps at the end";
        EXPECT_TRUE(Near(s.GetPointAtDistance(-3.0f), kZigZag[0])) << "and at the start";
    }
}

TEST_P(SplineShapeTest, PointAtDistanceWalksThePathEvenly) {
    Spline s(kZigZag, GetParam().closed);
    s.SetType(GetParam().type);
    const float length = s.GetLength();
    ASSERT_GT(length, 0.0f);
    const int n = 200;
    const float step = length / n;
    // Lines get an exact check of their own, because a chord that cuts across a sharp corner can
    // be much shorter than the path it skips and would not suit the bounds used for curves.
    if (GetParam().type == SplineType::Linear) {
        // Straight segments: walk them by hand.
        std::vector<Vector3> corners = kZigZag;
        if (GetParam().closed) corners.push_back(kZigZag[0]);
        float walked = 0.0f;
        for (std::size_t k = 0; k + 1 < corners.size(); ++k) walked += (corners[k + 1] - corners[k]).magnitude();
        EXPECT_NEAR(length, walked, 1e-3f);
        for (int i = 0; i <= n; ++i) {
            float d = step * i;
            std::size_t k = 0;
            // Uses up whole legs until d falls within one. At distance 6 the first leg takes 4,
            // leaving 2 along the second, so the point is (4, 0, 2). The bound on k keeps the last
            // leg in use when rounding leaves d slightly too long, so the index stays in range.
            while (k + 2 < corners.size() && d > (corners[k + 1] - corners[k]).magnitude()) {
                d -= (corners[k + 1] - corners[k]).magnitude();
                ++k;
            }
            const Vector3 expected = corners[k] + (corners[k + 1] - corners[k]).normalized() * d;
            ASSERT_TRUE(Near(s.GetPointAtDistance(step * i), expected, 2e-3f)) << i;
        }
        return;
    }
    Vector3 last = s.GetPointAtDistance(0.0f);
    for (int i = 1; i <= n; ++i) {
        const Vector3 p = s.GetPointAtDistance(step * i);
        // Chords of an even arc step: not longer than the step (give or take the table's error), and not
        // much shorter on a smooth path.
        EXPECT_LE((p - last).magnitude(), step * 1.01f) << i;
        EXPECT_GE((p - last).magnitude(), step * 0.7f) << i;
        last = p;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SplineShapeTest,
                         ::testing::Values(ShapeCase{"OpenCurve", false, SplineType::CatmullRom},
                                           ShapeCase{"ClosedCurve", true, SplineType::CatmullRom},
                                           ShapeCase{"OpenLines", false, SplineType::Linear},
                                           ShapeCase{"ClosedLines", true, SplineType::Linear}),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST(SplineTest, StraightPathIsExact) {
    // The legs are 2 and 8 long, so distance and parameter differ: distance 5 is x = 5, while t =
    // 0.5 is the middle knot at x = 2.
    Spline s({Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(10, 0, 0)});
    EXPECT_NEAR(s.GetLength(), 10.0f, 1e-3f);
    for (float d : {0.0f, 1.0f, 2.5f, 7.0f, 10.0f}) EXPECT_TRUE(Near(s.GetPointAtDistance(d), Vector3(d, 0, 0), 2e-3f)) << d;
    // Normalized first, so only the direction is checked and not the tangent's length.
    EXPECT_TRUE(Near(s.GetTangentAtDistance(5.0f).normalized(), Vector3(1, 0, 0)));
}

TEST(SplineTest, CurvedPathLengthComesCloseToTheCircle) {
    // Eight knots on a circle of radius 10: a closed Catmull-Rom path is very nearly the circle.
    std::vector<Vector3> ring;
    for (int i = 0; i < 8; ++i) {
        const float a = 2.0f * 3.14159265f * i / 8.0f;
        ring.emplace_back(10.0f * std::cos(a), 0.0f, 10.0f * std::sin(a));
    }
    Spline s(ring, true);
    // The circle's circumference is about 62.83, and the tolerance leaves room for the curve not
    // being a true circle.
    EXPECT_NEAR(s.GetLength(), 2.0f * 3.14159265f * 10.0f, 0.5f);
    const Vector3 quarter = s.GetPointAtDistance(s.GetLength() / 4.0f);
    EXPECT_TRUE(Near(quarter, ring[2], 0.05f)) << "a quarter of the way round is the third knot";
    // The point lies above and outside the ring. The closest place on it is (0, 0, 10), which is
    // knot 2 of 8 segments, so t = 2/8 = 0.25.
    EXPECT_NEAR(s.GetNearestT(Vector3(0, 3, 12)), 0.25f, 1e-3f);
}

TEST(SplineTest, DegeneratePathsAndBadIndices) {
    Spline empty;
    EXPECT_TRUE(Near(empty.EvaluatePosition(0.5f), Vector3::zero));
    EXPECT_FLOAT_EQ(empty.GetLength(), 0.0f);
    EXPECT_TRUE(Near(empty.GetPointAtDistance(3.0f), Vector3::zero));
    Spline one({Vector3(1, 2, 3)});
    EXPECT_TRUE(Near(one.GetPointAtDistance(5.0f), Vector3(1, 2, 3)));
    // A single knot has no direction, so the tangent is zero, while position queries still return
    // the knot.
    EXPECT_TRUE(Near(one.EvaluateTangent(0.5f), Vector3::zero));
    EXPECT_THROW(one[1], Error);
    EXPECT_THROW(one.RemoveAt(-1), Error);
    EXPECT_THROW(one.Insert(3, BezierKnot(Vector3::zero)), Error);
    // A NaN parameter must still give a real point and not spread into the result.
    EXPECT_TRUE(Near(one.EvaluatePosition(std::nanf("")), Vector3(1, 2, 3)));
    // Editing rebuilds the distance table.
    one.Add(BezierKnot(Vector3(1, 2, 13)));
    EXPECT_NEAR(one.GetLength(), 10.0f, 1e-3f);
    one.SetKnot(1, BezierKnot(Vector3(1, 2, 5)));
    // The length was already read as 10 before the knot moved, so a table kept from that call
    // would give 10 here and not 2.
    EXPECT_NEAR(one.GetLength(), 2.0f, 1e-3f);
}

class SplineContainerTest : public TestWorld {};

TEST_F(SplineContainerTest, AnswersInWorldSpace) {
    GameObject* go = CreateObject("course");
    go->transform()->SetPosition(Vector3(100, 0, 0));
    // A quarter turn about Y carries local +Z to world +X, so the local end (0, 0, 10) becomes
    // (10, 0, 0) and, with the offset of 100, (110, 0, 0).
    go->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    auto* c = go->AddComponent<SplineContainer>();
    // The accessor returns a reference, so this assignment replaces the container's own path.
    c->spline() = Spline({Vector3(0, 0, 0), Vector3(0, 0, 10)});
    EXPECT_TRUE(Near(c->EvaluatePosition(1.0f), Vector3(110, 0, 0)));
    EXPECT_TRUE(Near(c->GetPointAtDistance(5.0f), Vector3(105, 0, 0)));
    EXPECT_NEAR(c->CalculateLength(), 10.0f, 1e-3f);
    const Vector3 lastKnot = c->spline()[c->spline().Count() - 1].Position;
    EXPECT_TRUE(Near(lastKnot, Vector3(0, 0, 10))) << "knots stay in local space";
    EXPECT_THROW(c->EvaluatePosition(0.0f, 3), Error);
}

}  // namespace
