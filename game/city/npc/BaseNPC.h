#pragma once
// The root of a pooled humanoid NPC: its model, body, voice, water sensor and status, and the one controller it
// runs at a time. A controller is a pooled copy of the template linked to its kind, parented under the NPC (a
// controller linked from inside the NPC's own tree runs in place). Taken from its pool the NPC starts its quiet
// controller; after a second of grace it goes back to its pool once it stands outside the active sectors or the
// hero is in the metro.
#include "game/city/npc/BaseControllerNPC.h"
#include "game/city/npc/SpecificNPCLinks.h"
#include "game/foundation/IInitable.h"
#include "game/foundation/SlowUpdateProc.h"

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"

#include <vector>

namespace Game::Enemy {
class BaseStatusNPC;
}  // namespace Game::Enemy
namespace Game::Character::CharacterController {
class HitEntity;
class WaterSensor;
}  // namespace Game::Character::CharacterController

namespace Game::Enemy {

class TalkingObject;

class BaseNPC : public Engine::Behaviour, public Game::GlobalComponent::IInitable {
    ENGINE_COMPONENT(BaseNPC)
public:
    enum class NPCControllerType { None = -1, Simple = 0, Smart = 1, Pedestrian = 2 };

    struct NPCControllerLink {
        NPCControllerType ControllerType = NPCControllerType::None;
        Engine::Ref<BaseControllerNPC> Controller;
    };
    using NPCLinks = SpecificNPCLinks;

    // Seconds of grace before the sector check starts.
    static constexpr int ToCheckSectorTime = 1;

    std::vector<NPCControllerLink> Controllers;
    NPCControllerType QuietControllerType = NPCControllerType::Simple;
    Engine::Ref<Engine::RigidBody> NPCRigidbody;
    Engine::Ref<Engine::Animator> NPCAnimator;
    // The visible model; a ragdoll takes its pose.
    Engine::Ref<Engine::GameObject> RootModel;
    SpecificNPCLinks SpecificNpcLinks;
    Engine::Ref<Game::Enemy::BaseStatusNPC> StatusNpc;
    Engine::Ref<TalkingObject> NPCPhrases;
    // The first water sensor among the children when not set.
    Engine::Ref<Game::Character::CharacterController::WaterSensor> WaterSensor;
    Game::GlobalComponent::SlowUpdateProc slowUpdateProc;
    float toCheckSectorTimer = 0.0f;

    NPCControllerType CurrentControllerType() const { return currentControllerType_; }
    BaseControllerNPC* CurrentController() const { return currentNpcController_.Get(); }

    // Taken from the pool: the quiet controller and a second of grace.
    void Init() override;
    // Back to the pool: the controller goes back to its own.
    void DeInit() override;
    // Switches to the controller linked to that kind (the same kind keeps the running one) and answers it;
    // raises "Controller type '<kind>' for NPC '<name>' not assigned!" when none is linked, and the NPC is
    // then left without a controller.
    virtual BaseControllerNPC* ChangeController(NPCControllerType newControllerType, BaseControllerNPC*& controller);
    BaseControllerNPC* ChangeController(NPCControllerType newControllerType) {
        BaseControllerNPC* controller = nullptr;
        return ChangeController(newControllerType, controller);
    }

    // Alarmed by a disturber it is not friendly with: the smart controller (when linked) takes over and
    // targets him.
    virtual void OnAlarm(Game::Character::CharacterController::HitEntity* disturber);
    // The voice says a phrase of that kind (a TalkingObject::PhraseType; the caller includes TalkingObject.h).
    template <typename PhraseType, typename Voice = TalkingObject>
    void TryTalk(PhraseType phraseType) {
        if (Voice* phrases = NPCPhrases.Get()) phrases->TalkPhraseOfType(phraseType);
    }
    // Animation event: the "Hit" trigger.
    void meleeCombatHit();
    // Colliders of the model as triggers and the body kinematic (riding along), or both back.
    void SetRiding(bool riding);

    void Awake() override;
    void FixedUpdate() override;

private:
    void DeInitCurrentController();
    void SlowUpdate();

    NPCControllerType currentControllerType_ = NPCControllerType::None;
    Engine::Ref<BaseControllerNPC> currentNpcController_;
};

}  // namespace Game::Enemy
