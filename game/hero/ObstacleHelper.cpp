/*
 * Finds an obstacle ahead that can be climbed and classes it by height. FindObstacle casts forward
 * for a steep face, then down from above and behind that face for the top, and GetType turns the
 * height difference and the headroom into a class. Both casts go through Nearest, which drops
 * triggers.
 */
#include "game/hero/ObstacleHelper.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <optional>
#include <vector>

namespace Game::Character::CharacterController {

namespace {

using Engine::Vector3;

// The nearest solid hit that passes `accept`.
template <typename Accept>
std::optional<Engine::RaycastHit> Nearest(const std::vector<Engine::RaycastHit>& hits, Accept accept) {
    std::optional<Engine::RaycastHit> best;
    for (const Engine::RaycastHit& hit : hits) {
        const Engine::Collider* collider = hit.collider();
        if (!collider || collider->isTrigger() || !accept(hit)) continue;
        if (!best || hit.distance() < best->distance()) best = hit;
    }
    return best;
}

}  // namespace

Obstacle ObstacleHelper::FindObstacle(const Vector3& pos, const Vector3& dir, float maxDistance, float maxHeight,
                                      Engine::LayerMask layerMask) {
    // The ray starts half a unit up, so anything lower than that is not found.
    const Vector3 origin = pos + Vector3::up * 0.5f;
    const Vector3 forward = dir.magnitude() < 1e-5f ? Vector3::zero : dir.normalized();
    // A normal close to up means floor or ramp: a 45 degree slope gives about 0.71 and is passed
    // over, a vertical wall gives 0.
    const auto face = Nearest(Engine::Physics::RaycastAll(origin, forward, maxDistance, layerMask, Engine::QueryTriggerInteraction::Collide),
                              [](const Engine::RaycastHit& hit) { return Vector3::Dot(hit.normal(), Vector3::up) < 0.2f; });
    if (!face) return {};
    // Measured from the face point, not the feet. With the feet at 0, a level ray and a maxHeight
    // of 3, the cast starts at 3.5; a top at 1.2 gives a Height of 2.3, yet is classed by 1.2.
    const Vector3 above = face->point() + dir * 0.25f + Vector3::up * maxHeight;
    const auto top = Nearest(Engine::Physics::RaycastAll(above, Vector3::down, maxHeight, Engine::Physics::DefaultRaycastLayers,
                                                         Engine::QueryTriggerInteraction::Collide),
                             [](const Engine::RaycastHit&) { return true; });
    if (!top) return {};
    Obstacle found;
    // The type can be None with the other fields filled, so a caller must test Type.
    found.Type = GetType(pos, top->point());
    found.WallPoint = top->point();
    found.WallNormal = face->normal();
    found.Height = top->distance();
    found.Distance = face->distance();
    return found;
}

ObstacleType ObstacleHelper::GetType(const Vector3& ground, const Vector3& wall) {
    Engine::RaycastHit above;
    // A ceiling lower than a standing character rules the obstacle out, whatever its height.
    if (Engine::Physics::Raycast(wall, Vector3::up, above) && above.distance() < HeightCharacter) return ObstacleType::None;
    const float h = wall.y - ground.y;
    // Limits belong to the class above: exactly 1 is medium, exactly 3 is None.
    if (h < HeightObstacleLow) return ObstacleType::ObstacleLow;
    if (h < HeightObstacleMid) return ObstacleType::ObstacleMedium;
    if (h < HeightObstacleHigh) return ObstacleType::ObstacleHigh;
    return ObstacleType::None;
}

}  // namespace Game::Character::CharacterController
