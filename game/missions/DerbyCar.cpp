/*
 * Turns collisions and trigger contacts into changes of health, and health into the bar, the
 * smoke, the warning and the wreck. Both counted rams and health pickups end in TakeDamage, which
 * holds the threshold checks. isThrow gates ram damage: a counted ram clears it and ResetBool sets
 * it again after the cooldown. The derby manager and the audio manager are fetched per event and
 * skipped if absent.
 */
#include "game/missions/DerbyCar.h"

#include "game/missions/DerbyAudioManager.h"
#include "game/missions/DerbyCarParts.h"
#include "game/missions/DerbyManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Game::Missions {

void DerbyCar::OnEnable() {
    if (auto* car = carController.Get()) car->StartEngine();
    if (auto* camera = cameraConfig.Get()) {
        camera->SetEnabled(true);
        camera->SetTarget(gameObject());
    }
}

void DerbyCar::Start() {
    if (auto* car = carController.Get()) {
        if (Engine::AudioSource* engine = car->EngineAudioSource.Get()) engine->gameObject()->SetActive(true);
    }
    StartRoutine(SetTyreGuards());
}

Engine::Routine DerbyCar::SetTyreGuards() {
    co_await Engine::WaitSeconds(1.0f);
    DerbyCarParts::ParentTyreGuards(tyreGuards, tyres);
}

Engine::Routine DerbyCar::ResetBool() {
    co_await Engine::WaitSeconds(RamCooldown);
    isThrow = true;
}

void DerbyCar::OnCollisionEnter(const Engine::Collision& collision) {
    Engine::GameObject* other = collision.gameObject();
    if (!other) return;
    DerbyAudioManager* audio = _derbyAudioManager.Get();
    if (other->name() == "Soccer") {
        if (audio) audio->PlaySoccerClip();
        return;
    }
    if (other->name() == "Barrel") {
        if (audio) audio->PlayCrashClip();
        return;
    }
    if (!other->CompareTag("Player")) return;
    if (audio) audio->PlayCrashClip();
    // The crash is heard even during the cooldown; only damage and part loss wait.
    if (!isThrow) return;
    const Engine::RigidBody* rammer = collision.rigidbody();
    // The rammer's own speed counts, not the closing speed; without a rigid body the ram costs
    // nothing but still starts the cooldown.
    const float speed = rammer ? rammer->velocity().magnitude() : 0.0f;
    TakeDamage(speed);
    isThrow = false;
    if (speed > PartBreakSpeed) DerbyCarParts::DetachOne(breakAbleObjects);
    StartRoutine(ResetBool());
}

void DerbyCar::ShowHealth() {
    if (Engine::UI::Image* bar = healthBar.Get()) bar->SetFillAmount(health / MaxHealth);
}

void DerbyCar::TakeDamage(float damage) {
    health -= damage;
    ShowHealth();
    DerbyManager* derby = DerbyManager::manager();
    // From 35, a ram at 28 leaves 7 and opens the warning; a further one at 8 leaves -1 and wrecks
    // the car.
    if (health < 30.0f) {
        // The hit that first takes it below 10 only warns, even at zero or less.
        if (health < 10.0f && showHealthDialog) {
            showHealthDialog = false;
            if (derby && derby->healtDialog.Get()) derby->healtDialog->SetActive(true);
        } else if (health <= 0.0f) {
            // The wreck is made from this car's transform, so it comes before Destroy.
            if (derby) derby->InitDestructiveCar(transform());
            Engine::Object::Destroy(gameObject());
            if (derby) derby->PlayerWrecked();
        }
    }
    DerbyCarParts::ShowSmoke(DerbyCarParts::SmokeFor(health), darkParticles, whiteParticles);
}

void DerbyCar::OnTriggerEnter(Engine::Collider& other) {
    Engine::GameObject* volume = other.gameObject();
    DerbyManager* derby = DerbyManager::manager();
    DerbyAudioManager* audio = _derbyAudioManager.Get();
    if (volume->CompareTag("CheckPoint")) {
        if (derby) derby->UpdateCheckPoint(false);
        if (audio) audio->CheckPointAudio();
    } else if (volume->CompareTag("HealthPickup") && health < MaxHealth) {
        // Not reached at full health, so the pickup is then left unused.
        if (audio) audio->HealtPickUpAudio();
        if (derby) derby->UpdateHealthPickUp(true);
        // From 85 the sum of 105 is cut to 100.
        health = std::min(health + PickupHealth, MaxHealth);
        ShowHealth();
        // Costs nothing; it runs the checks again so that the smoke fits the new health.
        TakeDamage(0.0f);
    } else if (volume->CompareTag("RocketPickup")) {
        if (audio) audio->RocketPickUpAudio();
        if (derby) derby->UpdateRockets(0);
    }
}

}  // namespace Game::Missions
