/*
 * Generates the meshes of the six built-in primitives in code and creates game objects that show
 * them. Each shape function fills a local Builder with vertices, normals, UVs and triangle
 * indices, then turns it into a Mesh through Finish. Get builds the whole set once and hands out
 * the same meshes from then on, so objects made by CreatePrimitive share one mesh per type. The
 * mesh table in Get and the name table in CreatePrimitive are both indexed by the numeric value of
 * PrimitiveType, so their order must follow that enum.
 */
#include "engine/render/PrimitiveMeshes.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Mesh.h"

#include <array>
#include <cmath>
#include <vector>

namespace Engine::PrimitiveMeshes {
namespace {

// Collects one mesh. The three vertex arrays grow in step, so an index returned by Add is valid in
// all of them. Use it for a single mesh, since Finish moves the arrays out.
struct Builder {
    std::vector<Vector3> v;
    std::vector<Vector3> n;
    std::vector<Vector2> uv;
    std::vector<int> tris;

    int Add(const Vector3& p, const Vector3& normal, const Vector2& t) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(t);
        return static_cast<int>(v.size()) - 1;
    }
    // Adds a triangle facing the side its vertex normals point to (clockwise seen from that side).
    void Tri(int a, int b, int c) {
        // The cross product gives the side the triangle faces in its present order. If that
        // disagrees with the summed vertex normals, two corners are swapped, so callers may pass
        // corners in either direction but must have set outward normals first.
        const Vector3 face = Vector3::Cross(v[static_cast<std::size_t>(b)] - v[static_cast<std::size_t>(a)],
                                            v[static_cast<std::size_t>(c)] - v[static_cast<std::size_t>(a)]);
        const Vector3 avg = n[static_cast<std::size_t>(a)] + n[static_cast<std::size_t>(b)] + n[static_cast<std::size_t>(c)];
        if (Vector3::Dot(face, avg) < 0) std::swap(b, c);
        tris.insert(tris.end(), {a, b, c});
    }
    // Corners must follow the perimeter, in either direction. Both triangles share the a-c
    // diagonal, so a zigzag order would make them overlap and leave part of the face open.
    void Quad(int a, int b, int c, int d) {  // a-b-c-d around the face
        Tri(a, b, c);
        Tri(a, c, d);
    }
    std::shared_ptr<Mesh> Finish(const char* name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetName(name);
        mesh->SetVertices(std::move(v));
        mesh->SetNormals(std::move(n));
        mesh->SetUVs(std::move(uv));
        mesh->SetTriangles(std::move(tris));
        // Needs the vertices set above, as the bounds are computed from them.
        mesh->RecalculateBounds();
        return mesh;
    }
};

// Each face gets four vertices of its own, 24 in all, because corners shared between faces could
// not hold a separate flat normal and UV for each.
std::shared_ptr<Mesh> Cube() {
    Builder b;
    const std::array<Vector3, 6> normals{Vector3::right, Vector3::left, Vector3::up, Vector3::down, Vector3::forward, Vector3::back};
    for (const auto& nrm : normals) {
        // Two axes spanning the face.
        const Vector3 u = std::abs(nrm.y) > 0.5f ? Vector3::right : Vector3::Cross(Vector3::up, nrm);
        // Crossing up with a vertical normal would give a zero vector, which is why the top and
        // bottom faces take right as their first axis.
        const Vector3 w = Vector3::Cross(nrm, u);
        const Vector3 c = nrm * 0.5f;
        const int i0 = b.Add(c - u * 0.5f - w * 0.5f, nrm, Vector2(0, 0));
        const int i1 = b.Add(c + u * 0.5f - w * 0.5f, nrm, Vector2(1, 0));
        const int i2 = b.Add(c + u * 0.5f + w * 0.5f, nrm, Vector2(1, 1));
        const int i3 = b.Add(c - u * 0.5f + w * 0.5f, nrm, Vector2(0, 1));
        b.Quad(i0, i1, i2, i3);
    }
    return b.Finish("Cube");
}

// Latitude rings from the bottom pole up; the middle rows of a capsule are stretched apart by `stretch`.
std::shared_ptr<Mesh> Capsuloid(const char* name, float radius, float halfStraight, int segments, int rings) {
    Builder b;
    // rings should be even so that the middle row lies on the equator: with 16 rings, row 8 has
    // latitude 0.
    const int half = rings / 2;
    std::vector<std::vector<int>> rows;
    for (int r = 0; r <= rings; ++r) {
        const float lat = -Mathf::PI * 0.5f + Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
        const float y = std::sin(lat) * radius;
        const float ringR = std::cos(lat) * radius;
        const float shift = halfStraight > 0 ? (r < half ? -halfStraight : (r > half ? halfStraight : 0.0f)) : 0.0f;
        auto addRow = [&](float offset) {
            std::vector<int> row;
            // Runs to s == segments, repeating the first column's position so that u can reach 1
            // at the seam instead of jumping back to 0 within the last strip.
            for (int s = 0; s <= segments; ++s) {
                const float lon = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
                const Vector3 dir(std::sin(lon) * std::cos(lat), std::sin(lat), std::cos(lon) * std::cos(lat));
                const Vector3 p(std::sin(lon) * ringR, y + offset, std::cos(lon) * ringR);
                // Maps the full height to 0..1. For a capsule with radius and halfStraight 0.5,
                // the two equator rows at y -0.5 and 0.5 get v 0.25 and 0.75.
                const float v = (p.y + radius + halfStraight) / (2.0f * (radius + halfStraight));
                row.push_back(b.Add(p, dir, Vector2(static_cast<float>(s) / static_cast<float>(segments), v)));
            }
            rows.push_back(std::move(row));
        };
        // A capsule's equator is added twice, at the lower and the upper offset. The band between
        // these rows becomes the straight side, and both keep the same horizontal normals, so
        // shading stays smooth into the caps.
        if (halfStraight > 0 && r == half) {
            addRow(-halfStraight);
            addRow(halfStraight);
        } else {
            addRow(shift);
        }
    }
    for (std::size_t r = 0; r + 1 < rows.size(); ++r)
        for (int s = 0; s < segments; ++s) {
            const auto a = rows[r][static_cast<std::size_t>(s)], c = rows[r][static_cast<std::size_t>(s) + 1];
            const auto d = rows[r + 1][static_cast<std::size_t>(s)], e = rows[r + 1][static_cast<std::size_t>(s) + 1];
            // Every vertex of the first and last row sits at a pole, so one triangle of each cell
            // there would have no area. The bottom band skips the one with two bottom corners, the
            // top band the one with two top corners.
            if (r != 0) b.Tri(a, c, e);
            if (r + 2 != rows.size()) b.Tri(a, e, d);
        }
    return b.Finish(name);
}

// Radius 0.5 and height 2. Each segment adds its own side quad and a wedge of both caps; cap
// vertices are separate from the side's because their normals point along the axis.
std::shared_ptr<Mesh> Cylinder() {
    Builder b;
    const int segments = 24;
    for (int s = 0; s < segments; ++s) {
        const float a0 = 2.0f * Mathf::PI * static_cast<float>(s) / segments;
        const float a1 = 2.0f * Mathf::PI * static_cast<float>(s + 1) / segments;
        const Vector3 n0(std::sin(a0), 0, std::cos(a0)), n1(std::sin(a1), 0, std::cos(a1));
        const float u0 = static_cast<float>(s) / segments, u1 = static_cast<float>(s + 1) / segments;
        const int i0 = b.Add(n0 * 0.5f + Vector3(0, -1, 0), n0, Vector2(u0, 0));
        const int i1 = b.Add(n1 * 0.5f + Vector3(0, -1, 0), n1, Vector2(u1, 0));
        const int i2 = b.Add(n1 * 0.5f + Vector3(0, 1, 0), n1, Vector2(u1, 1));
        const int i3 = b.Add(n0 * 0.5f + Vector3(0, 1, 0), n0, Vector2(u0, 1));
        b.Quad(i0, i1, i2, i3);
        for (float y : {-1.0f, 1.0f}) {
            // Serves as both the cap's centre and its normal, which works only because the half
            // height is 1.
            const Vector3 up(0, y, 0);
            const int c = b.Add(up, up, Vector2(0.5f, 0.5f));
            const int e0 = b.Add(n0 * 0.5f + up, up, Vector2(0.5f + n0.x * 0.5f, 0.5f + n0.z * 0.5f));
            const int e1 = b.Add(n1 * 0.5f + up, up, Vector2(0.5f + n1.x * 0.5f, 0.5f + n1.z * 0.5f));
            b.Tri(c, e0, e1);
        }
    }
    return b.Finish("Cylinder");
}

// A 10 by 10 grid with 121 vertices, centred on the origin. x and z fall from 5 to -5 while u and
// v rise from 0 to 1.
std::shared_ptr<Mesh> Plane() {
    Builder b;
    const int cells = 10;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            b.Add(Vector3(5.0f - static_cast<float>(x), 0, 5.0f - static_cast<float>(z)), Vector3::up,
                  Vector2(static_cast<float>(x) / cells, static_cast<float>(z) / cells));
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // Rows hold cells + 1 vertices, in the order added above. Cell 0 uses 0, 1, 12 and 11,
            // going round its edge.
            const int i = z * (cells + 1) + x;
            b.Quad(i, i + 1, i + cells + 2, i + cells + 1);
        }
    return b.Finish("Plane");
}

std::shared_ptr<Mesh> QuadMesh() {
    Builder b;
    const int i0 = b.Add(Vector3(-0.5f, -0.5f, 0), Vector3::back, Vector2(0, 0));
    const int i1 = b.Add(Vector3(0.5f, -0.5f, 0), Vector3::back, Vector2(1, 0));
    const int i2 = b.Add(Vector3(-0.5f, 0.5f, 0), Vector3::back, Vector2(0, 1));
    const int i3 = b.Add(Vector3(0.5f, 0.5f, 0), Vector3::back, Vector2(1, 1));
    // The vertices were added row by row, not around the edge, so the two triangles are listed by
    // hand along the i0-i3 diagonal.
    b.Tri(i0, i3, i1);
    b.Tri(i3, i0, i2);
    return b.Finish("Quad");
}

}  // namespace

std::shared_ptr<Mesh> Build(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere: return Capsuloid("Sphere", 0.5f, 0.0f, 24, 16);
        case PrimitiveType::Capsule: return Capsuloid("Capsule", 0.5f, 0.5f, 24, 16);
        case PrimitiveType::Cylinder: return Cylinder();
        case PrimitiveType::Cube: return Cube();
        case PrimitiveType::Plane: return Plane();
        case PrimitiveType::Quad: return QuadMesh();
    }
    // Reached for a value outside the enumerators, which yields a cube, as in Get.
    return Cube();
}

// Returns the shared mesh itself, so editing it changes every object that uses it.
const std::shared_ptr<Mesh>& Get(PrimitiveType type) {
    // Built on the first call, all six at once, and kept until the program ends.
    static const std::array<std::shared_ptr<Mesh>, 6> meshes{Build(PrimitiveType::Sphere), Build(PrimitiveType::Capsule),
                                                             Build(PrimitiveType::Cylinder), Build(PrimitiveType::Cube),
                                                             Build(PrimitiveType::Plane), Build(PrimitiveType::Quad)};
    const auto index = static_cast<std::size_t>(type);
    // A negative enum value turns into a huge index in the cast, so this one test covers both
    // ends; entry 3 is the cube.
    return meshes[index < meshes.size() ? index : 3];
}

}  // namespace Engine::PrimitiveMeshes

namespace Engine {

// The name falls back to "Cube" for an out-of-range type, matching the mesh that Get returns.
GameObject* CreatePrimitive(PrimitiveType type) {
    static const char* const names[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"};
    const auto index = static_cast<std::size_t>(type);
    GameObject* go = GameObject::Create(index < 6 ? names[index] : "Cube");
    go->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMeshes::Get(type));
    go->AddComponent<MeshRenderer>();
    return go;
}

}  // namespace Engine
