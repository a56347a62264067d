#pragma once
// The hero's fireball: while "fireball" is held the animator throws one, and the clip's event launches it from
// his left hand along the camera. Ready again 0.7 s of real time after the throw.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Game::Character::CharacterController {
class AnimationController;
}

namespace Game::Character::CharacterController {
class Sp_fireBAttack : public Engine::Behaviour {
    ENGINE_COMPONENT(Sp_fireBAttack)
public:
    static constexpr float Cooldown = 0.7f;  // real seconds

    Engine::Ref<Engine::GameObject> EffectHandLeft;
    Engine::Ref<Engine::GameObject> FireBall;
    float shootAngleLow = 0.0f;
    float shootAngleHigh = 0.0f;
    bool PlayFlag = true;
    Engine::Ref<Game::Character::CharacterController::AnimationController> animationController;
    // The last fireball it threw.
    Engine::Ref<Engine::GameObject> temp;

    void Start() override;
    void OnDisable() override;
    void Update() override;

    // Clip event.
    void SpawnLeftHandFireBallAttack();

    static void DeclareMessages(Engine::MessageTable& m);

private:
    Engine::Routine Reopen();
};

}  // namespace Game::Character::CharacterController
