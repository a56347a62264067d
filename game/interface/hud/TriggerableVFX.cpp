#include "game/interface/hud/TriggerableVFX.h"

#include "game/foundation/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace Game::UI {

void TriggerableVFX::Start() {
    StopVFX();
    SetTriggerEvent();
}

void TriggerableVFX::OnDestroy() {
    StopVFX();
    UnsetTriggerEvent();
}

void TriggerableVFX::StartVFX() {
    if (ShowDebug && Game::GlobalComponent::GameManager::ShowDebugs) Engine::Log::Info("We are starting..");
    Each(true);
}

void TriggerableVFX::StopVFX() {
    if (ShowDebug && Game::GlobalComponent::GameManager::ShowDebugs) Engine::Log::Info("Stop this shit!");
    Each(false);
}

void TriggerableVFX::Each(bool play) {
    for (const auto& system : ParticleSystems) {
        Engine::ParticleSystem* particles = system.Get();
        if (!particles) {
            if (!missingLogged_) Engine::Log::Warning("{}: a particle system of the effect is missing", gameObject()->name());
            missingLogged_ = true;
            continue;
        }
        if (play) {
            particles->Play();
        } else {
            particles->Stop();
        }
    }
}

void TurnOffIn10sec::OnEnable() {
    timer = timeDelay;
    isTimerOn = true;
}

void TurnOffIn10sec::Update() {
    if (!isTimerOn) return;
    timer -= Engine::Time::deltaTime();
    if (timer > 0.0f) return;
    timer = timeDelay;
    isTimerOn = false;
    gameObject()->SetActive(false);
}

}  // namespace Game::UI
