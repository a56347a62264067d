#include "game/city/npc/RagdollDamageReciever.h"

#include <algorithm>

namespace Game::Enemy {

using Game::Character::CharacterController::HitEntity;

void RagdollDamageReciever::Awake() {
    HitEntity::Awake();
    rigidBody = GetComponent<Engine::RigidBody>();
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
