/*
 * Shows a particle burst where a hit lands. A hook given to HitEntity picks the blood or sparks
 * singleton by hit type and calls its Emit, which moves the effect's object and either restarts
 * its own emitters or, for blood with templates, places a pooled copy. The emitters are gathered
 * in Awake, so an override of Awake has to call the base one.
 */
#include "game/combat/effects/BaseHitEffect.h"

#include "game/foundation/PoolManager.h"
#include "game/hero/damage/HitEntity.h"
#include "game/interface/quality/QualityManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

#include <exception>

using Game::GlobalComponent::Quality::QualityManager;

using Game::Character::CharacterController::HitEffectType;
using Game::Character::CharacterController::HitEntity;

namespace Game::Character::Extras {

namespace {
Engine::Ref<BloodHitEffect> g_blood;
Engine::Ref<SparksHitEffect> g_sparks;
}  // namespace

Emitters BaseHitEffect::FindEmitters(Engine::Component& owner) {
    Emitters found;
    // After an exception the list holds what was gathered until then, possibly nothing; Restart
    // does nothing with an empty list.
    try {
        for (Engine::ParticleSystem* emitter : owner.GetComponentsInChildren<Engine::ParticleSystem>(true)) found.emplace_back(emitter);
    } catch (const std::exception& e) {
        Engine::Log::Error("{}", e.what());
    }
    return found;
}

void BaseHitEffect::Restart(const Emitters& emitters, int count) {
    for (const auto& ref : emitters) {
        Engine::ParticleSystem* emitter = ref.Get();
        if (!emitter) continue;
        // Children are left out of Stop and Play because the list from FindEmitters already holds
        // the nested systems, and each gets its own turn.
        emitter->Stop(false, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        emitter->Play(false);
        emitter->Emit(count);
    }
}

bool BaseHitEffect::EmitPooledCopy(const std::vector<Engine::Ref<Engine::GameObject>>& templates, const Engine::Vector3& pos,
                                   float lifetime) {
    // Only an empty list returns false and makes the caller fall back to its own emitters. A lost
    // template or a pool that gives no copy still counts as handled.
    if (templates.empty()) return false;
    // Relies on Range leaving out its upper bound: three templates must give an index from 0 to 2.
    Engine::GameObject* chosen = templates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(templates.size())))].Get();
    if (!chosen) return true;  // a slot whose template is gone shows nothing
    auto& pool = GlobalComponent::PoolManager::Instance();
    if (Engine::GameObject* copy = pool.GetFromPool(chosen, pos)) pool.ReturnToPoolWithDelay(copy, lifetime);
    return true;
}

void BaseHitEffect::Awake() { emmiters = FindEmitters(*this); }

void BaseHitEffect::Emit(const Engine::Vector3& pos) {
    transform()->SetPosition(pos);
    Restart(emmiters, ParticlesPerHit);
}

BloodHitEffect* BloodHitEffect::Instance() { return g_blood.Get(); }

void BloodHitEffect::Awake() {
    // With several instances, the last one to awake is the one Instance returns.
    g_blood = this;
    BaseHitEffect::Awake();
}

void BloodHitEffect::OnDestroy() {
    // Cleared only by the current holder, so destroying an older instance does not unset a newer
    // one.
    if (g_blood == this) g_blood = nullptr;
}

void BloodHitEffect::Emit(const Engine::Vector3& pos) {
    if (QualityManager::QualityLvl() == 0) return;
    transform()->SetPosition(pos);
    if (!EmitPooledCopy(BloodSFXPrefabs, pos, DestructPrefabTime)) Restart(emmiters, ParticlesPerHit);
}

SparksHitEffect* SparksHitEffect::Instance() { return g_sparks.Get(); }

void SparksHitEffect::Awake() {
    g_sparks = this;
    BaseHitEffect::Awake();
}

void SparksHitEffect::OnDestroy() {
    if (g_sparks == this) g_sparks = nullptr;
}

}  // namespace Game::Character::Extras

namespace {
using Game::Character::Extras::BloodHitEffect;
using Game::Character::Extras::SparksHitEffect;
// Hits show blood or sparks at the point, as the hit entity asks.
const Game::GlobalComponent::HookInstaller showHitEffect(HitEntity::ShowHitEffect, [](HitEffectType type,
                                                                                      const Engine::Vector3& hitPos) {
    // The instance is looked up at each hit, since the hook is installed during static
    // initialization and not by a scene object. When the matching effect is absent, the hit shows
    // nothing.
    switch (type) {
        case HitEffectType::Blood:
            if (BloodHitEffect* blood = BloodHitEffect::Instance()) blood->Emit(hitPos);
            break;
        case HitEffectType::Sparks:
            if (SparksHitEffect* sparks = SparksHitEffect::Instance()) sparks->Emit(hitPos);
            break;
    }
});
}  // namespace
