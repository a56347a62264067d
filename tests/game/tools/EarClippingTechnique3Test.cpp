// The 2D ear clipping: the clipping order, its limits and messages, and an end for outlines without an ear.
#include "engine/core/NotImplementedError.h"
#include "game/tools/zonemesh/EarClippingTechnique3.h"
#include "game/tools/zonemesh/UtilEC.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace Game::Tools {
namespace {

using Engine::Vector2;
using Engine::Testing::LogCapture;

// Small outlines go through the 2D ear clipping, and the resulting indices, areas and messages are
// compared. The clipping expects clockwise corners with y up. One entry point fills an optional
// index list and an error string, the other returns an optional list, and both leave the list
// empty on failure. The generated circle supplies outlines of a chosen size and direction.
std::vector<Vector2> Circle(int n, bool clockwise) {
    std::vector<Vector2> out;
    for (int i = 0; i < n; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n) * (clockwise ? -1.0f : 1.0f);
        out.emplace_back(100 * std::cos(a), 100 * std::sin(a));
    }
    return out;
}

class EarClippingTechnique3Test : public Engine::Testing::TestWorld {};

TEST_F(EarClippingTechnique3Test, TheSquareAndATriangleClipInTheirOrder) {
    const std::vector<Vector2> square{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Corner 0 is clipped first and written as previous, current, next: 3, 0, 1. The three corners
    // left, 1, 2 and 3, then form the last triangle.
    EXPECT_EQ(EarClippingTechnique3::TriangulateSimple(&square), (std::vector<int>{3, 0, 1, 1, 2, 3}));
    // The two triangles run in opposite directions, yet both come back as 0, 1, 2: three corners
    // are passed on without an ear search.
    for (const std::vector<Vector2>& tri : {std::vector<Vector2>{{0, 0}, {0, 1}, {1, 0}}, std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}}})
        EXPECT_EQ(EarClippingTechnique3::TriangulateSimple(&tri), (std::vector<int>{0, 1, 2}));
    // An L of six corners, clockwise: four triangles covering its area.
    const std::vector<Vector2> l{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const auto t = EarClippingTechnique3::TriangulateSimple(&l);
    ASSERT_TRUE(t);
    // n corners give n - 2 triangles, here 4, with three indices each.
    ASSERT_EQ(t->size(), 12u);
    float area = 0;
    for (std::size_t i = 0; i < t->size(); i += 3)
        area += EarClippingTechnique3::FindPolygonArea({l[(*t)[i]], l[(*t)[i + 1]], l[(*t)[i + 2]]});
    // The L is a 2 x 1 bar with a 1 x 1 square on top, so the triangles must add up to 3.
    EXPECT_FLOAT_EQ(area, 3.0f);
    EXPECT_FLOAT_EQ(EarClippingTechnique3::FindPolygonArea(l), 3.0f);
}

TEST_F(EarClippingTechnique3Test, TheInputIsCheckedInOrderWithItsMessages) {
    const std::vector<Vector2> two{{0, 0}, {1, 0}};
    // One outline is a single corner over the limit and the other exactly on it, so the test
    // catches a limit that is off by one.
    const std::vector<Vector2> big = Circle(1025, true), limit = Circle(1024, true);
    struct Case {
        const std::vector<Vector2>* verts;
        const char* message;
    };
    for (const Case& c : {Case{nullptr, "The vertex list is null."}, Case{&two, "The vertex list must have at least 3 vertices."},
                          Case{&big, "The max vertex list length is 1024"}}) {
        // Both outputs start with old contents, to show that a failed call clears the list and
        // replaces the message.
        std::optional<std::vector<int>> indices = std::vector<int>{1};
        std::string error = "old";
        EXPECT_FALSE(EarClippingTechnique3::Triangulate(c.verts, indices, error));
        EXPECT_FALSE(indices);
        EXPECT_EQ(error, c.message);
        EXPECT_FALSE(EarClippingTechnique3::TriangulateSimple(c.verts));
    }
    LogCapture log;
    EXPECT_FALSE(EarClippingTechnique3::TriangulateSimple(nullptr));
    EXPECT_TRUE(log.Contains("ts err: verts null"));
    std::optional<std::vector<int>> indices;
    std::string error;
    EXPECT_TRUE(EarClippingTechnique3::Triangulate(&limit, indices, error));
    // 1024 corners give 1022 triangles, and a success leaves the message empty.
    EXPECT_EQ(indices->size(), 3u * 1022u);
    EXPECT_EQ(error, "");
}

TEST_F(EarClippingTechnique3Test, OutlinesWithoutAnEarEndWithNoEarFound) {
    const std::vector<Vector2> reversed = Circle(8, false);
    const std::vector<Vector2> collinear{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    const std::vector<Vector2> repeated{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
    // Each outline lacks an ear for its own reason: the circle turns the wrong way at every
    // corner, the line has no area, and the repeated corners coincide. The search has to give up
    // instead of looping over the same corners.
    for (const auto* outline : {&reversed, &collinear, &repeated}) {
        std::optional<std::vector<int>> indices;
        std::string error;
        EXPECT_FALSE(EarClippingTechnique3::Triangulate(outline, indices, error));
        EXPECT_EQ(error, "No ear found");
        EXPECT_FALSE(indices);
        EXPECT_FALSE(EarClippingTechnique3::TriangulateSimple(outline));
    }
}

TEST_F(EarClippingTechnique3Test, ACornerOnACandidatesEdgeRejectsIt) {
    const Vector2 a{0, 0}, b{0, 2}, c{2, 0};
    // The points lie on each of the three edges, on a corner and inside, and all count as inside.
    // For (1.1, 1.1) the sum 2.2 exceeds the 2 of the slanted edge, so it is outside.
    for (const Vector2& p : {Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}, a, Vector2{0.5f, 0.5f}})
        EXPECT_TRUE(EarClippingTechnique3::IsPointInTriangle(p, a, b, c)) << p.x << "," << p.y;
    EXPECT_FALSE(EarClippingTechnique3::IsPointInTriangle({1.1f, 1.1f}, a, b, c));
    // The corner (1, 1) lies on the diagonal of the first candidate: that candidate is refused.
    const std::vector<Vector2> outline{{0, 0}, {0, 2}, {1, 1}, {2, 2}, {2, 0}};
    const auto t = EarClippingTechnique3::TriangulateSimple(&outline);
    ASSERT_TRUE(t);
    // Triangle 4, 0, 1 would be the first cut at corner 0. Its edge from (2, 0) to (0, 2) passes
    // through (1, 1), and since the boundary counts as inside, another corner must be clipped
    // first.
    EXPECT_NE(std::vector<int>(t->begin(), t->begin() + 3), (std::vector<int>{4, 0, 1}));
}

TEST_F(EarClippingTechnique3Test, TheDeclaredOnlyOperationsRaise) {
    // The outline is a valid one, so the exceptions come from the operations themselves and not
    // from bad input.
    const std::vector<Vector2> square{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    float area = 0;
    WindingOrder order = WindingOrder::Invalid;
    EXPECT_THROW(EarClippingTechnique3::IsSimplePolygon(square), Engine::NotImplementedError);
    EXPECT_THROW(EarClippingTechnique3::ContainsColinearEdges(square), Engine::NotImplementedError);
    EXPECT_THROW(EarClippingTechnique3::ComputePolygonArea(square, area, order), Engine::NotImplementedError);
}

TEST(UtilEC, CyclicAccessAndProducts) {
    const std::vector<int> five{1, 2, 3, 4, 5};
    struct Case {
        int index, expected;
    };
    // In C++ the remainder keeps the sign, so a negative one needs the size added: -6 % 5 is -1,
    // plus 5 is 4, the last item. For 12 the remainder is 2, giving the value 3.
    for (const Case& c : {Case{-1, 5}, Case{5, 1}, Case{0, 1}, Case{-6, 5}, Case{12, 3}})
        EXPECT_EQ(UtilEC::GetItem(five, c.index), c.expected) << c.index;
    EXPECT_FLOAT_EQ(UtilEC::Dot({1, 2}, {3, 4}), 11);
    // The order of the arguments sets the sign: 1 x 4 - 2 x 3 = -2.
    EXPECT_FLOAT_EQ(UtilEC::Cross({1, 2}, {3, 4}), -2);
}

}  // namespace
}  // namespace Game::Tools
