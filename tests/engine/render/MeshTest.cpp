// Meshes: primitives (sizes and facing), index checks, normals and bounds.
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::LogCapture;
using Testing::TestWorld;

// Checks mesh data on the CPU: the built-in shapes for size, centre and facing, and hand-made
// meshes for index checks, normals and bounds. The facing tests share one convention: a triangle
// is clockwise when seen from its front, and the cross product of its two edges then points
// towards the viewer. Meshes are filled with vertices first and indices second, because indices
// are checked against the vertices already there.
class MeshTest : public TestWorld {};

TEST_F(MeshTest, PrimitivesHaveUnitSizesCentredOnTheirOrigin) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
    };
    // Full extents, not half. Capsule and cylinder are 2 high, the plane is 10 x 10 and flat in y,
    // and the quad is flat in z.
    const Case cases[] = {{PrimitiveType::Cube, {1, 1, 1}},     {PrimitiveType::Sphere, {1, 1, 1}},
                          {PrimitiveType::Capsule, {1, 2, 1}},  {PrimitiveType::Cylinder, {1, 2, 1}},
                          {PrimitiveType::Plane, {10, 0, 10}},  {PrimitiveType::Quad, {1, 1, 0}}};
    for (const auto& c : cases) {
        const auto& mesh = PrimitiveMeshes::Get(c.type);
        const Bounds b = mesh->bounds();
        EXPECT_NEAR(b.size().x, c.size.x, 1e-3f) << mesh->name();
        EXPECT_NEAR(b.size().y, c.size.y, 1e-3f) << mesh->name();
        EXPECT_NEAR(b.size().z, c.size.z, 1e-3f) << mesh->name();
        EXPECT_NEAR(b.center().magnitude(), 0.0f, 1e-4f) << mesh->name();
    }
    // 6 faces with 4 corners each: corners are not shared between faces, since each face needs its
    // own normal there.
    EXPECT_EQ(PrimitiveMeshes::Get(PrimitiveType::Cube)->vertexCount(), 24);
}

TEST_F(MeshTest, EveryPrimitiveTriangleFacesAlongItsNormalsWithClockwiseWinding) {
    for (auto type : {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder,
                      PrimitiveType::Plane, PrimitiveType::Quad}) {
        const auto& mesh = PrimitiveMeshes::Get(type);
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        const auto tris = mesh->triangles();
        // Must stop here on a mismatch, as the loop uses vertex indices to read the normals.
        ASSERT_EQ(n.size(), v.size()) << mesh->name();
        int wrong = 0;
        for (std::size_t i = 0; i < tris.size(); i += 3) {
            const auto a = static_cast<std::size_t>(tris[i]), b = static_cast<std::size_t>(tris[i + 1]),
                       c = static_cast<std::size_t>(tris[i + 2]);
            const Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
            // Triangles squeezed to a line or a point have no facing; their cross product is close
            // to zero and would be counted as wrong.
            if (face.sqrMagnitude() < 1e-12f) continue;
            // The three normals are added, so on curved shapes the face is compared with their
            // average and not with one corner.
            if (Vector3::Dot(face, n[a] + n[b] + n[c]) <= 0) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << mesh->name();
    }
    EXPECT_EQ(PrimitiveMeshes::Get(PrimitiveType::Quad)->normals()[0], Vector3::back) << "a quad faces -Z";
    EXPECT_EQ(PrimitiveMeshes::Get(PrimitiveType::Plane)->normals()[0], Vector3::up);
}

TEST_F(MeshTest, IndicesNamingMissingVerticesAreRefused) {
    LogCapture log;
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    ASSERT_TRUE(mesh.SetTriangles({0, 1, 2}));
    // Three vertices allow the indices 0 to 2. The new list is checked before it replaces the old
    // one, so a refused call changes nothing. The same goes for a count that is not a multiple of
    // three and for negative indices.
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}));
    EXPECT_TRUE(log.Contains("index 3 refers to a vertex that does not exist", LogLevel::Error));
    EXPECT_EQ(mesh.GetTriangles(0), (std::vector<int>{0, 1, 2})) << "the old indices stay";
    EXPECT_FALSE(mesh.SetTriangles({0, 1}));
    EXPECT_FALSE(mesh.SetTriangles({0, -1, 2}));
    // Lines take indices in pairs, so four are valid. Writing to sub-mesh 1 adds it to the mesh.
    EXPECT_TRUE(mesh.SetIndices({0, 1, 1, 2}, MeshTopology::Lines, 1));
    EXPECT_EQ(mesh.subMeshCount(), 2);
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2})) << "line sub-meshes are not triangles";
}

TEST_F(MeshTest, RecalculatedNormalsAndBoundsOfAProceduralMesh) {
    // The camera collision ring: a flat strip whose normals the game then points down.
    Mesh mesh;
    mesh.SetVertices({{-1, 0, 0}, {-1, 0, 1}, {1, 0, 0}, {1, 0, 1}});
    // For 0, 1, 2 the edges are (0, 0, 1) and (2, 0, 0), whose cross product is (0, 2, 0): up.
    // Swapping two corners, as below, turns it down.
    mesh.SetTriangles({0, 1, 2, 2, 1, 3});
    mesh.RecalculateNormals();
    for (const auto& n : mesh.normals()) EXPECT_EQ(n, Vector3::up);
    mesh.SetTriangles({1, 0, 2, 1, 2, 3});
    mesh.RecalculateNormals();
    for (const auto& n : mesh.normals()) EXPECT_EQ(n, Vector3::down);
    // Taken just before the call, so the rise that is checked comes from RecalculateBounds alone.
    const auto version = mesh.geometryVersion();
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.bounds().min(), Vector3(-1, 0, 0));
    EXPECT_EQ(mesh.bounds().max(), Vector3(1, 0, 1));
    EXPECT_GT(mesh.geometryVersion(), version);
    mesh.Clear();
    EXPECT_EQ(mesh.vertexCount(), 0);
    EXPECT_EQ(mesh.subMeshCount(), 0);
}

}  // namespace
}  // namespace Engine
