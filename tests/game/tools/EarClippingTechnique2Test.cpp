// The 3D ear clipping in the x-z plane: its order, its try budget, and the corner-only mesh search.
#include "game/tools/zonemesh/EarClippingTechnique.h"
#include "game/tools/zonemesh/EarClippingTechnique2.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace Game::Tools {
namespace {

using Engine::Vector3;
using Engine::Testing::LogCapture;

const std::vector<Vector3> kSquare{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};  // counter-clockwise, x right, z up

class EarClippingTechnique2Test : public Engine::Testing::TestWorld {};
class EarClippingTechniqueTest : public Engine::Testing::TestWorld {};

TEST_F(EarClippingTechnique2Test, TheSquareGivesTheReversedListAndAClockwiseOutlineNone) {
    EXPECT_EQ(EarClippingTechnique2::Triangulate(&kSquare), (std::vector<int>{3, 2, 1, 1, 0, 3}));
    const std::vector<Vector3> clockwise(kSquare.rbegin(), kSquare.rend());
    EXPECT_TRUE(EarClippingTechnique2::Triangulate(&clockwise).empty());
    EXPECT_TRUE(EarClippingTechnique2::Triangulate(nullptr).empty());
    const std::vector<Vector3> two{{0, 0, 0}, {1, 0, 0}};
    EXPECT_TRUE(EarClippingTechnique2::Triangulate(&two).empty());
    EXPECT_FLOAT_EQ(EarClippingTechnique2::Area(kSquare), -1.0f);

    const auto mesh = EarClippingTechnique2::GenerateMesh(kSquare);
    EXPECT_EQ(mesh->vertexCount(), 4);
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{3, 2, 1, 1, 0, 3}));
}

TEST_F(EarClippingTechnique2Test, TheBarycentricTestsCountTheirEdges) {
    const Vector3 a{0, 0, 0}, b{2, 0, 0}, c{0, 0, 2};
    struct Case {
        Vector3 p;
        bool inside;
    };
    // On AB and AC inside, on BC outside.
    for (const Case& k : {Case{{1, 0, 0}, true}, Case{{0, 0, 1}, true}, Case{{1, 0, 1}, false}, Case{{0.5f, 0, 0.5f}, true},
                          Case{{3, 0, 0}, false}})
        EXPECT_EQ(EarClippingTechnique2::IsPointInTriangle(k.p, a, b, c), k.inside) << k.p.x << "," << k.p.z;
    // The x-y test, boundary inside.
    EXPECT_TRUE(EarClippingTechnique2::IsPointInsideTriangle1({1, 1, 0}, {0, 0, 0}, {2, 0, 0}, {0, 2, 0}));
    EXPECT_FALSE(EarClippingTechnique2::IsPointInsideTriangle1({2, 2, 0}, {0, 0, 0}, {2, 0, 0}, {0, 2, 0}));
}

TEST_F(EarClippingTechnique2Test, TheCornerSearchEndsWithTheTrianglesSoFar) {
    // A square in x-y: two triangles.
    const std::vector<Vector3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    EXPECT_EQ(EarClippingTechnique2::CornerSearch(square).size(), 6u);
    EXPECT_EQ(EarClippingTechnique2::CreateMesh1(square)->triangles().size(), 6u);
    // A bow tie whose every corner holds another: no corner is clipped, and the search ends instead of scanning
    // the same corners again.
    const std::vector<Vector3> crossing{{0, 0, 0}, {2, 2, 0}, {1, 0.5f, 0}, {2, 0, 0}, {0, 2, 0}, {1, 1.5f, 0}};
    EXPECT_LE(EarClippingTechnique2::CornerSearch(crossing).size(), 12u);
    // Repeated corners end too.
    const std::vector<Vector3> repeated(5, Vector3(1, 1, 0));
    EXPECT_LE(EarClippingTechnique2::CornerSearch(repeated).size(), 9u);
}

TEST_F(EarClippingTechniqueTest, ItsThreeEntryPointsOnTheSquare) {
    EXPECT_EQ(EarClippingTechnique::Triangulate(kSquare).size(), 6u);
    const auto [points, indices] = EarClippingTechnique::TriangulateVT(kSquare);
    EXPECT_EQ(points.size(), 6u);
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Triangle2 orders the corners first, so either direction works.
    const std::vector<Vector3> clockwise(kSquare.rbegin(), kSquare.rend());
    EXPECT_EQ(EarClippingTechnique::Triangulate2(kSquare).size(), 6u);
    EXPECT_EQ(EarClippingTechnique::Triangulate2(clockwise).size(), 6u);
    EXPECT_EQ(EarClippingTechnique::PreviousIndex(0, 4), 3);
    EXPECT_EQ(EarClippingTechnique::NextIndex(3, 4), 0);
    EXPECT_FALSE(EarClippingTechnique::IsEarTip2({}, {}, {}));
}

TEST_F(EarClippingTechniqueTest, AnOutlineWithoutAnEarWarnsAndEnds) {
    LogCapture log;
    const std::vector<Vector3> collinear{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    EXPECT_TRUE(EarClippingTechnique::Triangulate2(collinear).empty());
    EXPECT_TRUE(log.Contains("Failed to find ear tip!"));
    EXPECT_TRUE(EarClippingTechnique::Triangulate(collinear).empty());
}

}  // namespace
}  // namespace Game::Tools
