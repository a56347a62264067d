#include "game/combat/effects/FireEyesTracer.h"

#include "game/combat/effects/FireEyes.h"
#include "game/foundation/PoolManager.h"

#include "engine/core/Time.h"

namespace Game::Weapons {

void FireEyesTracer::ShootLaser() {
    if (!isActiveAndEnabled()) return;
    const auto* eyes = dynamic_cast<const FireEyes*>(currentRangedWeapon.Get());
    if (!eyes) return;
    LaserTracer::ShootLaser();
    LineFromMuzzle(eyes->SecondMuzzle.Get(), secondLaser);
}

// The first beam's steps run whether or not there is a second line, so a weapon without a second muzzle
// does not keep its first beam for good.
void FireEyesTracer::Update() {
    LaserTracer::Update();
    Engine::LineRenderer* second = secondLaser.Get();
    if (second && Engine::Time::time() > lastLaserTime + LifeTime) second->SetPositionCount(0);
}

void FireEyesTracer::OnDisable() {
    LaserTracer::OnDisable();
    Engine::LineRenderer* second = secondLaser.Get();
    if (!second) return;
    second->SetPositionCount(0);
    if (auto* pools = Game::GlobalComponent::PoolManager::TryInstance()) pools->ReturnToPool(second);
    secondLaser = nullptr;
}

}  // namespace Game::Weapons
