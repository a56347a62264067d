/*
 * Takes an entity from life to death and back. Hits, including the instant kills of Die, pass
 * through OnHit, which records the hit, lowers health and calls OnDie once health is gone; pickups
 * change Health directly. The Dead flag turns away hits, healing and repeated deaths until
 * Resurrect or Initialization clears it.
 */
#include "game/hero/damage/HitEntity.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Game::Character::CharacterController {

using Game::Character::CharacterController::DamageType;

namespace {
bool IsFinite(const Engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void HitEntity::Awake() { Defence.Init(10); }

Engine::Vector3 HitEntity::NPCShootVectorOffset() const {
    const Engine::Transform* t = transform();
    return t->right() * NpcShootVectorOffset.x + t->up() * NpcShootVectorOffset.y + t->forward() * NpcShootVectorOffset.z;
}

void HitEntity::Initialization(bool setUpHealth) {
    // Listeners of the previous life are dropped here, so a reused entity does not report to them;
    // Resurrect keeps its listeners.
    DiedEvent.Clear();
    Dead = false;
    if (setUpHealth) Health.Setup();
    CameAlive(*this);
    LastDamageType = DamageType::Instant;
}

void HitEntity::Resurrect() {
    if (!Dead) return;
    Health.Setup();
    Dead = false;
    CameAlive(*this);
    ResurrectedEvent.Invoke();
}

void HitEntity::Die() { Die(nullptr); }

void HitEntity::Die(HitEntity* lastHitOwner) {
    // OnHit doubles the damage again, so an entity with 50 health faces a loss of 200 before
    // defence, and a cut of up to 0.75 still kills.
    OnHit(DamageType::Instant, lastHitOwner, 2.0f * Health.Current, Engine::Vector3(), Engine::Vector3(), 0.0f);
}

void HitEntity::OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
                      const Engine::Vector3& hitVector, float defenceReduction) {
    if (Dead) return;
    if (!std::isfinite(damage) || !IsFinite(hitVector) || !IsFinite(hitPos)) {
        Engine::Log::Error("{}: a hit with damage {} and hit vector ({}, {}, {}) ignored", name(), damage, hitVector.x,
                           hitVector.y, hitVector.z);
        return;
    }
    // The hero hitting with anything but a bullet shows the combat marker.
    if (damageType != DamageType::Bullet && owner && owner == playerOwner_.Get()) HeroLandedHit(hitPos);
    const float defence = Defence.GetValue(damageType);
    LastHitOwner = owner;
    LastHitVector = hitVector;
    // A reduction larger than the defence cuts nothing instead of adding damage. With defence 0.5,
    // reduction 0.2 and damage 100, the cut is 0.3, the damage 70 and the health loss 140.
    const float cut = defence > defenceReduction ? defence - defenceReduction : 0.0f;
    damage -= cut * damage;
    LastDamage = damage;
    LastDamageType = damageType;
    if (!Immortal) {
        // Every hit entity loses twice the reduced damage.
        if (!HitTakenElsewhere(damageType, damage)) Health.Change(-2.0f * damage);
        OnHitEvent.Invoke(owner);
        if (Health.Current <= 0.0f && !SavedFromDeath(damageType)) OnDie();
        DamageEvent.Invoke(damage, owner);
    }
    SpecifficEffect(hitPos);
}

void HitEntity::SpecifficEffect(const Engine::Vector3& hitPos) { ShowHitEffect(HitEffect, hitPos); }

bool HitEntity::OnHealthPickUp(float hp) {
    if (!Dead && Health.Current < Health.Max) Health.Change(hp);
    return false;
}

void HitEntity::OnDie() {
    if (Dead) return;
    // Set before anyone is told, so a listener that hits or kills this entity again is turned back
    // by the Dead check.
    Dead = true;
    Died(*this);
    DiedEvent.Invoke();
    DeathReported(*this);
}

}  // namespace Game::Character::CharacterController
