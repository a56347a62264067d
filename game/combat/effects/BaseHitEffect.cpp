#include "game/combat/effects/BaseHitEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Game::Character::Extras {

namespace {
Engine::Ref<BloodHitEffect> g_blood;
Engine::Ref<SparksHitEffect> g_sparks;
}  // namespace

void BaseHitEffect::Awake() {
    emmiters.clear();
    for (Engine::ParticleSystem* emitter : GetComponentsInChildren<Engine::ParticleSystem>(true)) emmiters.emplace_back(emitter);
}

void BaseHitEffect::Emit(const Engine::Vector3& pos) {
    transform()->SetPosition(pos);
    for (const auto& ref : emmiters) {
        if (Engine::ParticleSystem* emitter = ref.Get()) emitter->Emit(ParticlesPerHit);
    }
}

BloodHitEffect* BloodHitEffect::Instance() { return g_blood.Get(); }

void BloodHitEffect::Awake() {
    g_blood = this;
    BaseHitEffect::Awake();
}

void BloodHitEffect::OnDestroy() {
    if (g_blood == this) g_blood = nullptr;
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
