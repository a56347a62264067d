/*
 * Turns the bound NPC towards its move point and sets the walk flag while the point lies beyond
 * the stopping distance and the obstacle sensor allows walking. Init subscribes to the status's
 * hit event and DeInit takes that subscription back, so the two have to pair up. A hit runs
 * BecomeSmartOnHit, which changes the controller through the NPC and hands the attacker to the
 * smart one.
 */
#include "game/city/npc/SimpleHumanoidController.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/BaseStatusNPC.h"
#include "game/city/npc/SmartHumanoidController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

using Game::Character::CharacterController::HitEntity;

namespace Game::Enemy {

using Engine::Vector3;

void SimpleHumanoidController::Init(BaseNPC* npc) {
    BaseControllerNPC::Init(npc);
    isMoving = false;
    // The distance to the move point starts at 0, so the NPC stands until SetMovePoint gives it
    // another.
    if (npc) MovePoint = npc->transform()->position();
    if (HitEntity* status = npc ? npc->StatusNpc.Get() : nullptr) {
        subscribedStatus_ = status;
        // The handler holds a Ref and resolves it on each hit, so it does nothing once this
        // controller is gone.
        hitSubscription_ = status->OnHitEvent.Add([self = Engine::Ref<SimpleHumanoidController>(this)](HitEntity* disturber) {
            if (SimpleHumanoidController* controller = self.Get()) controller->BecomeSmartOnHit(disturber);
        });
    }
}

void SimpleHumanoidController::DeInit() {
    if (HitEntity* status = subscribedStatus_.Get()) status->OnHitEvent.Remove(hitSubscription_);
    subscribedStatus_ = nullptr;
    // NpcAnimator goes through CurrentControlledNpc, so the flag is cleared before the base DeInit
    // runs.
    if (Engine::Animator* animator = NpcAnimator()) animator->SetBool(WalkParameter, false);
    isMoving = false;
    BaseControllerNPC::DeInit();
}

void SimpleHumanoidController::BecomeSmartOnHit(HitEntity* disturber) {
    BaseNPC* npc = CurrentControlledNpc.Get();
    if (!npc) return;
    if (DebugLog_SimpleHumanoidController) Engine::Log::Info("{} becomes smart on a hit", npc->name());
    // The switch takes this controller apart; what follows must not use it.
    BaseControllerNPC* current = nullptr;
    try {
        current = npc->ChangeController(BaseNPC::NPCControllerType::Smart);
    } catch (const Engine::Error& error) {
        // An NPC without a smart controller just takes the hit.
        Engine::Log::Error("{}", error.what());
        return;
    }
    if (auto* smart = dynamic_cast<SmartHumanoidController*>(current)) {
        smart->InitBackToDummyLogic();
        smart->AddPersonalTarget(disturber);
    }
}

Engine::Animator* SimpleHumanoidController::NpcAnimator() {
    BaseNPC* npc = CurrentControlledNpc.Get();
    if (!npc) return nullptr;
    if (Engine::GameObject* model = npc->RootModel.Get()) return model->GetComponent<Engine::Animator>();
    return npc->GetComponentInChildren<Engine::Animator>();
}

void SimpleHumanoidController::Update() {
    if (!IsInited()) return;
    BaseNPC* npc = CurrentControlledNpc.Get();
    if (!npc) return;
    Engine::Transform* body = npc->transform();
    const Vector3 position = body->position();
    const DummyNPCSensor* sensor = ObstacleSensor.Get();
    isMoving = Vector3::Distance(position, MovePoint) > StoppingDistance && (!sensor || sensor->CanMove());

    Vector3 flat = MovePoint - position;
    flat.y = 0.0f;
    const Vector3 dir = Vector3::Normalize(flat);
    const Vector3 forward = body->forward();
    // 0 when already facing dir, 0.5 at a right angle, 1 when facing away. Dividing by it evens
    // out the turn: with RotateSpeed 1 and a 0.02 s frame, t is 0.04 at a right angle and 0.02
    // when facing away.
    const float e = 0.5f - 0.5f * Vector3::Dot(dir, forward);
    if (e > 0.0f && dir.sqrMagnitude() > 0.0f) {
        const float t = std::min(RotateSpeed * Engine::Time::deltaTime() / e, 1.0f);
        Vector3 turned = Vector3::Slerp(forward, dir, t);
        turned.y = 0.0f;
        if (turned.sqrMagnitude() > 1e-10f) body->SetForward(turned);
    }
    if (Engine::Animator* animator = NpcAnimator()) animator->SetBool(WalkParameter, isMoving);
}

}  // namespace Game::Enemy
