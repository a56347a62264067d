/*
 * Runs a list of particle systems as one effect and lets a subclass tie it to game events. The
 * base class stops the effect at start-up before subscribing, and at destruction stops it before
 * unsubscribing. The flight kind hangs the inherited start and stop methods on the hero's
 * animation and player events, so flight drives the particles without a check per frame. The last
 * component stands apart: a countdown refilled at each enabling that ends by deactivating its own
 * object.
 */
#include "game/interface/hud/TriggerableVFX.h"

#include "game/foundation/GameManager.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"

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
            // One flag serves the whole list: after the first warning, further missing systems are
            // passed over silently, on later starts and stops too.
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

namespace {
using Game::Character::CharacterController::AnimationController;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PlayerManager;
}  // namespace

void VFXTriggerableOnFly::Start() {
    PlayerManager* players = PlayerManager::Instance();
    Player* hero = players ? players->DefaulPlayer.Get() : nullptr;
    // The start event of a flight already under way may have been raised before this subscribes,
    // so the state is read once here.
    if (hero && hero->IsFlying()) StartVFX();
    SetTriggerEvent();
}

void VFXTriggerableOnFly::SetTriggerEvent() {
    PlayerManager* players = PlayerManager::Instance();
    if (!players) return;
    // Subscribing and unsubscribing both go through the base pointer and the base methods, so each
    // removal names the same delegate that was added.
    TriggerableVFX* self = this;
    if (AnimationController* animation = players->DefaulAnimationController()) {
        animation->startSuperFlyEvent += Engine::Delegate<>(self, &TriggerableVFX::StartVFX);
        animation->stopSuperFlyEvent += Engine::Delegate<>(self, &TriggerableVFX::StopVFX);
    }
    if (Player* hero = players->DefaulPlayer.Get()) {
        hero->PlayerDisableEvent += Engine::Delegate<>(self, &TriggerableVFX::StopVFX);
        hero->PlayerEnableEvent += Engine::Delegate<>(self, &TriggerableVFX::StopVFX);
    }
}

void VFXTriggerableOnFly::UnsetTriggerEvent() {
    PlayerManager* players = PlayerManager::Instance();
    if (!players) {
        Engine::Log::Error("PlayerManager.Instance not found");
        return;
    }
    AnimationController* animation = players->DefaulAnimationController();
    if (!animation) {
        Engine::Log::Error("PlayerManager.Instance.DefaulAnimationController not found");
        return;
    }
    TriggerableVFX* self = this;
    animation->startSuperFlyEvent -= Engine::Delegate<>(self, &TriggerableVFX::StartVFX);
    animation->stopSuperFlyEvent -= Engine::Delegate<>(self, &TriggerableVFX::StopVFX);
    if (Player* hero = players->DefaulPlayer.Get()) {
        hero->PlayerDisableEvent -= Engine::Delegate<>(self, &TriggerableVFX::StopVFX);
        hero->PlayerEnableEvent -= Engine::Delegate<>(self, &TriggerableVFX::StopVFX);
    }
}

void TurnOffIn10sec::OnEnable() {
    timer = timeDelay;
    isTimerOn = true;
}

// With the default delay of 5 and frames of 0.02 s this takes about 250 updates; a delay of zero
// or less switches the object off at the first one.
void TurnOffIn10sec::Update() {
    if (!isTimerOn) return;
    timer -= Engine::Time::deltaTime();
    if (timer > 0.0f) return;
    timer = timeDelay;
    isTimerOn = false;
    gameObject()->SetActive(false);
}

}  // namespace Game::UI
