#pragma once
// The earlier 3D ear clipping (x-z plane, counter-clockwise ears); kept for its three entry points.
#include "engine/math/Vector3.h"

#include <utility>
#include <vector>

namespace Game::Tools {

class EarClippingTechnique {
public:
    // Indices into the input; ends after n - 2 corners that were no ear.
    static std::vector<int> Triangulate(const std::vector<Engine::Vector3>& points);
    // Three new points per triangle and the indices 0, 1, 2, ... into them.
    static std::pair<std::vector<Engine::Vector3>, std::vector<int>> TriangulateVT(const std::vector<Engine::Vector3>& points);
    // Three points per triangle; the corners ordered the way the ear test accepts first.
    static std::vector<Engine::Vector3> Triangulate2(const std::vector<Engine::Vector3>& points);

    static float Area(const std::vector<Engine::Vector3>& points);
    static int FindEarTip(const std::vector<Engine::Vector3>& points, const std::vector<int>& order, int position);
    static bool IsEarTip(const Engine::Vector3& current, const Engine::Vector3& previous, const Engine::Vector3& next,
                         const std::vector<Engine::Vector3>& points);
    static bool IsEarTip4(const Engine::Vector3& current, const Engine::Vector3& previous, const Engine::Vector3& next,
                          const std::vector<Engine::Vector3>& points) {
        return IsEarTip(current, previous, next, points);
    }
    static bool IsEarTip2(const Engine::Vector3&, const Engine::Vector3&, const Engine::Vector3&) { return false; }
    static int PreviousIndex(int index, int count) { return (index + count - 1) % count; }
    static int NextIndex(int index, int count) { return (index + 1) % count; }
    static bool IsPointInTriangle(const Engine::Vector3& p, const Engine::Vector3& a, const Engine::Vector3& b,
                                  const Engine::Vector3& c);

private:
    // The shared loop of Triangulate and TriangulateVT: calls ear(previous, current, next) for each ear.
    template <typename F>
    static void Clip(const std::vector<Engine::Vector3>& points, F&& ear);
};

}  // namespace Game::Tools
