/*
 * Casts a ray from the head toward the target and turns the nearest blocking hit into a fraction
 * of the way. Hits go from a fixed buffer of ten into a vector, are sorted by distance and
 * classified by tag.
 */
#include "game/camera/TargetCollision.h"

#include "game/camera/Config.h"
#include "game/camera/ViewCollision.h"

#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <algorithm>

namespace Game::Character {

// Room for a full buffer is reserved once, so copying the hits in later calls needs no allocation.
TargetCollision::TargetCollision(Engine::Ref<Config::Config> c) : config(std::move(c)) { hits.reserve(currentHits.size()); }

float TargetCollision::CalculateTarget(const Engine::Vector3& head, const Engine::Vector3& target) {
    const Config::Config* c = config.Get();
    const float radius = c->GetFloat(Targetsphereradius);
    const Engine::Vector3 way = target - head;
    const float span = way.magnitude();
    // Head and target in one place: nothing to push out, nothing to shorten.
    if (span <= 1e-5f) return 1.0f;
    const Engine::Vector3 d = way / span;
    const int n = Engine::Physics::RaycastNonAlloc(head, d, currentHits, radius + d.magnitude());
    hits.assign(currentHits.begin(), currentHits.begin() + n);
    // The loop below returns at the first blocker, which is the nearest one only if the hits are
    // in order of distance.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance() < b.distance(); });
    const std::string ignoreTag = c->GetString(Ignorecollisiontag);
    const std::string transparentTag = c->GetString(Transparentcollisiontag);
    for (const Engine::RaycastHit& hit : hits) {
        const Engine::Collider* collider = hit.collider();
        // A hit at 1 with radius 0.2 on a way of 2 gives 0.4; a hit closer than the radius gives
        // 0.
        if (collider && ViewCollision::GetCollisionClass(*collider, ignoreTag, transparentTag) == ViewCollision::CollisionClass::Collision)
            return Engine::Mathf::Clamp01((hit.distance() - radius) / span);
    }
    return 1.0f;
}

}  // namespace Game::Character
