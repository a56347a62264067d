/*
 * Swaps a character for a physics ragdoll when it is knocked down or dies. OnCollisionEnter turns
 * an impact into damage and then, through OnCollisionSpecific, into a ragdoll that can wake up if
 * the character still lives; OnDie asks for one that cannot. Both go through ReplaceOnRagdoll,
 * which takes a ragdoll from the pool, copies pose and velocity into it and switches the
 * character's own object off. While m_currentRagdoll is set no second ragdoll is made, and the
 * pool's return event clears it.
 */
#include "game/city/ai/RagdollableHitEntity.h"

#include "game/city/npc/RagdollMark.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/PlayerDieManager.h"
#include "game/hero/RagdollWakeUper.h"
#include "game/vehicles/VehicleStatus.h"

#include "engine/animation/HumanBodyBones.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <cmath>

using Game::Enemy::RagdollMark;

using Game::Character::CharacterController::RagdollWakeUper;

namespace Vorbek::Entity {

using Engine::Vector3;
using Game::GlobalComponent::PoolManager;

int RagdollableHitEntity::BigDynamicLayerNumber() {
    if (m_BigDynamicLayerNumber == -1) m_BigDynamicLayerNumber = Engine::LayerMask::TryNameToLayer("BigDynamic");
    return m_BigDynamicLayerNumber;
}

void RagdollableHitEntity::Init() { Initialization(true); }

// The ragdoll reference must be empty for the next use of this object, or ReplaceOnRagdoll would
// return without making one.
void RagdollableHitEntity::DeInit() {
    // The ragdoll belongs to its pool: it comes back through its own timer or its wake-up component.
    m_currentRagdoll = nullptr;
    currentWakeUper = nullptr;
}

void RagdollableHitEntity::ReplaceOnRagdoll(bool canWakeUp) {
    Engine::Animator* ragdoll = nullptr;
    ReplaceOnRagdoll(canWakeUp, ragdoll);
}

void RagdollableHitEntity::ReplaceOnRagdoll(bool canWakeUp, Engine::Animator*& outRagdoll) {
    outRagdoll = nullptr;
    Engine::Animator* ragdollTemplate = m_Ragdoll.Get();
    if (!ragdollTemplate || m_currentRagdoll.Get()) return;
    Engine::GameObject* prefab = ragdollTemplate->gameObject();
    if (!canWakeUp) {
        // A death may have a ragdoll of its own for the way it happened.
        if (auto* deaths = Game::Character::CharacterController::PlayerDieManager::Instance()) {
            if (Engine::GameObject* specific = deaths->GetSpecificRagdoll(LastDamageType)) prefab = specific;
        }
    }
    Engine::Transform* body = transform();
    Engine::GameObject* taken = PoolManager::Instance().GetFromPool(prefab, body->position(), body->rotation());
    Engine::Animator* ragdoll = taken ? taken->GetComponent<Engine::Animator>() : nullptr;
    if (!ragdoll) throw Engine::Error("Current ragdoll for object " + gameObject()->name() + " not inited!");
    m_currentRagdoll = ragdoll;
    // The ragdoll may go back after this entity is gone, hence the reference that the callback
    // checks.
    Engine::Ref<RagdollableHitEntity> self(this);
    PoolManager::Instance().AddBeforeReturnEvent(taken, Game::GlobalComponent::PoolEventProcessor::PoolEvent::Keyed(this, [self](Engine::GameObject*) {
        if (RagdollableHitEntity* owner = self.Get()) owner->m_currentRagdoll = nullptr;
    }));
    taken->transform()->SetPositionAndRotation(body->position(), body->rotation());

    // The cap limits the launch speed and is written back to LastDamage. With a VelocityTreshold
    // of 50 and a VelocityReduction of 10, a damage of 80 counts as 50 and gives 5 times
    // LastHitVector. This must precede the copy below, which hands the velocity to each rigid body
    // it reaches.
    LastDamage = std::min(LastDamage, VelocityTreshold);
    ragdollStartVelocity = LastHitVector * LastDamage / VelocityReduction;

    // Off while the bones are placed, so that nothing on the ragdoll runs on a half-copied pose.
    taken->SetActive(false);
    const Engine::Transform* model = m_RootModel.Get() ? m_RootModel.Get() : body;
    CopyTransformRecurse(model, taken->transform());
    taken->SetActive(true);
    taken->transform()->SetParent(nullptr, true);
    outRagdoll = ragdoll;
    gameObject()->SetActive(false);

    Engine::Transform* hips = GetRagdollHips();
    if (!canWakeUp) {
        Game::Character::CharacterController::RagdollWakeUper* wakeUpTemplate = RagdollWakeUper.Get();
        Engine::GameObject* marked = hips ? hips->gameObject() : taken;
        if (wakeUpTemplate) {
            wakeUpTemplate->SetupRagdollMark(marked);
        } else if (!marked->GetComponent<RagdollMark>()) {
            marked->AddComponent<RagdollMark>();  // explosions still treat it as a dead ragdoll
        }
        // A time of zero or less starts no return timer here.
        if (m_RagdollDestroyTime > 0.0f) PoolManager::Instance().ReturnToPoolWithDelay(taken, m_RagdollDestroyTime);
        return;
    }
    Game::Character::CharacterController::RagdollWakeUper* wakeUpTemplate = RagdollWakeUper.Get();
    if (!wakeUpTemplate) return;
    // The ragdoll may already carry a wake-up component, even an inactive one, so that is looked
    // for before another is taken from the pool.
    Game::Character::CharacterController::RagdollWakeUper* wakeUp =
        taken->GetComponentInChildren<Game::Character::CharacterController::RagdollWakeUper>(true);
    if (!wakeUp)
        wakeUp =
            PoolManager::Instance().GetFromPool<Game::Character::CharacterController::RagdollWakeUper>(wakeUpTemplate);
    if (!wakeUp) return;
    wakeUp->transform()->SetParent(hips ? hips : taken->transform(), false);
    wakeUp->transform()->SetLocalPositionAndRotation(Vector3(), Engine::Quaternion::identity);
    wakeUp->Init(gameObject(), Health.Max, Health.Current, Defence, Faction);
    currentWakeUper = wakeUp;
}

// Tries the humanoid bone first, then a bone name; null is allowed, and ReplaceOnRagdoll then uses
// the ragdoll's root.
Engine::Transform* RagdollableHitEntity::GetRagdollHips() const {
    Engine::Animator* ragdoll = m_currentRagdoll.Get();
    if (!ragdoll) return nullptr;
    if (Engine::Transform* hips = ragdoll->GetBoneTransform(Engine::HumanBodyBones::Hips)) return hips;
    return ragdoll->transform()->Find("mixamorig:Hips");
}

// Walks the ragdoll's tree and matches bones by name. The parent is placed before its children,
// because moving it later would shift them. A ragdoll bone without a match is skipped with its
// whole subtree.
void RagdollableHitEntity::CopyTransformRecurse(const Engine::Transform* modelNode, Engine::Transform* ragdollNode) {
    ragdollNode->SetPositionAndRotation(modelNode->position(), modelNode->rotation());
    ragdollNode->SetLocalScale(modelNode->localScale());
    if (auto* rb = ragdollNode->GetComponent<Engine::RigidBody>()) rb->SetVelocity(ragdollStartVelocity);
    for (Engine::Transform* child : ragdollNode->children()) {
        if (const Engine::Transform* match = modelNode->Find(child->name())) CopyTransformRecurse(match, child);
    }
}

Game::Character::CharacterController::HitEntity* RagdollableHitEntity::FindCollisionDriver(
    const Engine::Collision& collision) {
    Engine::Collider* other = collision.collider();
    auto* vehicle = Game::Vehicle::VehicleStatus::OfPart(other ? other->gameObject() : nullptr);
    return vehicle ? vehicle->GetVehicleDriver() : nullptr;
}

void RagdollableHitEntity::OnCollisionEnter(const Engine::Collision& collision) {
    if (collision.contactCount() == 0) return;
    const Vector3 v = collision.relativeVelocity();
    const Engine::ContactPoint& contact = collision.GetContact(0);
    // Only speed along the contact normal counts: a relative velocity of (3, 0, -8) against a
    // normal of (0, 0, 1) gives -8, so a glancing touch does little.
    float impact = Vector3::Dot(v, contact.normal());
    Engine::Collider* other = collision.collider();
    if (other && other->gameObject()->layer() == BigDynamicLayerNumber()) impact *= OnBigDynamicCollisionForceCounter;
    // A cosine above 0.2 means the relative velocity lies within about 78 degrees of the facing.
    // Both factors act before the threshold, so they can lift a weak impact over it.
    if (Vector3::Dot(transform()->forward(), Vector3::Normalize(v)) > 0.2f) impact *= OnBackCollisionRelativeForceCouter;
    if (std::fabs(impact) < OnCollisionKnockingTreshold) return;
    // The impact's size: an approaching contact has a negative impact, and a negative damage would heal.
    OnHit(DamageType::Collision, FindCollisionDriver(collision), std::fabs(impact) * OnCollisionDamageCounter, contact.point(),
          Vector3::Normalize(contact.normal()), 0.0f);
    OnCollisionSpecific(collision);
}

void RagdollableHitEntity::OnCollisionSpecific(const Engine::Collision&) {
    // A hit that killed has already put the body down and back in its pool: no second ragdoll for it.
    if (!Ragdollable || !gameObject()->activeSelf()) return;
    try {
        ReplaceOnRagdoll(!Dead);
    } catch (const Engine::Error& error) {
        Engine::Log::Error("{}", error.what());
    }
}

void RagdollableHitEntity::OnDie() {
    if (Dead) return;
    if (!m_currentRagdoll.Get()) {
        try {
            // Must run before the return to the pool below, while the body still has its pose. An
            // error is logged, not passed on, so the death still completes.
            ReplaceOnRagdoll(false);
        } catch (const Engine::Error& error) {
            Engine::Log::Error("{}", error.what());
        }
    } else if (Game::Character::CharacterController::RagdollWakeUper* wakeUp = currentWakeUper.Get()) {
        wakeUp->DeInitRagdoll(true, false, false, 0);
    }
    Game::Character::CharacterController::HitEntity::OnDie();
    // Comes last, as the object may be reused once it is back.
    if (auto* pools = PoolManager::TryInstance()) pools->ReturnToPool(gameObject());
}

}  // namespace Vorbek::Entity
