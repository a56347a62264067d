#pragma once
// Rays against what a model draws (its renderers' triangles, in the world) and against its colliders (through
// the physics queries), to compare the two shapes.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace ModelRays {

using Engine::Vector3;

struct Triangle {
    Vector3 a, b, c;
};

// The drawn triangles under root in world space, of the objects `keep` accepts (all when empty).
inline std::vector<Triangle> DrawnTriangles(Engine::GameObject* root,
                                            const std::function<bool(Engine::GameObject*)>& keep = {}) {
    std::vector<Triangle> out;
    for (Engine::MeshFilter* filter : root->GetComponentsInChildren<Engine::MeshFilter>(true)) {
        if (keep && !keep(filter->gameObject())) continue;
        const auto& mesh = filter->sharedMesh();
        if (!mesh) continue;
        const auto& m = filter->transform()->localToWorldMatrix();
        const auto& v = mesh->vertices();
        const std::vector<int> tris = mesh->triangles();
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
            out.push_back({m.MultiplyPoint3x4(v[static_cast<std::size_t>(tris[i])]),
                           m.MultiplyPoint3x4(v[static_cast<std::size_t>(tris[i + 1])]),
                           m.MultiplyPoint3x4(v[static_cast<std::size_t>(tris[i + 2])])});
    }
    return out;
}

// Distance along a unit direction to the nearest drawn triangle (either side), if any.
inline std::optional<float> DrawnHit(const std::vector<Triangle>& triangles, const Vector3& origin, const Vector3& dir) {
    float best = std::numeric_limits<float>::infinity();
    for (const Triangle& t : triangles) {
        const Vector3 e1 = t.b - t.a, e2 = t.c - t.a;
        const Vector3 p = Vector3::Cross(dir, e2);
        const float det = Vector3::Dot(e1, p);
        if (std::abs(det) < 1e-12f) continue;
        const Vector3 s = origin - t.a;
        const float u = Vector3::Dot(s, p) / det;
        if (u < 0.0f || u > 1.0f) continue;
        const Vector3 q = Vector3::Cross(s, e1);
        const float w = Vector3::Dot(dir, q) / det;
        if (w < 0.0f || u + w > 1.0f) continue;
        const float d = Vector3::Dot(e2, q) / det;
        if (d >= 0.0f && d < best) best = d;
    }
    if (!std::isfinite(best)) return std::nullopt;
    return best;
}

struct Hit {
    float distance;
    Vector3 normal;
};

// The nearest solid collider on the layers of mask, if any.
inline std::optional<Hit> ColliderHit(const Vector3& origin, const Vector3& dir, float length, int mask) {
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(origin, dir, hit, length, mask, Engine::QueryTriggerInteraction::Ignore))
        return std::nullopt;
    return Hit{hit.distance(), hit.normal()};
}

// How far apart the two surfaces are where the ray meets them: the difference along the ray, measured
// across the surface (a ray that grazes a face sees a small gap as a long one).
inline float SurfaceGap(float drawn, const Hit& felt, const Vector3& dir) {
    return std::abs(felt.distance - drawn) * std::abs(Vector3::Dot(dir, felt.normal));
}

}  // namespace ModelRays
