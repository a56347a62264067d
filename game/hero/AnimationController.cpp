#include "game/hero/AnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace Game::Character::CharacterController {

namespace {
Engine::Ref<AnimationController> g_instance;
}

AnimationController* AnimationController::Instance() { return g_instance.Get(); }

void AnimationController::Awake() {
    if (!surfaceSensor.Get()) surfaceSensor = GetComponentInChildren<::SurfaceSensor>(true);
    if (!g_instance.Get()) g_instance = this;
}

void AnimationController::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void AnimationController::Reset() {
    forwardAmount = 0.0f;
    turnAmount = 0.0f;
    strafeAmount = 0.0f;
    if (::SurfaceSensor* sensor = surfaceSensor.Get()) sensor->SetAboveGround(false);
}

void AnimationController::stopPUCombo() {
    // The power-up combo layer.
    constexpr int comboLayer = 2;
    Engine::Animator* animator = GetComponentInChildren<Engine::Animator>();
    if (animator && animator->layerCount() > comboLayer) animator->SetLayerWeight(comboLayer, 0.0f);
}

}  // namespace Game::Character::CharacterController
