#pragma once
// Ear clipping of a 3D outline in the x-z plane: counter-clockwise ears (x right, z up); a try budget of 2 x n
// ends the search when no ear is left, keeping the triangles found.
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace Game::Tools {

class EarClippingTechnique2 {
public:
    // Indices into the input (repeated points map to their first occurrence), the whole list reversed.
    static std::vector<int> Triangulate(const std::vector<Engine::Vector3>* points);
    static std::shared_ptr<Engine::Mesh> GenerateMesh(const std::vector<Engine::Vector3>& points);
    // Corner-only search without a turn test; ends with the triangles so far when a scan clips nothing.
    static std::shared_ptr<Engine::Mesh> CreateMesh1(const std::vector<Engine::Vector3>& points);

    static bool IsEarTip(const std::vector<Engine::Vector3>& working, int u, int v, int w);
    static float Area(const std::vector<Engine::Vector3>& points);
    static bool IsPointInTriangle(const Engine::Vector3& p, const Engine::Vector3& a, const Engine::Vector3& b,
                                  const Engine::Vector3& c);
    static bool IsPointInsideTriangle1(const Engine::Vector3& p, const Engine::Vector3& a, const Engine::Vector3& b,
                                       const Engine::Vector3& c);

    // CreateMesh1's indices.
    static std::vector<int> CornerSearch(const std::vector<Engine::Vector3>& points);
};

}  // namespace Game::Tools
