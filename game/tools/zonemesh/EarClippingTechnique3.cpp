/*
 * Turns a clockwise 2D outline into triangle indices by cutting convex corners that contain no
 * other vertex. TriangulateSimple and Triangulate check the list and then hand it to Clip, the
 * first returning an empty result on failure and the second adding a message. Clip depends on
 * those checks, because it sizes its output from the vertex count.
 */
#include "game/tools/zonemesh/EarClippingTechnique3.h"

#include "engine/core/NotImplementedError.h"
#include "engine/core/Log.h"
#include "game/tools/zonemesh/UtilEC.h"

#include <cmath>

namespace Game::Tools {

using Engine::Vector2;

// Needs at least three vertices, or the output size would go negative before the cast.
std::optional<std::vector<int>> EarClippingTechnique3::Clip(const std::vector<Vector2>& verts) {
    const int n = static_cast<int>(verts.size());
    std::vector<int> working;
    for (int i = 0; i < n; ++i) working.push_back(i);
    // Each cut writes three indices and the last three corners fill the rest: five vertices need 9
    // slots, 6 from two cuts and 3 from the remainder.
    std::vector<int> indices(static_cast<std::size_t>(3 * (n - 2)));
    std::size_t at = 0;
    while (working.size() > 3) {
        bool clipped = false;
        for (int k = 0; k < static_cast<int>(working.size()); ++k) {
            // At the first corner k - 1 is -1 and at the last k + 1 equals the size, so GetItem
            // has to wrap round at both ends.
            const int ia = UtilEC::GetItem(working, k - 1), ib = working[static_cast<std::size_t>(k)],
                      ic = UtilEC::GetItem(working, k + 1);
            const Vector2 &a = verts[static_cast<std::size_t>(ia)], &b = verts[static_cast<std::size_t>(ib)],
                          &c = verts[static_cast<std::size_t>(ic)];
            // A straight corner gives 0 and goes on to the point test. For the clockwise square
            // (0,0), (0,1), (1,1), (1,0), the first corner gives 1.
            if ((a.x - b.x) * (c.y - b.y) - (a.y - b.y) * (c.x - b.x) < 0) continue;  // reflex
            bool empty = true;
            // Goes through the whole input, including corners already cut. They are skipped by
            // index, so a repeated point under another index counts as inside and blocks the ear.
            for (int p = 0; p < n && empty; ++p) {
                if (p == ia || p == ib || p == ic) continue;
                if (IsPointInTriangle(verts[static_cast<std::size_t>(p)], a, b, c)) empty = false;
            }
            if (!empty) continue;
            indices[at++] = ia;
            indices[at++] = ib;
            indices[at++] = ic;
            working.erase(working.begin() + k);
            clipped = true;
            // The scan starts over after a cut, since the neighbours have changed and earlier
            // corners may now be ears.
            break;
        }
        // A scan without an ear would repeat unchanged: the outline runs the other way, or has collinear,
        // repeated or crossing corners.
        if (!clipped) return std::nullopt;
    }
    for (int i : working) indices[at++] = i;
    return indices;
}

std::optional<std::vector<int>> EarClippingTechnique3::TriangulateSimple(const std::vector<Vector2>* verts) {
    if (!verts) {
        Engine::Log::Info("ts err: verts null");
        return std::nullopt;
    }
    if (verts->size() < 3 || verts->size() > static_cast<std::size_t>(kMaxVertices)) return std::nullopt;
    return Clip(*verts);
}

bool EarClippingTechnique3::Triangulate(const std::vector<Vector2>* verts, std::optional<std::vector<int>>& indices,
                                        std::string& errorMessage) {
    // Both outputs are cleared first, so a failed call cannot leave results from an earlier one.
    indices.reset();
    errorMessage.clear();
    if (!verts) {
        errorMessage = "The vertex list is null.";
        return false;
    }
    if (verts->size() < 3) {
        errorMessage = "The vertex list must have at least 3 vertices.";
        return false;
    }
    if (verts->size() > static_cast<std::size_t>(kMaxVertices)) {
        errorMessage = "The max vertex list length is 1024";
        return false;
    }
    indices = Clip(*verts);
    if (!indices) {
        errorMessage = "No ear found";
        return false;
    }
    return true;
}

// Each value tells on which side of an edge p lies; above 0 is to the left, which is outside when
// a, b, c run clockwise. For (0,0), (0,4), (4,0), point (1,1) gives -4, -8 and -4, while (3,3)
// gives 8 on the second edge and is rejected.
bool EarClippingTechnique3::IsPointInTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    const float e1 = (p.y - a.y) * (b.x - a.x) - (p.x - a.x) * (b.y - a.y);
    if (e1 > 0) return false;
    const float e2 = (p.y - b.y) * (c.x - b.x) - (p.x - b.x) * (c.y - b.y);
    if (e2 > 0) return false;
    const float e3 = (a.x - c.x) * (p.y - c.y) - (a.y - c.y) * (p.x - c.x);
    return e3 <= 0;
}

// The signed trapezoid sum loses its sign at the end, so the result does not tell the direction of
// the outline. An empty list gives 0.
float EarClippingTechnique3::FindPolygonArea(const std::vector<Vector2>& verts) {
    float sum = 0;
    for (std::size_t i = 0; i < verts.size(); ++i) {
        const Vector2& a = verts[i];
        const Vector2& b = verts[(i + 1) % verts.size()];
        sum += (b.x - a.x) * (a.y + b.y) / 2.0f;
    }
    return std::abs(sum);
}

bool EarClippingTechnique3::IsSimplePolygon(const std::vector<Vector2>&) {
    throw Engine::NotImplementedError("IsSimplePolygon");
}
bool EarClippingTechnique3::ContainsColinearEdges(const std::vector<Vector2>&) {
    throw Engine::NotImplementedError("ContainsColinearEdges");
}
void EarClippingTechnique3::ComputePolygonArea(const std::vector<Vector2>&, float&, WindingOrder&) {
    throw Engine::NotImplementedError("ComputePolygonArea");
}

}  // namespace Game::Tools
