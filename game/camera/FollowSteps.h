#pragma once
// The steps that every following camera mode (third person, vehicle, fly) takes alike: the pull of the follow
// point to the rim of its dead zone, and the collision distance per physics step.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Game::Character {
class CameraCollision;
}

namespace Game::Character::Modes {

// Dead zone (a, b), an ellipse in the camera's horizontal frame: while the goal is inside it the follow point
// stays; outside it the point is smoothed (with "Spring") toward the spot that puts the goal on the rim. The
// debug ring, when there is one, is redrawn with the zone's radii 2 m above the follow point.
void PullIntoDeadZone(Engine::Vector3& targetPos, const Engine::Vector3& goal, const Engine::Vector2& zone,
                      const Engine::Transform* camera, Engine::Vector3& springVelocity, float spring, float dt,
                      Engine::GameObject* debugRing);

// The state one collision step moves: the allowed look-at fraction and distance, the camera's distance, and
// the smoothed fraction with its velocity (all fields of the mode).
struct CollisionStepState {
    float& collisionTargetDist;
    float& collisionDistance;
    float& targetDistance;
    float& currCollisionTargetDist;
    float& collisionTargetVelocity;
};

// Asks the service (none: nothing in the way) for look-at base p, head h, the camera's forward and the wanted
// distance; the camera's distance steps toward the allowed one and the look-at fraction is smoothed (its
// return speed when it grows, its clip speed when it shrinks).
void StepCollision(CameraCollision* service, const Engine::Vector3& p, const Engine::Vector3& h,
                   const Engine::Vector3& forward, float distance, const CollisionStepState& state, float dt);

// The pitch rotY (radians, positive up) held within the set's limits in degrees (positive looking down).
float ClampPitch(float rotY, float pitchMax, float pitchMin);

}  // namespace Game::Character::Modes
