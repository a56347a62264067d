#include "game/city/npc/RagdollDamageReciever.h"

#include "game/hero/RagdollWakeUper.h"
#include "game/hero/damage/Faction.h"

#include "engine/core/LayerMask.h"

#include <algorithm>
#include <cmath>

namespace Game::Enemy {

using Game::Character::CharacterController::HitEntity;

void RagdollDamageReciever::Awake() {
    HitEntity::Awake();
    rigidBody = GetComponent<Engine::RigidBody>();
    if (TerrainLayer == -1) {
        TerrainLayer = Engine::LayerMask::TryNameToLayer("Terrain");
        SimpleStaticObjectLayer = Engine::LayerMask::TryNameToLayer("SimpleStaticObject");
        ComplexStaticObjectLayer = Engine::LayerMask::TryNameToLayer("ComplexStaticObject");
        WaterLayer = Engine::LayerMask::TryNameToLayer("Water");
    }
}

void RagdollDamageReciever::OnCollisionEnter(const Engine::Collision& collision) {
    RagdollStatus* status = RdStatus.Get();
    const Engine::Collider* other = collision.collider();
    if (!status || !other || collision.contactCount() == 0) return;
    const Engine::GameObject* otherObject = other->gameObject();
    // Its own bones knock together all the time.
    if (const Engine::Transform* root = rootParent.Get(); root && otherObject->transform()->IsChildOf(root)) return;
    const int layer = otherObject->layer();
    if (layer >= 0 && (layer == TerrainLayer || layer == SimpleStaticObjectLayer || layer == ComplexStaticObjectLayer)) {
        const auto* wake = status->wakeUper.Get();
        if (!wake || wake->CurrentState != Game::Character::CharacterController::RagdollState::Ragdolled) return;
    }
    const Engine::ContactPoint& contact = collision.GetContact(0);
    const float knock = Engine::Vector3::Dot(collision.relativeVelocity(), contact.normal());
    if (std::fabs(knock) < OnCollisionKnockingTreshold) return;
    static const int vehicleBody = Engine::LayerMask::TryNameToLayer("VehicleBody");
    // The hero's own body is not hurt by the car he rides.
    if (status->Faction == Game::Character::CharacterController::Faction::Player && layer >= 0 && layer == vehicleBody) return;
    // The size of the knock: the sign only says which way the bodies met, and a negative blow would heal.
    status->OnHit(DamageType::Collision, nullptr, std::fabs(knock), contact.point(), contact.normal().normalized(), 0.0f);
}

float RagdollDamageReciever::Magnitude() const {
    const Engine::RigidBody* body = rigidBody.Get();
    return body ? body->velocity().magnitude() : 0.0f;
}

void RagdollDamageReciever::OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
                                  const Engine::Vector3& hitVector, float defenceReduction) {
    RagdollStatus* status = RdStatus.Get();
    if (!status) return;
    status->OnHit(damageType, owner, damage * DamageMultiplier, hitPos, hitVector, defenceReduction);
    if (Engine::RigidBody* body = rigidBody.Get()) {
        status->ApplyForce(body, hitVector.normalized() * std::min(damage, MaxVelocityCounter) / AppliedForceReducer);
    }
    SpecifficEffect(hitPos);
}

}  // namespace Game::Enemy
