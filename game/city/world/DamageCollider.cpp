/*
 * Turns lasting contact with a body into repeated hits, choosing the amount by the victim's
 * faction.
 */
#include "game/city/world/DamageCollider.h"

#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"

namespace Game::World {

using Game::Character::CharacterController::HitEntity;

void DamageCollider::OnCollisionStay(const Engine::Collision& collision) {
    Engine::RigidBody* body = collision.rigidbody();
    // Colliders without a rigid body, such as plain scenery, take no damage.
    if (!body) return;
    auto* victim = body->GetComponent<HitEntity>();
    if (!victim) return;
    using Game::Character::CharacterController::Faction;
    const float damage = victim->Faction == Faction::Player ? m_PlayerDamage : m_OtherDamage;
    Engine::Vector3 point, normal;
    // Only the first contact is used; without one, the hit still lands with the default point and
    // normal.
    if (collision.contactCount() > 0) {
        point = collision.GetContact(0).point();
        normal = collision.GetContact(0).normal();
    }
    victim->OnHit(DamageType::Collision, this, damage, point, normal, 0.0f);
}

}  // namespace Game::World
