#pragma once
// Makes a hit entity a receiver of the timed attack system: an attack lands on it as a melee hit.
#include "game/combat/attacks/Attack.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"

#include <vector>

namespace Game::Character::CharacterController {

class AttackableHitEntity : public Engine::Behaviour, public Vorbek::AttaskSystem::IAttackReceiver {
    ENGINE_COMPONENT(AttackableHitEntity)
public:
    Engine::Ref<HitEntity> m_HitEntity;
    std::vector<Vorbek::AttaskSystem::AttackProtector*> m_Protectors;
    // The body on this object, when there is one.
    Engine::Ref<Engine::RigidBody> m_Rigidbody;

    // While the entity is alive; the source is not looked at.
    bool CanBeAttaked(Vorbek::AttaskSystem::IAttackSource* source) override;
    // A copy: callers cannot change the component's list.
    std::vector<Vorbek::AttaskSystem::AttackProtector*> Protectors() const override { return m_Protectors; }
    // A melee hit at the body's centre of mass; Miss on a dead entity, Death or Damage after, Fail on an error.
    Vorbek::AttaskSystem::AttackResult ProcessDamage(Vorbek::AttaskSystem::Attack& attack) override;

    void Awake() override;
};

}  // namespace Game::Character::CharacterController
