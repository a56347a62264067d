/*
 * Handles a derby car's health and the contacts that change it. A ram passes the rammer's speed to
 * TakeDamage, which redraws the bar, picks the smoke and reports a dead car to the DerbyManager
 * before destroying it. Trigger volumes report to the same manager. isThrow gates the rams:
 * OnCollisionEnter clears it and ResetBool sets it again after the cooldown.
 */
#include "game/missions/AI_DerbyCar.h"

#include "game/missions/DerbyCarParts.h"
#include "game/missions/DerbyManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>

namespace Game::Missions {

void AI_DerbyCar::OnEnable() {
    // Drawn again on every enabling, so a car that is switched off and on does not keep its old
    // health.
    health = Engine::Random::Range(MinStartHealth, maxHealth);
    if (auto* car = carController.Get()) car->StartEngine();
}

void AI_DerbyCar::Start() {
    if (auto* car = carController.Get()) {
        if (Engine::AudioSource* engine = car->EngineAudioSource.Get()) engine->gameObject()->SetActive(true);
    }
    StartRoutine(SetTyreGuards());
}

Engine::Routine AI_DerbyCar::SetTyreGuards() {
    co_await Engine::WaitSeconds(1.0f);
    DerbyCarParts::ParentTyreGuards(tyreGuards, tyres);
}

Engine::Routine AI_DerbyCar::ResetBool() {
    co_await Engine::WaitSeconds(RamCooldown);
    isThrow = true;
}

Engine::Routine AI_DerbyCar::UpdateTarget() {
    for (;;) {
        // The wait comes first, so the first target is picked one full period after the routine
        // starts.
        co_await Engine::WaitSeconds(TargetPeriod);
        DerbyManager* derby = DerbyManager::manager();
        auto* driver = carAIController.Get();
        if (derby && driver) driver->ChaseTarget = derby->GetTarget(health);
    }
}

void AI_DerbyCar::OnCollisionEnter(const Engine::Collision& collision) {
    Engine::GameObject* other = collision.gameObject();
    if (!other || !isThrow) return;
    // Objects with these two names are ignored even when they carry the Player tag.
    if (other->name() == "Soccer" || other->name() == "Barrel" || !other->CompareTag("Player")) return;
    const Engine::RigidBody* rammer = collision.rigidbody();
    // The rammer's own speed counts, not the closing speed: a standing player car deals 0 damage,
    // yet the hit still starts the cooldown.
    const float speed = rammer ? rammer->velocity().magnitude() : 0.0f;
    TakeDamage(speed);
    isThrow = false;
    if (speed > PartBreakSpeed) DerbyCarParts::DetachOne(breakAbleObjects);
    StartRoutine(ResetBool());
}

void AI_DerbyCar::ShowHealth() {
    // Health 120 of 150 gives an x scale of 0.8.
    if (Engine::Transform* bar = healthBar.Get()) bar->SetLocalScale({health / maxHealth, 1.0f, 0.0f});
}

void AI_DerbyCar::TakeDamage(float damage) {
    health -= damage;
    ShowHealth();
    if (health <= 0.0f) {
        if (DerbyManager* derby = DerbyManager::manager()) derby->InitDestructiveCar(transform());
        Engine::Object::Destroy(gameObject());
    }
    DerbyCarParts::ShowSmoke(DerbyCarParts::SmokeFor(health), darkParticles, whiteParticles);
}

void AI_DerbyCar::OnTriggerEnter(Engine::Collider& other) {
    Engine::GameObject* volume = other.gameObject();
    DerbyManager* derby = DerbyManager::manager();
    if (volume->CompareTag("CheckPoint")) {
        if (derby) derby->UpdateCheckPoint(true);
    } else if (volume->CompareTag("HealthPickup") && health < maxHealth) {
        if (derby) derby->UpdateHealthPickUp(true);
        // At the default maximum, 140 + 20 is cut to 150. A car at full health never gets here and
        // leaves the pickup alone.
        health = std::min(health + PickupHealth, maxHealth);
        ShowHealth();
        // Zero damage takes nothing off but chooses the smoke again for the raised health.
        TakeDamage(0.0f);
    }
}

}  // namespace Game::Missions
