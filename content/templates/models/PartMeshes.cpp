/*
 * Generates the geometry of model parts and caches it by a text key made from shape and
 * dimensions. On a cache miss the size is checked, the shape's function feeds loops of corners to
 * a face collector, and the collector turns them into a flat-shaded mesh. Shape functions may list
 * a loop in either direction and may let corners coincide, because the collector drops repeats and
 * settles normals and winding itself. Collision meshes are derived from the cached render meshes,
 * so both have the same surface.
 */
#include "content/templates/models/PartMeshes.h"

#include "engine/core/Error.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/render/Mesh.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace Content::Models {

namespace {

using Engine::Vector3;

// Flat faces of a convex solid: every face has its own vertices and normal, turned away from the solid's
// inside (the mean of all corners, which lies inside a convex solid).
class Faces {
public:
    // A planar (or nearly planar) loop of corners; repeated corners are dropped.
    void Add(std::vector<Vector3> loop) {
        std::vector<Vector3> corners;
        // Corners closer than about 0.000001 to the one before count as repeats. Shapes rely on
        // this where an edge shrinks to a point, as at a capsule's poles, where a quad becomes a
        // triangle.
        for (const Vector3& p : loop)
            if (corners.empty() || Vector3::SqrDistance(corners.back(), p) > 1e-12f) corners.push_back(p);
        while (corners.size() > 1 && Vector3::SqrDistance(corners.front(), corners.back()) <= 1e-12f) corners.pop_back();
        // A loop that has collapsed to a line or a point has no area and is left out, such as the
        // top of a wedge whose slopes meet in a ridge.
        if (corners.size() < 3) return;
        loops_.push_back(std::move(corners));
    }

    std::shared_ptr<Engine::Mesh> Finish(const std::string& name) {
        // The mean runs over the corners of all loops, so it is known only once each face has been
        // added; that is why normals are worked out here and not in Add.
        Vector3 inside = Vector3::zero;
        std::size_t count = 0;
        for (const auto& loop : loops_)
            for (const Vector3& p : loop) {
                inside = inside + p;
                ++count;
            }
        if (count > 0) inside = inside / static_cast<float>(count);
        std::vector<Vector3> vertices, normals;
        std::vector<int> triangles;
        for (const auto& corners : loops_) {
            // Newell's normal, robust for loops that are not quite flat.
            Vector3 normal = Vector3::zero, centroid = Vector3::zero;
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const Vector3& a = corners[i];
                const Vector3& b = corners[(i + 1) % corners.size()];
                normal.x += (a.y - b.y) * (a.z + b.z);
                normal.y += (a.z - b.z) * (a.x + b.x);
                normal.z += (a.x - b.x) * (a.y + b.y);
                centroid = centroid + a;
            }
            // The summed vector is twice the face's area long, so this skips slivers whose
            // direction could not be normalised reliably.
            if (normal.sqrMagnitude() < 1e-14f) continue;
            normal = normal.normalized();
            centroid = centroid / static_cast<float>(corners.size());
            // A normal that points from the face back towards the inside is flipped, which frees
            // callers from caring about loop direction.
            if (Vector3::Dot(normal, centroid - inside) < 0.0f) normal = -normal;
            const int base = static_cast<int>(vertices.size());
            for (const Vector3& p : corners) {
                vertices.push_back(p);
                normals.push_back(normal);
            }
            // A fan from the first corner: n corners give n - 2 triangles, so a quad gives 2 and a
            // 20-sided cap gives 18. This is correct only because the faces are convex.
            for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) {
                int a = base, b = base + i, c = base + i + 1;
                // Front faces wind so that (b - a) x (c - a) points along the normal.
                const Vector3 face = Vector3::Cross(vertices[static_cast<std::size_t>(b)] - vertices[static_cast<std::size_t>(a)],
                                                    vertices[static_cast<std::size_t>(c)] - vertices[static_cast<std::size_t>(a)]);
                // The normal may have been flipped above while the corner order was not, so
                // winding is matched to it triangle by triangle.
                if (Vector3::Dot(face, normal) < 0.0f) std::swap(b, c);
                triangles.insert(triangles.end(), {a, b, c});
            }
        }
        auto mesh = Engine::Mesh::Create();
        mesh->SetName(name);
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetTriangles(std::move(triangles));
        mesh->RecalculateBounds();
        return mesh;
    }

private:
    std::vector<std::vector<Vector3>> loops_;
};

void Box(const Vector3& h, Faces& faces) {
    // Bits 0, 1 and 2 of the index choose the positive side on x, y and z; corner 5 (binary 101)
    // is {h.x, -h.y, h.z}. Each row of kFaces walks around one face without crossing it.
    auto corner = [&h](int i) { return Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z); };
    static const int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& f : kFaces) faces.Add({corner(f[0]), corner(f[1]), corner(f[2]), corner(f[3])});
}

// Each face is a grid whose lines fall at the start, the arc steps and the end of the rounded edges; grid
// points in an edge band are pushed onto the rounding.
void RoundedBox(const Vector3& h, float radius, Faces& faces) {
    // The radius cannot exceed the smallest half extent, or the flat middle would have negative
    // width. Zero or less falls back to a plain box.
    const float r = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    if (r <= 0.0f) return Box(h, faces);
    const float half[3] = {h.x, h.y, h.z};
    std::vector<float> lines[3];
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<float> arc;
        // Sine steps crowd the lines towards the outer edge. With half 1.0 and r 0.2 they fall at
        // 0.8, 0.9, 0.973 and 1.0; mirrored below, that makes 8 lines and 7 cells per axis.
        for (int k = 0; k <= PartMeshes::EdgeSegments; ++k)
            arc.push_back(half[axis] - r + r * std::sin(0.5f * Engine::Mathf::PI * static_cast<float>(k) / PartMeshes::EdgeSegments));
        for (auto it = arc.rbegin(); it != arc.rend(); ++it) lines[axis].push_back(-*it);
        lines[axis].insert(lines[axis].end(), arc.begin(), arc.end());
    }
    auto onSurface = [&](float p[3]) {
        Vector3 inner, offset;
        float* in = &inner.x;
        float* off = &offset.x;
        for (int axis = 0; axis < 3; ++axis) {
            // The point is clamped to the box shrunk by r, then set at distance r from there. With
            // half extents of 1 and r 0.2, (1, 0.9, 0) clamps to (0.8, 0.8, 0) and ends near
            // (0.979, 0.889, 0). Points on the flat middle of a face stay where they are.
            in[axis] = std::clamp(p[axis], -(half[axis] - r), half[axis] - r);
            off[axis] = p[axis] - in[axis];
        }
        return offset.sqrMagnitude() > 0.0f ? inner + offset.normalized() * r : inner;
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float side : {-1.0f, 1.0f}) {
            for (std::size_t i = 0; i + 1 < lines[u].size(); ++i) {
                for (std::size_t j = 0; j + 1 < lines[v].size(); ++j) {
                    std::vector<Vector3> loop;
                    for (auto [di, dj] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
                        float p[3];
                        p[axis] = side * half[axis];
                        p[u] = lines[u][i + static_cast<std::size_t>(di)];
                        p[v] = lines[v][j + static_cast<std::size_t>(dj)];
                        loop.push_back(onSurface(p));
                    }
                    faces.Add(std::move(loop));
                }
            }
        }
    }
}

void Wedge(const Vector3& h, float topFront, float topBack, Faces& faces) {
    // The front edge of the top is placed first and the back edge may not pass it. With h.z 2,
    // insets of 1 and 0.5 put the top between -1.5 and 1; insets of 3 and 2 would cross, so both
    // edges land at -1 and form a ridge.
    const float front = std::max(-h.z, h.z - std::max(topFront, 0.0f));
    const float back = std::min(front, -h.z + std::max(topBack, 0.0f));
    const Vector3 b[4] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}};
    const Vector3 t[4] = {{-h.x, h.y, back}, {h.x, h.y, back}, {h.x, h.y, front}, {-h.x, h.y, front}};
    faces.Add({b[0], b[1], b[2], b[3]});
    faces.Add({t[0], t[1], t[2], t[3]});
    faces.Add({b[2], b[3], t[3], t[2]});  // front slope
    faces.Add({b[0], b[1], t[1], t[0]});  // back slope
    faces.Add({b[0], b[3], t[3], t[0]});  // left
    faces.Add({b[1], b[2], t[2], t[1]});  // right
}

Vector3 Around(float rx, float rz, float y, int segment) {
    // Segment 0 lies on +X and the angle grows towards +Z. Segment 20 is a full turn and meets
    // segment 0 again up to rounding, so callers may ask for s + 1 on the last step.
    const float a = 2.0f * Engine::Mathf::PI * static_cast<float>(segment) / PartMeshes::RoundSegments;
    return {std::cos(a) * rx, y, std::sin(a) * rz};
}

void Cylinder(const Vector3& h, Faces& faces) {
    std::vector<Vector3> top, bottom;
    for (int s = 0; s < PartMeshes::RoundSegments; ++s) {
        top.push_back(Around(h.x, h.z, h.y, s));
        bottom.push_back(Around(h.x, h.z, -h.y, s));
        faces.Add({Around(h.x, h.z, -h.y, s), Around(h.x, h.z, -h.y, s + 1), Around(h.x, h.z, h.y, s + 1),
                   Around(h.x, h.z, h.y, s)});
    }
    // Each cap is a single 20-corner loop with its own vertices, which keeps the rim sharp against
    // the sides.
    faces.Add(std::move(top));
    faces.Add(std::move(bottom));
}

// Latitude rings over two half spheres, pulled apart by `straight` (0 for a sphere).
void Capsule(float rx, float rz, float straight, Faces& faces) {
    constexpr int kRings = 8;  // even: the equator is a ring
    std::vector<std::vector<Vector3>> rows;
    for (int k = 0; k <= kRings; ++k) {
        const float lat = -0.5f * Engine::Mathf::PI + Engine::Mathf::PI * static_cast<float>(k) / kRings;
        const float ring = std::cos(lat), lift = std::sin(lat);
        auto row = [&](float shift) {
            std::vector<Vector3> points;
            const float ry = std::max(rx, rz);
            for (int s = 0; s <= PartMeshes::RoundSegments; ++s) points.push_back(Around(rx * ring, rz * ring, lift * ry + shift, s));
            rows.push_back(std::move(points));
        };
        // A capsule with a straight part needs the equator twice, once per half, and the band
        // between the two rows becomes its side: 10 rows instead of 9. Without one, a second
        // equator would add nothing but empty faces.
        if (2 * k == kRings && straight > 0.0f) {
            row(-straight);
            row(straight);
        } else {
            row(2 * k < kRings ? -straight : straight);
        }
    }
    for (std::size_t k = 0; k + 1 < rows.size(); ++k)
        for (int s = 0; s < PartMeshes::RoundSegments; ++s)
            faces.Add({rows[k][static_cast<std::size_t>(s)], rows[k][static_cast<std::size_t>(s) + 1],
                       rows[k + 1][static_cast<std::size_t>(s) + 1], rows[k + 1][static_cast<std::size_t>(s)]});
}

std::string KeyOf(const ModelPart& p) {
    // Dimensions that the shape ignores are written as zero, so a Box with a stray radius still
    // shares the plain box's mesh. Values are rounded to five decimals: 0.123451 and 0.123452 give
    // the same key. A new field that affects geometry must be added here, or differing parts would
    // share one mesh.
    return fmt::format("{} {:.5f} {:.5f} {:.5f} {:.5f} {:.5f} {:.5f}", static_cast<int>(p.shape), p.size.x, p.size.y,
                       p.size.z, p.shape == PartShape::RoundedBox ? p.radius : 0.0f,
                       p.shape == PartShape::Wedge ? p.topFront : 0.0f, p.shape == PartShape::Wedge ? p.topBack : 0.0f);
}

std::shared_ptr<Engine::Mesh> Make(const ModelPart& part) {
    const Vector3& s = part.size;
    if (!(std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z) && s.x > 0 && s.y > 0 && s.z > 0))
        throw Engine::Error(fmt::format("model part \"{}\": size {} must be positive", part.name, s.ToString()));
    const Vector3 h = s * 0.5f;
    Faces faces;
    switch (part.shape) {
        case PartShape::Box: Box(h, faces); break;
        case PartShape::RoundedBox: RoundedBox(h, part.radius, faces); break;
        case PartShape::Wedge: Wedge(h, part.topFront, part.topBack, faces); break;
        case PartShape::Cylinder: Cylinder(h, faces); break;
        case PartShape::Capsule: {
            // The caps take the larger half width as their height. Size {0.4, 1, 0.4} gives r 0.2
            // and straight 0.3, so the top is at 0.5; a size.y below the diameter gives straight 0
            // and a mesh taller than size.y.
            const float r = std::max(h.x, h.z);
            Capsule(h.x, h.z, std::max(0.0f, h.y - r), faces);
            break;
        }
        case PartShape::Sphere: Capsule(h.x, h.x, 0.0f, faces); break;
    }
    // Indexed by the enum's value, so the order must match PartShape.
    static const char* const kNames[] = {"Box", "RoundedBox", "Wedge", "Cylinder", "Capsule", "Sphere"};
    return faces.Finish(kNames[static_cast<int>(part.shape)]);
}

}  // namespace

const std::shared_ptr<Engine::Mesh>& PartMeshes::Get(const ModelPart& part) {
    static std::map<std::string, std::shared_ptr<Engine::Mesh>> meshes;
    const std::string key = KeyOf(part);
    auto it = meshes.find(key);
    // Make throws before anything is stored, so a rejected size leaves no entry behind. Entries
    // are never erased and map nodes do not move, so the returned reference stays valid as the
    // cache grows.
    if (it == meshes.end()) it = meshes.emplace(key, Make(part)).first;
    return it->second;
}

const std::shared_ptr<const Engine::CollisionMesh>& PartMeshes::Collision(const ModelPart& part) {
    static std::map<std::string, std::shared_ptr<const Engine::CollisionMesh>> meshes;
    const std::string key = KeyOf(part);
    auto it = meshes.find(key);
    if (it == meshes.end()) {
        // Going through Get applies the same size check and reuses the mesh if it is already drawn
        // somewhere.
        const Engine::Mesh& mesh = *Get(part);
        const std::vector<int> triangles = mesh.triangles();
        std::vector<std::int32_t> indices(triangles.begin(), triangles.end());
        it = meshes.emplace(key, Engine::CollisionMesh::Create(mesh.vertices(), std::move(indices), key)).first;
    }
    return it->second;
}

}  // namespace Content::Models
