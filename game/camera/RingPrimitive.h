#pragma once
// A flat ring mesh for the camera modes' dead-zone debug view.
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

#include <memory>

namespace Engine {
class Mesh;
}

namespace Game::Character::Utils {

class RingPrimitive {
public:
    // A new "DebugRing" object (VertexLit material in the colour), rotated 180° about x.
    static Engine::GameObject* Create(float radiusA, float radiusB, float thickness, int segments, const Engine::Color& color);
    // Rebuilds the ring of an existing object.
    static void Generate(Engine::GameObject* ring, float radiusA, float radiusB, float thickness, int segments);
    // Segments limited to 100 and raised to 3 below 4; radii and thickness clamped to 0..100.
    static void Generate(Engine::Mesh& mesh, float radiusA, float radiusB, float thickness, int segments);
};

}  // namespace Game::Character::Utils
