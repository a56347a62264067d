/*
 * Builds a flat elliptical ring in the xz plane as a strip of outer and inner vertices. Create
 * makes the object and its components, then has the mesh overload fill the geometry; the object
 * overload finds an existing ring's mesh and refills it through the same code.
 */
#include "game/camera/RingPrimitive.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <utility>
#include <vector>

namespace Game::Character::Utils {

using Engine::Vector2;
using Engine::Vector3;

Engine::GameObject* RingPrimitive::Create(float radiusA, float radiusB, float thickness, int segments,
                                          const Engine::Color& color) {
    Engine::GameObject* ring = Engine::GameObject::Create("DebugRing");
    auto* filter = ring->AddComponent<Engine::MeshFilter>();
    auto* renderer = ring->AddComponent<Engine::MeshRenderer>();
    auto material = Engine::Material::Create("VertexLit");
    if (material) material->SetColor(color);
    renderer->SetSharedMaterial(material);
    auto mesh = std::make_shared<Engine::Mesh>();
    Generate(*mesh, radiusA, radiusB, thickness, segments);
    filter->SetSharedMesh(mesh);
    ring->transform()->Rotate(Vector3(180.0f, 0.0f, 0.0f));
    return ring;
}

void RingPrimitive::Generate(Engine::GameObject* ring, float radiusA, float radiusB, float thickness, int segments) {
    if (!ring) return;
    auto* filter = ring->GetComponent<Engine::MeshFilter>();
    // An object without a filter or a mesh is left alone; no mesh is created for it here.
    if (!filter || !filter->sharedMesh()) return;
    Generate(*filter->sharedMesh(), radiusA, radiusB, thickness, segments);
}

void RingPrimitive::Generate(Engine::Mesh& mesh, float a, float b, float thickness, int segments) {
    // The old geometry goes first, because a rebuild with fewer segments would leave old triangles
    // pointing past the new vertices.
    mesh.Clear();
    segments = std::min(segments, 100);
    if (segments < 4) segments = 3;
    a = Engine::Mathf::Clamp(a, 0.0f, 100.0f);
    b = Engine::Mathf::Clamp(b, 0.0f, 100.0f);
    thickness = Engine::Mathf::Clamp(thickness, 0.0f, 100.0f);

    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    // Equal radii give 0.5, and the zero test avoids dividing by a zero b.
    const float ratio = b != 0.0f ? a / b / 2.0f : 0.0f;
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * Engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        const float s = std::sin(angle), c = std::cos(angle);
        // Vertices go in pairs, outer at 2i and inner at 2i + 1, which the triangle indices below
        // depend on. Angle 0 lies on +z.
        vertices.emplace_back(a * s, 0.0f, b * c);
        vertices.emplace_back((a - thickness) * s, 0.0f, (b - thickness) * c);
        uvs.emplace_back(ratio * s + 0.5f, ratio * c + 0.5f);
        uvs.emplace_back(s / 2.0f + 0.5f, c / 2.0f + 0.5f);
    }
    const int count = static_cast<int>(vertices.size());
    for (int i = 0; i < segments; ++i) {
        // The modulo joins the last segment to the first: with 3 segments count is 6, and i = 2
        // gives 4, 5, 0, 1.
        const int v0 = 2 * i, v1 = 2 * i + 1, v2 = (2 * i + 2) % count, v3 = (2 * i + 3) % count;
        // Two triangles per segment, the first two indices of each swapped (the ring faces down).
        triangles.insert(triangles.end(), {v1, v0, v3, v0, v2, v3});
    }
    mesh.SetVertices(std::move(vertices));
    // Normals point down in mesh space; the half turn about x in Create makes them point up.
    mesh.SetNormals(std::vector<Vector3>(static_cast<std::size_t>(count), Vector3(0.0f, -1.0f, 0.0f)));
    mesh.SetUVs(std::move(uvs));
    mesh.SetTriangles(std::move(triangles));
    mesh.RecalculateBounds();
}

}  // namespace Game::Character::Utils
