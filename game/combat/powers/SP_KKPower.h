#pragma once
// The hero's fourth super power: on a press of "superPower4" the animator plays it, and its clip's events hold
// him in place while a blast goes off at his feet, charge energy in both hands, and a beam from his left hand
// with three blasts along it. Ready again 4 s of game time after the press, or at once when he is disabled.
#include "game/camera/Controls.h"
#include "game/combat/powers/HeroHandPower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace Game::Character::CharacterController {

class SP_KKPower : public HeroHandPower {
    ENGINE_COMPONENT(SP_KKPower)
public:
    static constexpr float VisualLife = 6.0f;
    static constexpr float ChargeLife = 2.2f;
    static constexpr float BeamDelay = 0.7f;
    static constexpr float BeamLife = 1.5f;
    static constexpr float BeamLength = 10.0f;

    // The beam template; its copy carries a line renderer.
    Engine::Ref<Engine::GameObject> KamaKamaMeam;
    Engine::Ref<Engine::GameObject> ChargeEnergy;
    // With an Explosion.
    Engine::Ref<Engine::GameObject> DamageExplosion;
    Engine::Ref<Engine::Transform> BigBangSpawnPoint;
    float shootAngleLow = 0.0f;
    float shootAngleHigh = 0.0f;
    Engine::Ref<Engine::GameObject> PowerUp;
    // The wind-up holds him.
    bool MoveFlag = false;
    float valline = 0.5f;
    // The last copy it took from the pools (blast, charge, beam), and the last one it made of its own.
    Engine::Ref<Engine::GameObject> temp;
    Engine::Ref<Engine::GameObject> temp1;

    // Clip events, in this order.
    void KamKamUltiStartEffect();
    void KamKamMoveEnd();
    void KamKamSpawnBigBangStart();
    void KamKamSpawnBigBangEnd() {}
    void KamKamUltiEndEffect();

    static void DeclareMessages(Engine::MessageTable& m);

protected:
    std::string_view Button() const override { return Game::Character::Controls::SuperPower4; }
    const char* Trigger() const override { return "superPower4"; }
    float ReadyAfter() const override { return 4.0f; }

private:
    Engine::Routine Hold();
    Engine::Routine Beam(Engine::Ref<Engine::GameObject> beam);
    void PowerExplosion(const Engine::Vector3& point);
};

}  // namespace Game::Character::CharacterController
