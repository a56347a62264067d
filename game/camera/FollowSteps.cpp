/*
 * Holds the shared follow arithmetic as free functions that keep no state: the caller passes its
 * own fields by reference, and they carry the smoothing from one step to the next.
 */
#include "game/camera/FollowSteps.h"

#include "game/camera/CameraCollision.h"
#include "game/camera/Math.h"
#include "game/camera/RingPrimitive.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Game::Character::Modes {

using Engine::Vector3;
using Utils::Math;

void PullIntoDeadZone(Vector3& targetPos, const Vector3& goal, const Engine::Vector2& zone, const Engine::Transform* camera,
                      Vector3& springVelocity, float spring, float dt, Engine::GameObject* debugRing) {
    if (debugRing && camera) {
        Utils::RingPrimitive::Generate(debugRing, zone.x, zone.y, 0.1f, 50);
        Vector3 facing = Math::VectorXZ(camera->forward());
        // A camera looking straight up or down has no horizontal direction, and LookRotation needs
        // a non-zero one.
        if (facing.sqrMagnitude() == 0.0f) facing = Vector3::forward;
        debugRing->transform()->SetPosition(targetPos + Vector3::up * 2.0f);
        debugRing->transform()->SetRotation(Engine::Quaternion::LookRotation(facing) * Engine::Quaternion::Euler(180, 0, 0));
    }
    const Vector3 toGoal = goal - targetPos;
    const float d = toGoal.magnitude();
    // Within both radii the goal is inside whatever its direction. This also catches d = 0 before
    // the division below.
    if (d <= zone.x && d <= zone.y) return;
    const Vector3 u = toGoal / d;
    const Vector3 local = camera ? camera->InverseTransformDirection(u) : u;
    const float alpha = std::atan2(local.x, local.z);
    // Blends the radii by the goal's direction: zone (2, 1) gives r = 2 to the side, 1 straight
    // ahead and about 1.58 at 45 degrees. A goal 3 to the side then draws the point toward a spot
    // 1 closer.
    const float r = std::sqrt(std::pow(zone.x * std::sin(alpha), 2.0f) + std::pow(zone.y * std::cos(alpha), 2.0f));
    if (d > r) targetPos = Math::SmoothDamp(targetPos, targetPos + u * (d - r), springVelocity, spring, Math::Unbounded, dt);
}

void StepCollision(CameraCollision* service, const Vector3& p, const Vector3& h, const Vector3& forward, float distance,
                   const CollisionStepState& s, float dt) {
    if (service) {
        service->ProcessCollision(p, h, forward, distance, s.collisionTargetDist, s.collisionDistance);
    } else {
        s.collisionTargetDist = 1.0f;
        s.collisionDistance = distance;
    }
    // Holds the fraction to the allowed share of the distance: 1.5 out of 3 caps it at 0.5. A
    // distance of zero would divide by zero.
    if (distance > 0.0f) s.collisionTargetDist = std::min(s.collisionTargetDist, s.collisionDistance / distance);
    // Without a service the distance is taken at once, with no stepping.
    s.targetDistance = service ? service->StepDistance(s.targetDistance, s.collisionDistance) : s.collisionDistance;
    float smoothing = 0.0f;
    if (service)
        smoothing = s.collisionTargetDist >= s.currCollisionTargetDist ? service->GetReturnTargetSpeed() : service->GetTargetClipSpeed();
    s.currCollisionTargetDist =
        Math::SmoothDamp(s.currCollisionTargetDist, s.collisionTargetDist, s.collisionTargetVelocity, smoothing, Math::Unbounded, dt);
}

float ClampPitch(float rotY, float pitchMax, float pitchMin) {
    // Flips the sign to the limits' convention: rotY 1.5 is a pitch of about -85.9, so a pitchMin
    // of -80 returns about +1.396.
    const float pitch = -rotY * Engine::Mathf::Rad2Deg;
    if (pitch > pitchMax) return -pitchMax * Engine::Mathf::Deg2Rad;
    if (pitch < pitchMin) return -pitchMin * Engine::Mathf::Deg2Rad;
    return rotY;
}

}  // namespace Game::Character::Modes
