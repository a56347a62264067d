/*
 * Small per-frame timers and a rotor spin, all on scaled game time. The two timers differ in
 * direction: one counts down from a value reloaded on enabling, the other counts up.
 */
#include "game/interface/quality/DelayedDisableObject.h"

#include "game/foundation/PoolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Game::Particles {

void DelayedDisableObject::Update() {
    if (delayTimer > 0.0f) delayTimer -= Engine::Time::deltaTime();
    // A Delay of 0 or less switches the object off in its first update.
    if (delayTimer > 0.0f) return;
    gameObject()->SetActive(false);
    if (returnToPool) {
        // Without a pool manager the object simply stays inactive.
        if (auto* pools = Game::GlobalComponent::PoolManager::TryInstance()) pools->ReturnToPool2(gameObject());
    }
}

}  // namespace Game::Particles

namespace Game::UI {

void Deactivate::OnEnable() {
    // Such short times hide the object at once instead of waiting for an update.
    if (time < 0.01f) gameObject()->SetActive(false);
}

void Deactivate::Update() {
    tempTime += Engine::Time::deltaTime();
    if (tempTime > time) gameObject()->SetActive(false);
}

void DyHeli::Update() {
    if (!enabledB) return;
    if (Engine::Transform* rotor = wings.Get()) rotor->Rotate(axis, speed * Engine::Time::deltaTime(), Engine::Space::Self);
}

}  // namespace Game::UI
