/*
 * Listens to the gun's after-attack event and rebuilds one line from the gun's last recorded hit.
 * The event leads through AttackEvent and ShootLaser to LineFromMuzzle, which borrows the pooled
 * line when none is held. Update blanks it once its time is up, and OnDisable returns it.
 */
#include "game/combat/weapons/LaserTracer.h"

#include "game/combat/weapons/RangedWeapon.h"
#include "game/foundation/PoolManager.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"

namespace Game::Weapons {

using Game::GlobalComponent::PoolManager;

void LaserTracer::Awake() {
    currentRangedWeapon = GetComponent<RangedWeapon>();
    // OnDestroy removes this same handler, so both must name the same object and method.
    if (RangedWeapon* gun = currentRangedWeapon.Get()) gun->AfterAttackEvent += Engine::Bind(this, &LaserTracer::AttackEvent);
}

void LaserTracer::OnDestroy() {
    if (RangedWeapon* gun = currentRangedWeapon.Get()) gun->AfterAttackEvent.Remove(Engine::Bind(this, &LaserTracer::AttackEvent));
}

void LaserTracer::AttackEvent(Weapon* /*weapon*/) {
    ShootLaser();
    lastLaserTime = Engine::Time::time();
}

void LaserTracer::ShootLaser() {
    const RangedWeapon* gun = currentRangedWeapon.Get();
    // The handler stays subscribed while the tracer is disabled; this check keeps a shot from
    // borrowing a line after OnDisable gave one back.
    if (!isActiveAndEnabled() || !gun) return;
    LineFromMuzzle(gun->Muzzle.Get(), currentLaser);
}

void LaserTracer::LineFromMuzzle(const Engine::Transform* currMuzzle, Engine::Ref<Engine::LineRenderer>& LaserRenderer) {
    const RangedWeapon* gun = currentRangedWeapon.Get();
    if (!gun || !currMuzzle) return;
    const Engine::Vector3 d = gun->LastHitDirectionVector.normalized();
    if (!LaserRenderer.Get()) {
        if (PoolManager* pools = PoolManager::TryInstance()) LaserRenderer = pools->GetFromPool(LaserPrefab.Get());
    }
    Engine::LineRenderer* line = LaserRenderer.Get();
    if (!line) return;

    const Engine::Vector3 from = currMuzzle->position();
    // A zero LastHitPosition stands for no recorded end point.
    const float length =
        gun->LastHitPosition == Engine::Vector3::zero ? DefaultLength : Engine::Vector3::Distance(from, gun->LastHitPosition);
    points_.clear();
    points_.push_back(from);
    // A segment length of 0 or less would kink without end.
    if (SegmentLength > 0.0f) {
        // Kinks fall strictly inside the beam: length 12 with segments of 5 gives kinks at 5 and
        // 10, while length 10 gives only the one at 5, so the end point isn't doubled.
        for (int k = 1; length / SegmentLength > static_cast<float>(k); ++k) {
            const float r1 = Engine::Random::Range(-LaserScatter, LaserScatter);
            const float r2 = Engine::Random::Range(-LaserScatter, LaserScatter);
            points_.push_back(from + d * (SegmentLength * static_cast<float>(k)) + currMuzzle->right() * r1 +
                              currMuzzle->up() * r2);
        }
    }
    // The end gets no random offset, so the scatter doesn't shift where the beam lands.
    points_.push_back(from + d * length);
    line->SetPositions(points_);
}

void LaserTracer::Update() {
    Engine::LineRenderer* line = currentLaser.Get();
    if (line && Engine::Time::time() > lastLaserTime + LifeTime) line->SetPositionCount(0);
}

void LaserTracer::OnDisable() {
    Engine::LineRenderer* line = currentLaser.Get();
    if (!line) return;
    // Emptied before it goes back, so the next user doesn't start with the old beam. Clearing the
    // reference makes the next shot take a line from the pool again.
    line->SetPositionCount(0);
    if (PoolManager* pools = PoolManager::TryInstance()) pools->ReturnToPool(line);
    currentLaser = nullptr;
}

}  // namespace Game::Weapons
