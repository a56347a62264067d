#pragma once
// The hero's second super power: on a press of "superPower2" the animator plays it, and its clip's events show
// the hand effects and a power effect, launch a fireball from each hand and a big blast object, and hide the
// hand effects again. Ready again 1 s of game time after the press.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Game::Character::CharacterController {
class AnimationController;
}

class SP_Vom : public Engine::Behaviour {
    ENGINE_COMPONENT(SP_Vom)
public:
    static constexpr float Cooldown = 1.0f;

    Engine::Ref<Engine::GameObject> EffectHandLeft;
    Engine::Ref<Engine::GameObject> EffectHandRight;
    Engine::Ref<Engine::GameObject> PowerUp;
    Engine::Ref<Engine::GameObject> BigBang;
    Engine::Ref<Engine::GameObject> FireBall;
    Engine::Ref<Engine::Transform> BigBangSpawnPoint;
    float shootAngleLow = 0.0f;
    float shootAngleHigh = 0.0f;
    bool PlayFlag = true;
    Engine::Ref<Game::Character::CharacterController::AnimationController> animationController;
    Engine::Ref<Engine::GameObject> temp;

    void Start() override;
    void OnDisable() override;
    void Update() override;

    // Clip events, in this order.
    void UltiStartEffect();
    void SpawnLeftHandFireBall();
    void SpawnRightHandFireBall();
    void SpawnBigBang();
    void UltiEndEffect();

    static void DeclareMessages(Engine::MessageTable& m);

private:
    Engine::Routine Reopen();
    void ShowHands(bool show);
    void SpawnFireBall(bool left);
};
