// The zone mesh generator: points from the corner children, the builders, the quiet-time rebuild on gizmo
// passes, and finalizing.
#include "engine/core/Gizmos.h"
#include "engine/core/Inspector.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/tools/zonemesh/PolygonMeshGenerator.h"
#include "game/tools/zonemesh/SimpleMeshGenerator.h"
#include "game/tools/zonemesh/SimplePointsPlacer.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace Game::Tools {
namespace {

using Engine::Vector3;
using Engine::Testing::LogCapture;

// Checks a generator that reads its corners from child objects and builds a mesh on its own
// object. Corner positions go from the children into a point list, and a builder turns that list
// into vertices and triangle indices. Most tests call the commands directly, while the rebuild
// test runs frames and gizmo passes to let the generator notice moved corners itself. Triangles
// are often compared index by index, so the corners' order and turning direction matter. The last
// test covers the separate polygon generator, which builds as soon as it is added.
class SimpleMeshGeneratorTest : public Engine::Testing::TestWorld {
protected:
    SimpleMeshGenerator* Zone(const std::vector<Vector3>& corners) {
        Engine::GameObject* go = CreateObject("ZoneMesh");
        for (std::size_t i = 0; i < corners.size(); ++i) {
            Engine::GameObject* c = CreateObject("p" + std::to_string(i), go);
            // Corners are local to the zone object, and their creation order becomes the order of
            // the points.
            c->transform()->SetLocalPosition(corners[i]);
        }
        // Added last, so that the corner children already exist when the generator wakes.
        return go->AddComponent<SimpleMeshGenerator>();
    }
    static const Engine::Mesh* MeshOf(SimpleMeshGenerator* g) {
        auto* f = g->gameObject()->GetComponent<Engine::MeshFilter>();
        // Null means that there is no filter or that it holds no mesh, which is how the tests see
        // that nothing was built. The filter keeps ownership, so the pointer is good only while
        // the mesh stays in use.
        return f ? f->sharedMesh().get() : nullptr;
    }
    // Clockwise square of side 10 (x right, z up), corners raised: the points drop y.
    const std::vector<Vector3> square{{0, 3, 0}, {0, 3, 10}, {10, 3, 10}, {10, 3, 0}};
};

TEST_F(SimpleMeshGeneratorTest, ACentrePointMakesAFanOfFourTrianglesAndFiveUniquePoints) {
    SimpleMeshGenerator* g = Zone(square);
    g->addExtraVertInCenter = true;
    g->generateMesh();
    // The centre, the four corners, and the first corner once more to close the ring.
    ASSERT_EQ(g->points.size(), 6u);
    EXPECT_EQ(g->readOnlyPointsCount, 6);
    EXPECT_EQ(g->points.front(), Vector3(5, 3, 5));  // the centre keeps its height
    EXPECT_EQ(g->points.back(), g->points[1]);
    // The closing point repeats a corner and is filtered out, so six points leave five.
    EXPECT_EQ(g->readOnlyUniquePointsCount, 5);
    const Engine::Mesh* mesh = MeshOf(g);
    ASSERT_NE(mesh, nullptr);
    const std::vector<int> t = mesh->triangles();
    ASSERT_EQ(t.size(), 12u);
    // Each triangle starts at index 0, the centre, which makes the mesh a fan: 4 × 3 = 12 indices.
    for (std::size_t i = 0; i < t.size(); i += 3) EXPECT_EQ(t[i], 0);
    // The shared zone material from its resource.
    auto* renderer = g->gameObject()->GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    EXPECT_EQ(renderer->sharedMaterial()->name(), "meshGenMat");
}

TEST_F(SimpleMeshGeneratorTest, TheClockwiseSortKeepsTheCentreFirstAndClosesOnTheNewFirstCorner) {
    SimpleMeshGenerator* g = Zone({{0, 0, 0}, {10, 0, 10}, {0, 0, 10}, {10, 0, 0}});  // crossing order
    g->addExtraVertInCenter = true;
    g->autoSortClockwise = true;
    g->generateMesh();
    ASSERT_EQ(g->points.size(), 6u);
    EXPECT_EQ(g->points.front(), Vector3(5, 0, 5));
    // The closing point has to be taken after the sort. Before it the first corner was (0, 0, 0),
    // and a copy of that would leave the ring open.
    EXPECT_EQ(g->points.back(), g->points[1]);
    // Largest angle first around the centre: (0,10) at 135°, (10,10) at 45°, (10,0) at -45°, (0,0) at -135°.
    EXPECT_EQ(g->points[1], Vector3(0, 0, 10));
    EXPECT_EQ(g->points[2], Vector3(10, 0, 10));
    EXPECT_EQ(g->points[3], Vector3(10, 0, 0));
    EXPECT_EQ(g->points[4], Vector3(0, 0, 0));
}

TEST_F(SimpleMeshGeneratorTest, TheFilterKeepsAPointAtTheThresholdAndDropsOneCloser) {
    SimpleMeshGenerator* g = Zone(square);
    // Points are set directly, without children. The third is 0.49 from the first and is dropped;
    // the second is exactly 0.5 away and stays.
    g->points = {{0, 0, 0}, {0.5f, 0, 0}, {0, 0, 0.49f}, {3, 0, 0}};
    g->filterPoints();
    EXPECT_EQ(g->uniquePoints, (std::vector<Vector3>{{0, 0, 0}, {0.5f, 0, 0}, {3, 0, 0}}));
    EXPECT_EQ(g->readOnlyUniquePointsCount, 3);
}

TEST_F(SimpleMeshGeneratorTest, EarClippingBuildsTheOutlineAndAFailureKeepsThePreviousMesh) {
    SimpleMeshGenerator* g = Zone(square);
    LogCapture log;
    g->generateMeshEarClipping();
    ASSERT_NE(MeshOf(g), nullptr);
    // The ear at corner 0 is clipped first, with its neighbours 3 and 1; the three corners left
    // form the second triangle.
    EXPECT_EQ(MeshOf(g)->triangles(), (std::vector<int>{3, 0, 1, 1, 2, 3}));
    EXPECT_TRUE(log.Contains("TRIANGLUTED!"));
    const Engine::Mesh* before = MeshOf(g);
    // The other way round there is no ear: logged, the mesh stays.
    g->reverseOrder();
    g->generateMeshEarClipping();
    EXPECT_TRUE(log.Contains("err: t null"));
    // The same mesh object is still in place, so a failed attempt neither clears nor replaces it.
    EXPECT_EQ(MeshOf(g), before);
}

TEST_F(SimpleMeshGeneratorTest, TheOtherBuildersOnTheSquare) {
    SimpleMeshGenerator* g = Zone(square);
    struct Case {
        void (SimpleMeshGenerator::*build)();
        std::vector<int> triangles;
        int vertices;
    };
    // A fan in which both triangles share vertex 0.
    for (const Case& c : {Case{&SimpleMeshGenerator::method1_default, {0, 1, 2, 0, 2, 3}, 4},
                          Case{&SimpleMeshGenerator::method3_furtherEdges, {0, 1, 2, 1, 2, 3}, 4},
                          Case{&SimpleMeshGenerator::method4_furtherEdges, {0, 1, 2, 3, 4, 5}, 6},
                          Case{&SimpleMeshGenerator::method2_functionPoint, {0, 1, 2, 0, 1, 3, 0, 2, 3, 1, 2, 3}, 4}}) {
        // Reloads the four corners before each builder, so none works on points that the one
        // before it changed.
        g->setPoints_default();
        (g->*c.build)();
        EXPECT_EQ(MeshOf(g)->triangles(), c.triangles);
        EXPECT_EQ(MeshOf(g)->vertexCount(), c.vertices);
    }
    // The generator's own old ear clipping takes the other turn, and clips the corners away from its points.
    g->points = {{10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {0, 0, 0}};
    g->method5_earClippingOld();
    // Corner 0 is clipped first and then corner 1, both against corner 3.
    EXPECT_EQ(MeshOf(g)->triangles(), (std::vector<int>{3, 0, 1, 3, 1, 2}));
    EXPECT_EQ(MeshOf(g)->vertexCount(), 4);
    // Two corners were clipped out of the list, while the mesh keeps all four vertices. The points
    // must be set again before another build.
    EXPECT_EQ(g->points.size(), 2u);
    // Any three points lie on one plane.
    EXPECT_TRUE(SimpleMeshGenerator::ArePointsOnSamePlane({0, 0, 0}, {1, 5, 0}, {0, -2, 7}));
}

TEST_F(SimpleMeshGeneratorTest, CommandsNeedThreeCorners) {
    // Two corners make no triangle, so all three commands must leave both the mesh and the point
    // list empty.
    SimpleMeshGenerator* g = Zone({{0, 0, 0}, {1, 0, 0}});
    g->generateMesh();
    g->generateMeshEarClipping();
    g->generateMeshWithCenterConnect();
    EXPECT_EQ(MeshOf(g), nullptr);
    EXPECT_TRUE(g->points.empty());
}

TEST_F(SimpleMeshGeneratorTest, TwoMovesApartGiveOneRebuildAQuietSecondAfterTheLast) {
    SimpleMeshGenerator* g = Zone(square);
    // Set by name and as text, the way an inspector edit would arrive.
    Engine::Inspector::SetField(*g, "updateMeshRealtime", "true");
    LogCapture log;
    const auto pass = [&](double dt) {
        Frame(dt);
        // The watch for moved corners runs in the gizmo pass, so a frame alone would not trigger a
        // rebuild.
        Engine::Gizmos::RunPass();
    };
    pass(0.1);  // the children counted: a change
    for (int i = 0; i < 20; ++i) pass(0.1);  // 2 s: one rebuild, a second after it
    EXPECT_EQ(log.Count("proceed G M"), 1);
    // Cleared so that the counts below concern only the two moves.
    log.Clear();

    g->transform()->GetChild(1)->SetLocalPosition({0, 0, 12});
    pass(0.1);
    for (int i = 0; i < 5; ++i) pass(0.1);  // 0.6 s after the first move
    // Moved before the first wait has run out: the quiet second starts again and the first move
    // gets no rebuild of its own.
    g->transform()->GetChild(2)->SetLocalPosition({12, 0, 12});
    pass(0.1);
    for (int i = 0; i < 8; ++i) pass(0.1);  // 0.9 s after the second: nothing yet
    EXPECT_EQ(log.Count("proceed G M"), 0);
    pass(0.1);
    pass(0.1);  // 1 s (give or take the float sum of the frame times)
    EXPECT_EQ(log.Count("proceed G M"), 1);
    // The rebuild reads the corners again, so the second move is in the points.
    EXPECT_EQ(g->points[2], Vector3(12, 0, 12));
    for (int i = 0; i < 20; ++i) pass(0.1);
    // Two more quiet seconds add no rebuild: one change is answered once.
    EXPECT_EQ(log.Count("proceed G M"), 1);
}

TEST_F(SimpleMeshGeneratorTest, FinalizingLeavesOnlyTheMeshObject) {
    std::vector<Vector3> ten;
    for (int i = 0; i < 10; ++i) ten.emplace_back(static_cast<float>(i), 0, static_cast<float>(i % 2));
    SimpleMeshGenerator* g = Zone(ten);
    // Kept because finalizing destroys the generator; g must not be used after that call.
    Engine::GameObject* go = g->gameObject();
    go->AddComponent<SimplePointsPlacer>();
    g->generateMesh();
    g->finalizeMesh();
    EXPECT_EQ(go->transform()->childCount(), 0);
    EXPECT_EQ(go->GetComponent<SimpleMeshGenerator>(), nullptr);
    EXPECT_EQ(go->GetComponent<SimplePointsPlacer>(), nullptr);
    ASSERT_NE(go->GetComponent<Engine::MeshFilter>(), nullptr);
    EXPECT_NE(go->GetComponent<Engine::MeshFilter>()->sharedMesh(), nullptr);
    EXPECT_NE(go->GetComponent<Engine::MeshRenderer>(), nullptr);
}

TEST_F(SimpleMeshGeneratorTest, CentralizingMovesTheObjectAndKeepsTheCorners) {
    SimpleMeshGenerator* g = Zone(square);
    g->transform()->SetPosition({100, 7, 0});
    g->Centeralize();
    // The corners' middle in the world is x = 105, z = 5. Only x and z follow it, and the height
    // stays 7 although the corners are at 10.
    EXPECT_EQ(g->transform()->position(), Vector3(105, 7, 5));
    // The children are shifted back by the same amount, so the outline does not move in the world.
    EXPECT_EQ(g->transform()->GetChild(0)->position(), Vector3(100, 10, 0));
    // The first corner is now at (-5, 3, -5) locally, and its point drops the height.
    EXPECT_EQ(g->points[0], Vector3(-5, 0, -5));
}

TEST_F(SimpleMeshGeneratorTest, AMissingMaterialIsTriedTenTimes) {
    // Replaces the material's text with something that cannot be parsed, so each fetch fails.
    Engine::Resources::RegisterText(SimpleMeshGenerator::kMaterialResource, "not json");
    SimpleMeshGenerator* g = Zone(square);
    for (int i = 0; i < 12; ++i) g->generateMesh();
    // Twelve builds but only ten tries: after the tenth failure the generator stops asking.
    EXPECT_EQ(g->matFetchTries, 10);
    EXPECT_EQ(g->genMat, nullptr);
    // The resource table is shared, so the broken text is taken out again before other tests build
    // a mesh.
    Engine::Resources::UnregisterText(SimpleMeshGenerator::kMaterialResource);
}

TEST_F(SimpleMeshGeneratorTest, PolygonMeshGeneratorBuildsItsFanWhenCreated) {
    Engine::GameObject* go = CreateObject("poly");
    // The corners must be children before the component is added, because it builds on waking.
    for (const Vector3& p : {Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(4, 0, 2), Vector3(0, 0, 2)})
        CreateObject("c", go)->transform()->SetLocalPosition(p);
    auto* p = go->AddComponent<PolygonMeshGenerator>();  // m_setUVS is off when it wakes
    ASSERT_NE(p->mesh(), nullptr);
    // Four corners give two triangles, and so six indices.
    EXPECT_EQ(p->mesh()->triangles().size(), 6u);
    p->setUVS();
    // The corners of a rectangle lie on the edges of its own bounds, so each coordinate is 0 or 1.
    for (const Engine::Vector2& uv : p->mesh()->uv()) {
        EXPECT_TRUE(uv.x == 0 || uv.x == 1);
        EXPECT_TRUE(uv.y == 0 || uv.y == 1);
    }
    // Without corner children no mesh is made.
    EXPECT_EQ(CreateObject("bare")->AddComponent<PolygonMeshGenerator>()->mesh(), nullptr);
}

}  // namespace
}  // namespace Game::Tools
