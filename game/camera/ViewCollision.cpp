/*
 * Finds how far behind the look-at point the camera may stand. Each Process casts against the view
 * direction, sorts what it hit by distance and hands the list to Resolve, which classes the
 * colliders, takes the first blocker less a margin and reports transparent ones to the
 * TransparencyManager. The hit buffers are members reused from call to call, so just the entries
 * filled by the current call may be read.
 */
#include "game/camera/ViewCollision.h"

#include "game/camera/CameraManager.h"
#include "game/camera/Config.h"
#include "game/camera/IgnoreCollision.h"
#include "game/camera/TransparencyManager.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <cmath>

namespace Game::Character {

using Engine::Physics;
using Engine::RaycastHit;
using Engine::Vector3;

namespace {

bool ByDistance(const RaycastHit& a, const RaycastHit& b) { return a.distance() < b.distance(); }

}  // namespace

ViewCollision::CollisionClass ViewCollision::GetCollisionClass(const Engine::Collider& collider, std::string_view ignoreTag,
                                                               std::string_view transparentTag) {
    if (collider.isTrigger()) return CollisionClass::Trigger;
    const Engine::GameObject* go = collider.gameObject();
    const CameraManager* manager = CameraManager::Instance();
    const Modes::CameraMode* mode = manager ? manager->currMode.Get() : nullptr;
    if (const auto* ignore = go->GetComponent<IgnoreCollision>()) {
        // An empty NeededCameraMods applies in every mode, even with no camera manager; a filled
        // one needs a current mode to match.
        if (ignore->NeededCameraMods.empty() || (mode && ignore->AppliesTo(mode->Type()))) return CollisionClass::Ignore;
    }
    // The body the camera follows (the car he drives) never stands between the camera and itself: its look-at
    // point lies inside it, so its own shell and cabin would pull the view into it.
    if (const Engine::Transform* target = mode ? mode->Target.Get() : nullptr) {
        const Engine::RigidBody* body = collider.attachedRigidbody();
        // A collider without a rigid body has to fail here first, or it would equal a target
        // without one, null to null, and fixed scenery would stop blocking.
        if (body && body == target->GetComponentInParent<Engine::RigidBody>()) return CollisionClass::Ignore;
    }
    if (go->CompareTag(ignoreTag)) return CollisionClass::Ignore;
    if (go->GetComponent<TransparentCollision>()) return CollisionClass::IgnoreTransparent;
    if (go->CompareTag(transparentTag)) return CollisionClass::IgnoreTransparent;
    return CollisionClass::Collision;
}

void ViewCollision::UpdateTransparency(const Engine::Collider& collider) {
    if (TransparencyManager* manager = TransparencyManager::Instance()) manager->UpdateObject(collider.gameObject());
}

float ViewCollision::Resolve(std::span<const RaycastHit> sorted, float margin, float distance) const {
    const Config::Config* c = config.Get();
    const std::string ignoreTag = c ? c->GetString("IgnoreCollisionTag") : std::string();
    const std::string transparentTag = c ? c->GetString("TransparentCollisionTag") : std::string();
    float r = distance;
    bool blocked = false;
    for (const RaycastHit& hit : sorted) {
        const Engine::Collider* collider = hit.collider();
        if (!collider) continue;
        const CollisionClass cls = GetCollisionClass(*collider, ignoreTag, transparentTag);
        // The loop goes on after the first blocker, so transparent objects beyond it are faded
        // too.
        if (cls == CollisionClass::Collision && !blocked) {
            r = hit.distance() - margin;
            blocked = true;
        } else if (cls == CollisionClass::IgnoreTransparent) {
            UpdateTransparency(*collider);
        }
    }
    const float minDistance = c ? c->GetFloat("MinDistance") : 0.0f;
    // With distance 5, margin 0.2 and MinDistance 1, a blocker at 3.2 gives 3.0 and one at 1.1
    // gives 0.9, raised to 1. MinDistance is tested first, so it wins over a shorter requested
    // distance as well.
    return r < minDistance ? minDistance : std::min(r, distance);
}

float SimpleCollision::Process(const Vector3& target, const Vector3& dir, float distance) {
    const float tolerance = config->GetFloat("RaycastTolerance");
    ray = Engine::Ray(target, -dir);
    // The extra tolerance catches a wall just behind the camera: with distance 4 and tolerance
    // 0.3, a wall at 4.1 puts it at 3.8.
    const int n = Physics::RaycastNonAlloc(ray, hits, distance + tolerance);
    std::sort(hits.begin(), hits.begin() + n, ByDistance);
    return Resolve({hits.data(), static_cast<std::size_t>(n)}, tolerance, distance);
}

float SphericalCollision::Process(const Vector3& target, const Vector3& dir, float distance) {
    const float radius = config->GetFloat("SphereCastRadius");
    const float tolerance = config->GetFloat("SphereCastTolerance");
    const std::string ignoreTag = config->GetString("IgnoreCollisionTag");
    const std::string transparentTag = config->GetString("TransparentCollisionTag");
    // dir points away from the camera, so the sphere starts one radius ahead of the target. That
    // makes up for its own radius: with radius 0.3 and a flat wall 3 behind the target, square to
    // the view, the centre has moved exactly 3 when the sphere touches.
    Vector3 origin = target + dir * radius;
    ray = Engine::Ray(origin, -dir);
    const int overlapping = Physics::OverlapSphereNonAlloc(origin, radius, overlaps);
    bool startsBlocked = false;
    for (int i = 0; i < overlapping && !startsBlocked; ++i) {
        const Engine::Collider* c = overlaps[static_cast<std::size_t>(i)];
        startsBlocked = c && GetCollisionClass(*c, ignoreTag, transparentTag) == CollisionClass::Collision;
    }
    int n;
    if (startsBlocked) {
        origin += dir * radius;
        ray = Engine::Ray(origin, -dir);
        n = Physics::RaycastNonAlloc(ray, hits, tolerance + distance - radius);
    } else {
        n = Physics::SphereCastNonAlloc(origin, radius, -dir, hits, radius + distance);
    }
    std::sort(hits.begin(), hits.begin() + n, ByDistance);
    return Resolve({hits.data(), static_cast<std::size_t>(n)}, tolerance, distance);
}

VolumetricCollision::VolumetricCollision(Engine::Ref<Config::Config> config) : ViewCollision(std::move(config)) {
    hits.reserve(40);
}

float VolumetricCollision::Process(const Vector3& target, const Vector3& dir, float distance) {
    const float tolerance = config->GetFloat("RaycastTolerance");
    const Engine::Vector2 cone = config->GetVector2("ConeRadius");
    const float segments = config->GetFloat("ConeSegments");
    static const Vector3 kBias[4] = {Vector3(-1, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(0, 0, -1)};

    // p lies across the view, and for a unit dir its length is the cosine of the pitch: at 60° up
    // or down both cone radii are halved, and straight up or down the cone shrinks to the view
    // line.
    const Vector3 p = Vector3::Cross(dir, Vector3::up);
    float length = tolerance;
    built = 0;
    // Eight segments give rays at 0°, 45° and so on to 315°. Zero segments run no pass, so the
    // division below is not reached.
    for (int i = 0; i < maxRays && static_cast<float>(i) < segments; ++i) {
        const Engine::Quaternion q = Engine::Quaternion::AngleAxis(static_cast<float>(i) / segments * 360.0f, dir);
        const Vector3 origin = target + q * (p * cone.x);
        const Vector3 end = target - dir * distance + q * (p * cone.y);
        const Vector3 v = end - origin;
        // The first four rays lean by a world axis each; the others follow the cone itself.
        rays[static_cast<std::size_t>(i)] = Engine::Ray(origin, i < 4 ? v + kBias[i] : v);
        // Turning about dir keeps the length of v, so the value left by the last pass fits all the
        // rays.
        length = tolerance + v.magnitude();
        built = i + 1;
    }

    // Only this frame's rays: rays of an earlier, larger cone (or never built) would report stale hits.
    hits.clear();
    for (int i = 0; i < built; ++i) {
        const int n = Physics::RaycastNonAlloc(rays[static_cast<std::size_t>(i)], currentHits, length);
        hits.insert(hits.end(), currentHits.begin(), currentHits.begin() + n);
    }
    std::sort(hits.begin(), hits.end(), ByDistance);
    // offset is negative, so subtracting it widens the margin: tolerance 0.1 gives 0.6, and a hit
    // at 4 gives 3.4.
    return Resolve(hits, tolerance - offset, distance);
}

}  // namespace Game::Character
