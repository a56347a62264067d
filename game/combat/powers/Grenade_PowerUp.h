#pragma once
// The thrown grenade: the hero's "FireBall" throw, and 0.2 s later a pooled copy of throwItem leaves the
// spawnPart body part turned after the camera. It never counts as running, so a new request throws again at
// once; its end follows endTIME_ seconds after the request.
#include "game/combat/powers/RuvoBodyRefs.h"
#include "game/combat/powers/RuvoPowerUpPar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Game::Character::CharacterController {

class Grenade_PowerUp : public RuvoPowerUpPar {
    ENGINE_COMPONENT(Grenade_PowerUp)
public:
    // Carries ThrowObjectCollision.
    Engine::Ref<Engine::GameObject> throwItem;
    RuvoBodyPart spawnPart = RuvoBodyPart::throwablePos;
    float throwForce = 100.0f;
    float endTIME_ = 1.0f;
    // Between the three input pushes before the throw; made once.
    Engine::WaitSeconds wait{0.1};

    void Init() override;
    void Interrupt() override;
    void endPowerUp() { powerUpEnded(); }
    // A copy of throwItem from the pool, turned after the camera, where the pool put it.
    void SpawnLeftHandFireBallAttack();

    static void DeclareMessages(Engine::MessageTable& m);

private:
    Engine::Routine Throw();
    // The copy taken from the pool, turned after the camera's Euler angles, at rest; null without one.
    Engine::GameObject* TakeThrowItem(const Engine::Vector3& position);
};

}  // namespace Game::Character::CharacterController
