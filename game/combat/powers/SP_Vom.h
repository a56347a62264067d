#pragma once
// The hero's second super power: on a press of "superPower2" the animator plays it, and its clip's events show
// the hand effects and a power effect, launch a fireball from each hand and a big blast object, and hide the
// hand effects again. Ready again 1 s of game time after the press.
#include "game/camera/Controls.h"
#include "game/combat/powers/HeroHandPower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Game::Character::CharacterController {

class SP_Vom : public HeroHandPower {
    ENGINE_COMPONENT(SP_Vom)
public:
    Engine::Ref<Engine::GameObject> PowerUp;
    Engine::Ref<Engine::GameObject> BigBang;
    Engine::Ref<Engine::GameObject> FireBall;
    Engine::Ref<Engine::Transform> BigBangSpawnPoint;
    float shootAngleLow = 0.0f;
    float shootAngleHigh = 0.0f;
    // The last copy it took from the pools (glow, fireball or blast).
    Engine::Ref<Engine::GameObject> temp;

    // Clip events, in this order.
    void UltiStartEffect();
    void SpawnLeftHandFireBall();
    void SpawnRightHandFireBall();
    void SpawnBigBang();
    void UltiEndEffect();

    static void DeclareMessages(Engine::MessageTable& m);

protected:
    std::string_view Button() const override { return Game::Character::Controls::SuperPower2; }
    const char* Trigger() const override { return "superPower2"; }
    float ReadyAfter() const override { return 1.0f; }

private:
    void SpawnFireBall(bool left);
};

}  // namespace Game::Character::CharacterController
