#pragma once
// The hero's fourth super power: on a press of "superPower4" the animator plays it, and its clip's events hold
// him in place while a blast goes off at his feet, charge energy in both hands, and a beam from his left hand
// with three blasts along it. Ready again 4 s of game time after the press, or at once when he is disabled.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace Game::Character::CharacterController {
class AnimationController;
}

class SP_KKPower : public Engine::Behaviour {
    ENGINE_COMPONENT(SP_KKPower)
public:
    static constexpr float Cooldown = 4.0f;
    static constexpr float VisualLife = 6.0f;
    static constexpr float ChargeLife = 2.2f;
    static constexpr float BeamDelay = 0.7f;
    static constexpr float BeamLife = 1.5f;
    static constexpr float BeamLength = 10.0f;

    Engine::Ref<Engine::GameObject> EffectHandLeft;
    Engine::Ref<Engine::GameObject> EffectHandRight;
    // The beam template; its copy carries a line renderer.
    Engine::Ref<Engine::GameObject> KamaKamaMeam;
    Engine::Ref<Engine::GameObject> ChargeEnergy;
    // With an Explosion.
    Engine::Ref<Engine::GameObject> DamageExplosion;
    Engine::Ref<Engine::Transform> BigBangSpawnPoint;
    float shootAngleLow = 0.0f;
    float shootAngleHigh = 0.0f;
    Engine::Ref<Engine::GameObject> PowerUp;
    bool PlayFlag = true;
    // The wind-up holds him.
    bool MoveFlag = false;
    Engine::Ref<Game::Character::CharacterController::AnimationController> animationController;
    float valline = 0.5f;
    Engine::Ref<Engine::GameObject> temp;
    Engine::Ref<Engine::GameObject> temp1;

    void Start() override;
    void OnDisable() override;
    void Update() override;

    // Clip events, in this order.
    void KamKamUltiStartEffect();
    void KamKamMoveEnd();
    void KamKamSpawnBigBangStart();
    void KamKamSpawnBigBangEnd() {}
    void KamKamUltiEndEffect();

    static void DeclareMessages(Engine::MessageTable& m);

private:
    Engine::Routine Reopen();
    Engine::Routine Hold();
    Engine::Routine Beam(Engine::Ref<Engine::GameObject> beam);
    void PowerExplosion(const Engine::Vector3& point);
    void ShowHands(bool show);
};
