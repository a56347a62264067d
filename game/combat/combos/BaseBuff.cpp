/*
 * Runs a buff's life: a start adds a stack and sets the end time, and the physics step stops the
 * buff once that time has come.
 */
#include "game/combat/combos/BaseBuff.h"

#include "engine/core/Time.h"

using Game::Character::Extras::BaseFX;

namespace Game::Weapons {

void BaseBuff::StartEffect() {
    // At the cap only the stack is refused; the end time and the visual's start still follow. The
    // count rises before the hook because kinds compute from currStacks.
    if (currStacks < MaxStacks) {
        ++currStacks;
        AddStackEffect();
    }
    effectIsActive = true;
    timeToStop = BaseFX::StopTimeAfterStart(timeToStop, Engine::Time::time(), EffectDuration, StackableDuration);
    if (BaseFX* fx = VFX.Get()) fx->StartEffect();
}

void BaseBuff::StopEffect() {
    // Already 0 when the hook runs, so a kind cannot use it to learn how much to undo.
    currStacks = 0;
    ClearStacksEffects();
    timeToStop = 0.0f;
    effectIsActive = false;
    if (BaseFX* fx = VFX.Get()) fx->StopEffect();
}

void BaseBuff::CheckAutoStop() {
    if (EffectDuration == 0.0f || timeToStop == 0.0f) return;
    if (Engine::Time::time() >= timeToStop) StopEffect();
}

void BaseBuff::Start() {
    if (BaseFX* fx = VFX.Get()) {
        fx->EffectDuration = EffectDuration;
        fx->StackableDuration = StackableDuration;
    }
}

void BaseBuff::FixedUpdate() {
    if (effectIsActive) CheckAutoStop();
}

}  // namespace Game::Weapons
