#pragma once
// The pooled wake-up component its owner hangs under a knocked-down body's ragdoll hips. It links the ragdoll
// back to the living body and mirrors the ragdoll's damage onto it; once the ragdoll's status finds the bones at
// rest it plays a get-up clip on the ragdoll's own animator, blending from the exact ragdoll pose (a short
// alignment of the root under the hips, then a pose blend), and after the clip hands everything back to the
// living body. It also frees a hero stuck as a ragdoll and lets an NPC's ragdoll drown.
#include "game/hero/damage/Faction.h"
#include "game/hero/damage/Defence.h"

#include "engine/animation/Animator.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RigidBody.h"

#include <vector>

namespace Game::Character::CharacterController {
class HitEntity;
class Human;
}  // namespace Game::Character::CharacterController
namespace Game::Enemy {
class HumanoidStatusNPC;
}  // namespace Game::Enemy
namespace Game::Enemy {
class RagdollStatus;
}  // namespace Game::Enemy
namespace Vorbek::Entity {
class RagdollableHitEntity;
}

namespace Game::Character::CharacterController {

enum class RagdollState { Animated = 0, Ragdolled = 1, BlendToAnim = 2 };

// One transform of the ragdoll with the world pose it had when the get-up began.
struct BodyPart {
    Engine::Ref<Engine::Transform> Transform;
    Engine::Vector3 StoredPosition;
    Engine::Quaternion StoredRotation;
};

class RagdollWakeUper : public Engine::Behaviour {
    ENGINE_COMPONENT(RagdollWakeUper)
public:
    // Seconds the root is aligned under the ragdoll before the pose blend starts.
    static constexpr float getUpTransTime = 0.05f;
    // The hero's ragdoll is forced free once it has been down this long.
    static constexpr float ForceWakeupTime = 8.0f;
    static constexpr float PushRigidbodiesRadius = 10.0f;
    static constexpr float PushForce = 500.0f;
    // Health a stuck hero loses per look of the rest check.
    static constexpr float PeriodicDamage = 10.0f;
    static constexpr float ResistTimeout = 2.5f;

    // The layer "BigDynamic"; looked up by the first wake-up component created.
    static inline int BigDynamicLayerNumber = -1;

    float BlendTime = 0.5f;
    // What counts as ground under the getting-up body.
    Engine::LayerMask RayLayerMask = 0;
    // Its controller, with the get-up states, is given to the ragdoll's animator.
    Engine::Ref<Engine::Animator> WakeUpAnimController;
    float WakeUpFromChestAnimLength = 0.0f;
    float WakeUpFromBackAnimationLength = 0.0f;
    RagdollState CurrentState = RagdollState::Ragdolled;
    // Game time at which the get-up began.
    float rdEndTime = -100.0f;
    Engine::Vector3 rdHipPosition;
    Engine::Vector3 rdHeadPosition;
    Engine::Vector3 rdFeetPosition;
    // Every transform of the ragdoll but those tagged "Untweakable".
    std::vector<BodyPart> bodyParts;
    Engine::Ref<Engine::Animator> animX;
    Engine::Ref<Engine::Transform> rootTransform;
    // The living body the ragdoll stands in for.
    Engine::Ref<Engine::GameObject> mainObject;
    Engine::Ref<HitEntity> mainHitEntity;
    Engine::Ref<Human> mainHuman;
    Engine::Ref<Game::Enemy::HumanoidStatusNPC> humanoidNPC;
    Engine::Ref<Vorbek::Entity::RagdollableHitEntity> ragdollableHitEntity;
    // Length of the chosen get-up clip.
    float currentReplaceTime = 0.0f;
    Engine::Ref<Game::Enemy::RagdollStatus> rdStatus;
    // Delay before a dead body's ragdoll is removed.
    float ragDollDestroyTime = 0.0f;
    // Game time of the knock-down (and of the last get-up start).
    float knockdownTime = 0.0f;
    // Game time of the last forced relaxation of the joints.
    float resistTime = 0.0f;
    Engine::Event<> OnDeInit;

    // Binds to a fresh ragdoll of the living body rootObject; the ragdoll's status takes the body's health,
    // defence and faction.
    void Init(Engine::GameObject* rootObject, float maxHp, float currentHp,
              const Game::Character::CharacterController::Defence& newDefence,
              Game::Character::CharacterController::Faction newFaction);
    // false puts a body that is standing up down again (only while the get-up clip plays); true starts the
    // get-up (only while a ragdoll).
    void SetRagdollWakeUpStatus(bool wakeUp);
    // The rest check found the body still moving: a hero down for more than 8 s is forced free.
    void TryWakeup();
    // The ragdoll took that much damage: so does the living body.
    void OnHealthChange(float amount);
    // An NPC's ragdoll stays down and floats.
    void Drowning(float waterDepth);
    // Ends the ragdoll. A living body stands up where the ragdoll's root is (at the hips when dead or
    // instantly) with the ragdoll's health; a dead one stays hidden and its ragdoll is removed later.
    void DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly, int isBug);
    // Marks the object's colliders as a ragdoll's for explosions (once).
    void SetupRagdollMark(Engine::GameObject* objectForAttaching);
    bool IsPlayer() const;
    HitEntity* OriginHitEntity() const;
    // Weight of the stored ragdoll pose in the blend now: 1 through the alignment, down to 0 over BlendTime.
    float BlendWeight() const;

    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Transform* Bone(Engine::HumanBodyBones bone) const;
    Engine::Vector3 FeetPosition() const;
    void AlignRoot();
    void BlendPose(float weight);
    // The ragdoll's bodies follow the animation while it stands up, and physics again otherwise.
    void SetBodiesAnimated(bool animated);
    void GoRagdoll();
    Engine::Routine HandBackAfterClip();

    std::vector<Engine::Ref<Engine::RigidBody>> animatedBodies_;
};

}  // namespace Game::Character::CharacterController
