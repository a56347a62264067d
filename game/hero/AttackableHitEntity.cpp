/*
 * Turns an attack from the timed attack system into one OnHit call on the linked HitEntity and
 * translates the outcome into an AttackResult. Awake caches the rigid body, which ProcessDamage
 * later uses for the hit point.
 */
#include "game/hero/AttackableHitEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <exception>

namespace Game::Character::CharacterController {

using Vorbek::AttaskSystem::AttackResult;

void AttackableHitEntity::Awake() { m_Rigidbody = GetComponent<Engine::RigidBody>(); }

bool AttackableHitEntity::CanBeAttaked(Vorbek::AttaskSystem::IAttackSource* source) {
    (void)source;
    HitEntity* entity = m_HitEntity.Get();
    return entity && !entity->Dead;
}

AttackResult AttackableHitEntity::ProcessDamage(Vorbek::AttaskSystem::Attack& attack) {
    HitEntity* entity = m_HitEntity.Get();
    // An unset entity passes this check and is left to NotNull inside the try block.
    if (entity && entity->Dead) return AttackResult::Miss;
    try {
        HitEntity* attacker = nullptr;
        // A source that is not a component leaves the attacker null.
        if (auto* source = dynamic_cast<Engine::Component*>(attack.Source())) {
            attacker = source->GetComponent<HitEntity>();
        }
        const Engine::RigidBody* body = m_Rigidbody.Get();
        const Engine::Vector3 hitPoint = body ? body->worldCenterOfMass() : Engine::Vector3();
        Engine::NotNull(entity, "AttackableHitEntity.m_HitEntity")
            ->OnHit(HitEntity::DamageType::MeleeHit, attacker, attack.Damage(), hitPoint, Engine::Vector3(), 0.0f);
        // Dead is read again after OnHit, so the killing blow reports Death and later ones Miss.
        return entity->Dead ? AttackResult::Death : AttackResult::Damage;
    } catch (const std::exception& error) {
        Engine::Log::Error("{}: attack failed: {}", name(), error.what());
        return AttackResult::Fail;
    }
}

}  // namespace Game::Character::CharacterController
