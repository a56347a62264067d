#pragma once
// Ear clipping of a 2D outline into vertex indices, the zone mesh generator's default; convex corners of a
// clockwise outline (x right, y up) are ears. 3 to 1024 corners.
#include "engine/math/Vector2.h"

#include <optional>
#include <string>
#include <vector>

namespace Game::Tools {

enum class WindingOrder { Clockwise = 0, CounterClockwise = 1, Invalid = 2 };

class EarClippingTechnique3 {
public:
    static constexpr int kMaxVertices = 1024;

    // 3 x (n - 2) indices, or none for a missing list, fewer than 3 or more than 1024 points, or an outline
    // in which a whole scan finds no ear.
    static std::optional<std::vector<int>> TriangulateSimple(const std::vector<Engine::Vector2>* verts);
    // The same with the reason: false with no indices and the message of what is wrong.
    static bool Triangulate(const std::vector<Engine::Vector2>* verts, std::optional<std::vector<int>>& indices,
                            std::string& errorMessage);
    // Inside or on an edge or corner.
    static bool IsPointInTriangle(const Engine::Vector2& p, const Engine::Vector2& a, const Engine::Vector2& b,
                                  const Engine::Vector2& c);
    static float FindPolygonArea(const std::vector<Engine::Vector2>& verts);

    // Declared only (they raise NotImplementedError).
    static bool IsSimplePolygon(const std::vector<Engine::Vector2>& verts);
    static bool ContainsColinearEdges(const std::vector<Engine::Vector2>& verts);
    static void ComputePolygonArea(const std::vector<Engine::Vector2>& verts, float& area, WindingOrder& windingOrder);

private:
    // The clipping loop on a checked outline; none when a scan finds no ear.
    static std::optional<std::vector<int>> Clip(const std::vector<Engine::Vector2>& verts);
};

}  // namespace Game::Tools
