/*
 * Keeps the running state and end time of timed visuals, and shows or hides what each kind owns.
 * StartEffect and StopEffect change the state and, in the derived kinds, call ActivateFX and
 * DeactivateFX; FixedUpdate ends an effect whose time has come. Null references in the lists are
 * skipped.
 */
#include "game/combat/effects/BaseFX.h"

#include "engine/core/Time.h"

namespace Game::Character::Extras {

float BaseFX::StopTimeAfterStart(float timeToStop, float now, float duration, bool stackable) {
    // With duration 5, a start at 10 ends at 15. A second start at 12 moves the end to 20 when
    // stackable, and to 17 when not.
    const float end = timeToStop == 0.0f || !stackable ? now : timeToStop;
    return end + duration;
}

void BaseFX::StartEffect() {
    effectIsActive = true;
    timeToStop = StopTimeAfterStart(timeToStop, Engine::Time::time(), EffectDuration, StackableDuration);
}

void BaseFX::StopEffect() {
    timeToStop = 0.0f;
    effectIsActive = false;
}

void BaseFX::CheckAutoStop() {
    // The EffectDuration test is needed because a start with duration 0 sets timeToStop to the
    // current time, which would end the effect at the next check.
    if (EffectDuration != 0.0f && timeToStop != 0.0f && Engine::Time::time() >= timeToStop) StopEffect();
}

void BaseFX::FixedUpdate() {
    if (effectIsActive) CheckAutoStop();
}

void BaseParticlesVFX::StartEffect() {
    BaseFX::StartEffect();
    ActivateFX();
}

void BaseParticlesVFX::StopEffect() {
    BaseFX::StopEffect();
    DeactivateFX();
}

void BaseParticlesVFX::ActivateFX() {
    for (const auto& ref : ParticleEffects)
        if (Engine::ParticleSystem* ps = ref.Get()) ps->Play();
}

void BaseParticlesVFX::DeactivateFX() {
    for (const auto& ref : ParticleEffects)
        if (Engine::ParticleSystem* ps = ref.Get()) ps->Stop();
}

void BaseComboVFX::ActivateFX() {
    BaseParticlesVFX::ActivateFX();
    for (const auto& ref : OneshotParticles)
        if (Engine::ParticleSystem* ps = ref.Get()) ps->Emit(1);
}

void TrailedComboVFX::ActivateFX() {
    BaseComboVFX::ActivateFX();
    for (const auto& ref : Trails)
        if (Engine::TrailRenderer* trail = ref.Get()) trail->gameObject()->SetActive(true);
}

void TrailedComboVFX::DeactivateFX() {
    // BaseComboVFX overrides only the start, so this goes to the particle kind's stop; the
    // one-shot systems are not stopped.
    BaseParticlesVFX::DeactivateFX();
    for (const auto& ref : Trails)
        if (Engine::TrailRenderer* trail = ref.Get()) trail->gameObject()->SetActive(false);
}

void BaseGameObjectsVFX::StartEffect() {
    ActivateFX();
    BaseFX::StartEffect();
}

void BaseGameObjectsVFX::StopEffect() {
    DeactivateFX();
    BaseFX::StopEffect();
}

void BaseGameObjectsVFX::ActivateFX() {
    for (const auto& ref : GameObjects)
        if (Engine::GameObject* go = ref.Get()) go->SetActive(true);
}

void BaseGameObjectsVFX::DeactivateFX() {
    for (const auto& ref : GameObjects)
        if (Engine::GameObject* go = ref.Get()) go->SetActive(false);
}

}  // namespace Game::Character::Extras
