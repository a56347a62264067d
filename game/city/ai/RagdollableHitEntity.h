#pragma once
// The hit entity of a graph NPC's body that hard impacts knock down into a pooled ragdoll and that death
// replaces by one. A living body's ragdoll gets a wake-up component that mirrors its damage onto the body and
// brings the body back when it gets up; a dead one's ragdoll is marked for explosions and goes back to its pool
// after a while.
#include "game/foundation/IInitable.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Game::Character::CharacterController {
class RagdollWakeUper;
}

namespace Engine {
class Collision;
class Transform;
}  // namespace Engine

namespace Vorbek::Entity {

class RagdollableHitEntity : public Game::Character::CharacterController::HitEntity,
                             public Game::GlobalComponent::IInitable {
    ENGINE_COMPONENT(RagdollableHitEntity)
public:
    static constexpr float VelocityTreshold = 30.0f;
    static constexpr float VelocityReduction = 5.0f;
    static constexpr float OnBackCollisionRelativeForceCouter = 2.0f;
    static constexpr float OnBigDynamicCollisionForceCounter = 3.0f;
    static constexpr float OnCollisionKnockingTreshold = 10.0f;
    static constexpr float OnCollisionDamageCounter = 1.0f;

    // Hard impacts knock it down.
    bool Ragdollable = true;
    // The model whose pose the ragdoll copies.
    Engine::Ref<Engine::Transform> m_RootModel;
    // The animator on the ragdoll template.
    Engine::Ref<Engine::Animator> m_Ragdoll;
    // Seconds a dead ragdoll stays before it goes back to its pool; 0 or less keeps it.
    float m_RagdollDestroyTime = 0.0f;
    // Template of the wake-up component.
    Engine::Ref<Game::Character::CharacterController::RagdollWakeUper> RagdollWakeUper;

    // The layer "BigDynamic", looked up once for all bodies.
    static int BigDynamicLayerNumber();

    Engine::Animator* CurrentRagdoll() const { return m_currentRagdoll.Get(); }
    float RagdollDestroyTime() const { return m_RagdollDestroyTime; }
    Game::Character::CharacterController::RagdollWakeUper* CurrentWakeUper() const { return currentWakeUper.Get(); }
    const Engine::Vector3& RagdollStartVelocity() const { return ragdollStartVelocity; }

    void ReplaceOnRagdoll(bool canWakeUp);
    // Raises Engine::Error when the pool gives no ragdoll.
    virtual void ReplaceOnRagdoll(bool canWakeUp, Engine::Animator*& outRagdoll);
    Engine::Transform* GetRagdollHips() const;
    void CopyTransformRecurse(const Engine::Transform* modelNode, Engine::Transform* ragdollNode);
    // The driver of the vehicle the contact came from, or none.
    static Game::Character::CharacterController::HitEntity* FindCollisionDriver(const Engine::Collision& collision);

    void Init() override;
    void DeInit() override;
    void OnDie() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    virtual void OnCollisionSpecific(const Engine::Collision& collision);

private:
    static inline int m_BigDynamicLayerNumber = -1;
    Engine::Ref<Engine::Animator> m_currentRagdoll;
    Engine::Ref<Game::Character::CharacterController::RagdollWakeUper> currentWakeUper;
    Engine::Vector3 ragdollStartVelocity;
};

}  // namespace Vorbek::Entity
