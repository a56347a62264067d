#pragma once
// The vault probe: a forward ray finds an obstacle's face, a downward ray just beyond it finds its top, and
// the height between the feet and the top classes it.
#include "engine/core/LayerMask.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace Game::Character::CharacterController {

enum class ObstacleType : std::int32_t { None = 0, ObstacleLow = 1, ObstacleMedium = 2, ObstacleHigh = 3 };

// What the probe found; all zero (None) when nothing was.
struct Obstacle {
    ObstacleType Type = ObstacleType::None;
    // Top of the obstacle, and the normal of its face.
    Engine::Vector3 WallPoint;
    Engine::Vector3 WallNormal;
    // Length of the downward probe to the top, and distance along the forward probe to the face.
    float Height = 0.0f;
    float Distance = 0.0f;
};

class ObstacleHelper {
public:
    static constexpr float HeightObstacleLow = 1.0f;
    static constexpr float HeightObstacleMid = 1.5f;
    static constexpr float HeightObstacleHigh = 3.0f;
    // Room a hero needs above the top to stand there.
    static constexpr float HeightCharacter = 2.0f;

    static Obstacle FindObstacle(const Engine::Vector3& pos, const Engine::Vector3& dir, float maxDistance, float maxHeight,
                                 Engine::LayerMask layerMask);
    static ObstacleType GetType(const Engine::Vector3& ground, const Engine::Vector3& wall);
};

}  // namespace Game::Character::CharacterController
