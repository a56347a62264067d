#pragma once
// The quiet controller of a humanoid NPC: turns it towards a move point and switches its walk animation on
// until it is there (the walk clip's root motion moves it, not this controller). A hit hands the NPC to its
// smart controller.
#include "game/city/npc/BaseControllerNPC.h"
#include "game/city/npc/DummyNPCSensor.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Engine {
class Animator;
}

namespace Game::Enemy {

class SimpleHumanoidController : public BaseControllerNPC {
    ENGINE_COMPONENT(SimpleHumanoidController)
public:
    static constexpr const char* WalkParameter = "Walk";

    bool DebugLog_SimpleHumanoidController = false;
    float StoppingDistance = 1.0f;
    float RotateSpeed = 1.0f;
    Engine::Ref<DummyNPCSensor> ObstacleSensor;  // holds walking while its counter runs (none: never held)
    Engine::Vector3 MovePoint;

    bool IsMoving() const { return isMoving; }

    // Binds the NPC and makes it stand where it is; a hit on its status makes it smart.
    void Init(BaseNPC* npc) override;
    void DeInit() override;
    void SetMovePoint(const Engine::Vector3& point) { MovePoint = point; }
    // The NPC switches to its smart controller, which hunts the disturber.
    void BecomeSmartOnHit(Game::Character::CharacterController::HitEntity* disturber);

    void Update() override;

protected:
    bool isMoving = false;

private:
    Engine::Animator* NpcAnimator();

    Engine::Subscription hitSubscription_;
    Engine::Ref<Game::Character::CharacterController::HitEntity> subscribedStatus_;
};

}  // namespace Game::Enemy
