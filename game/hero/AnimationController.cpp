#include "game/hero/AnimationController.h"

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

}  // namespace Game::Character::CharacterController
