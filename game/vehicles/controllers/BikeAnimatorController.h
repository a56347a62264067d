#pragma once
// On the bicycle controller's object: writes the bicycle's animator (the pedalling rider) from the controller
// every frame, and runs the seating at get-in, which keeps the controls locked until the rider sits.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Game::Character::CharacterController {
class PlayerInteractionsManager;
}

namespace Game::Vehicle {

class BikeController;

class BikeAnimatorController : public Engine::Behaviour {
    ENGINE_COMPONENT(BikeAnimatorController)
public:
    static constexpr float maxAnimatorSpid = 4.0f;
    static constexpr float tweakingTimeout = 0.3f;
    static constexpr const char* SteerParameter = "Steer";
    static constexpr const char* DirectionParameter = "Direction";
    static constexpr const char* SpeedParameter = "Speed";
    static constexpr const char* ReversParameter = "Revers";
    static constexpr const char* EnterParameter = "Enter";
    static constexpr const char* SitParameter = "Sit";

    float TimeToSit = 1.0f;
    bool sit = false;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<BikeController> bikeController;
    bool isTweaking = false;
    Engine::Ref<Game::Character::CharacterController::PlayerInteractionsManager> playerInteractionsManager;
    float tweakingTimer = 0.0f;

    void Init(Engine::Animator* bikeAnimator);
    void DeInit();

    void Update() override;
    void LateUpdate() override;

private:
    Engine::Routine Seating();
};

}  // namespace Game::Vehicle
