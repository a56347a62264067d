/*
 * Makes one bone of a ragdoll vulnerable and forwards its injuries to the status shared by the
 * whole body. Aimed hits arrive through OnHit, are scaled for the bone and also push the ragdoll.
 * Physical impacts arrive through OnCollisionEnter, which turns closing speed into damage and
 * calls the status directly, so they get neither the bone's multiplier nor the extra push.
 * RdStatus and rootParent are filled in by RagdollStatus::Init after the component is added.
 */
#include "game/city/npc/RagdollDamageReciever.h"

#include "game/hero/RagdollWakeUper.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace Game::Enemy {

using Game::Character::CharacterController::HitEntity;

void RagdollDamageReciever::Awake() {
    HitEntity::Awake();
    rigidBody = GetComponent<Engine::RigidBody>();
    // The layer numbers are static, so once Terrain has been found later receivers skip the
    // lookups.
    if (TerrainLayer < 0) {
        TerrainLayer = Engine::LayerMask::TryNameToLayer("Terrain");
        SimpleStaticObjectLayer = Engine::LayerMask::TryNameToLayer("SimpleStaticObject");
        ComplexStaticObjectLayer = Engine::LayerMask::TryNameToLayer("ComplexStaticObject");
        WaterLayer = Engine::LayerMask::TryNameToLayer("Water");
    }
}

void RagdollDamageReciever::OnCollisionEnter(const Engine::Collision& collision) {
    RagdollStatus* status = RdStatus.Get();
    if (!status || collision.contactCount() == 0) return;
    const Engine::Collider* other = collision.collider();
    if (!other) return;
    const Engine::Transform* root = rootParent.Get();
    // Bones of the same body knock against each other all the time; those contacts are no damage.
    // Without a rootParent this filter is off.
    if (root && other->transform()->IsChildOf(root)) return;
    const int layer = other->gameObject()->layer();
    // Layers that were not found hold -1, and the test for layer >= 0 keeps them from ever
    // matching.
    if (layer >= 0 && (layer == TerrainLayer || layer == SimpleStaticObjectLayer || layer == ComplexStaticObjectLayer)) {
        const auto* wakeUper = status->wakeUper.Get();
        // Without a wake-up component the body cannot be known to lie limp, so contact with ground
        // and buildings is ignored too.
        if (!wakeUper || wakeUper->CurrentState != Game::Character::CharacterController::RagdollState::Ragdolled) return;
    }
    const Engine::ContactPoint& first = collision.GetContact(0);
    // Closing speed along the normal. A contact found while the two already move apart (a body thrown out of
    // what it overlapped) is no blow: taken as it stands it would be a negative hit, which heals.
    const float d = Engine::Vector3::Dot(collision.relativeVelocity(), first.normal());
    // A relative velocity of (10, 3, 0) against a normal of (0, 1, 0) closes at 3 m/s and is
    // ignored; (0, 8, 0) closes at 8 m/s and deals 8 damage.
    if (d < OnCollisionKnockingTreshold) return;
    if (Faction == Game::Character::CharacterController::Faction::Player && layer == VehicleBodyLayer) return;
    status->OnHit(DamageType::Collision, nullptr, d, first.point(), first.normal().normalized(), 0.0f);
}

float RagdollDamageReciever::Magnitude() const {
    const Engine::RigidBody* body = rigidBody.Get();
    return body ? body->velocity().magnitude() : 0.0f;
}

void RagdollDamageReciever::OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
                                  const Engine::Vector3& hitVector, float defenceReduction) {
    RagdollStatus* status = RdStatus.Get();
    if (!status) return;
    // This hit may end the ragdoll. RagdollStatus::DeInit destroys receivers with a delay and
    // empties the list of bodies, so the lines below still run on a valid object and the push then
    // finds nothing to move.
    status->OnHit(damageType, owner, damage * DamageMultiplier, hitPos, hitVector, defenceReduction);
    if (Engine::RigidBody* body = rigidBody.Get()) {
        // The push uses the damage before the multiplier, capped at 15. With the reducer at its
        // initial 20, a damage of 10 gives 0.5 m/s and a damage of 40 gives 0.75 m/s.
        status->ApplyForce(body, hitVector.normalized() * std::min(damage, MaxVelocityCounter) / AppliedForceReducer);
    }
    SpecifficEffect(hitPos);
}

}  // namespace Game::Enemy
