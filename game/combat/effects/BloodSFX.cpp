/*
 * Runs two singletons that show a burst at a point using the static steps of BaseHitEffect. Their
 * instance references are separate from those of BloodHitEffect and SparksHitEffect, so both
 * families can exist in one scene.
 */
#include "game/combat/effects/BloodSFX.h"

#include "engine/core/Transform.h"

namespace Game::Character::Extras {

namespace {
Engine::Ref<BloodSFX> g_blood;
Engine::Ref<SparksSFX> g_sparks;
}  // namespace

BloodSFX* BloodSFX::Instance() { return g_blood.Get(); }

void BloodSFX::Awake() {
    g_blood = this;
    emmiters = BaseHitEffect::FindEmitters(*this);
}

void BloodSFX::OnDestroy() {
    // A later instance may have taken the reference; then it is left alone.
    if (g_blood == this) g_blood = nullptr;
}

void BloodSFX::Emit(const Engine::Vector3& pos) {
    transform()->SetPosition(pos);
    // The own emitters restart only when the template list is empty.
    if (!BaseHitEffect::EmitPooledCopy(BloodSFXPrefabs, pos, DestructPrefabTime)) BaseHitEffect::Restart(emmiters, ParticlesPerHit);
}

SparksSFX* SparksSFX::Instance() { return g_sparks.Get(); }

void SparksSFX::Awake() {
    g_sparks = this;
    emmiters = BaseHitEffect::FindEmitters(*this);
}

void SparksSFX::OnDestroy() {
    if (g_sparks == this) g_sparks = nullptr;
}

void SparksSFX::Emit(const Engine::Vector3& pos) {
    transform()->SetPosition(pos);
    BaseHitEffect::Restart(emmiters, ParticlesPerHit);
}

}  // namespace Game::Character::Extras
