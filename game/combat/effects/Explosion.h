#pragma once
// A pooled one-shot blast. A caller takes it from the pool, places it and calls Init: within that call the
// blast starts its sound and visual, finds everything in its sphere, damages each hit entity once with a
// linear fall-off, pushes bodies, props, ragdolls, humans and vehicles by their kind, and returns its object to
// the pool. The values given to Init stay on the pooled object for its next use.
//
// SP_VomExplosion is a blast that stays where it is: no sound, no visual, no pool return.
#include "game/combat/effects/Effect.h"
#include "game/hero/damage/DamageType.h"
#include "game/hero/ForceMultipliers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

#include <span>
#include <vector>

namespace Game::Character::CharacterController {
class HitEntity;
class Human;
}  // namespace Game::Character::CharacterController
namespace Game::Enemy {
class HumanoidStatusNPC;
}  // namespace Game::Enemy

namespace Game::Effects {

enum class ExplodableTypes { None = 0, Rigidbody = 1, HitEntity = 2, BodyPartDMGReceiver = 3, PDO = 4, Ragdoll = 5 };

class Explosion : public Effect {
    ENGINE_COMPONENT(Explosion)
public:
    using IgnoredObjects = std::span<Engine::GameObject* const>;

    static constexpr float MinMassToBeExploded = 4.5f;
    static constexpr int ExplodedEntitiesCapacity = 100;
    // Colliders one blast can treat.
    static constexpr int MaxColliders = 512;
    static constexpr float FireLifeMin = 5.0f;
    static constexpr float FireLifeMax = 7.0f;

    int AffectedLayerMask = 0;
    int ExplosionBlockerLayerMask = 0;
    Engine::Ref<Engine::GameObject> ExplosionFxPrefab;
    float ExplosionRange = 10.0f;
    float MaxDamage = 100.0f;
    Game::Character::CharacterController::DamageType DamageType = Game::Character::CharacterController::DamageType::Explosion;
    bool ChangeHumanOnRagdoll = false;
    float MaxForce = 1000.0f;
    Game::Character::CharacterController::ForceMultipliers ForceMultipliers;
    Engine::Ref<Game::Character::CharacterController::HitEntity> explosionInitiator;
    Engine::Vector3 currentTargetPos;
    Engine::Vector3 currentDirection;
    float currentMaxDamage = 0.0f;
    float currentForce = 0.0f;
    float currentDistance = 0.0f;
    float currentDamage = 0.0f;
    std::vector<Engine::Ref<Game::Character::CharacterController::HitEntity>> explodedEntities;
    // Set: hit entities get a copy of BigFire.
    Engine::Ref<Engine::GameObject> SmallFire;
    Engine::Ref<Engine::GameObject> BigFire;

    Explosion() = default;
    Explosion(const Explosion& other);

    using Effect::Init;
    // With the object's current damage and range.
    void Init(Game::Character::CharacterController::HitEntity* initiator, IgnoredObjects ignoredGameObjects = {});
    // The blast itself.
    virtual void Init(Game::Character::CharacterController::HitEntity* initiator, float maxDamage, float explosionRange,
                      IgnoredObjects ignoredGameObjects);
    // Stores the force first.
    void Init(Game::Character::CharacterController::HitEntity* initiator, float maxDamage, float explosionRange,
              float explosionForce, IgnoredObjects ignoredGameObjects);

    // Collects and treats the colliders of the sphere.
    void ExplosionProcess(IgnoredObjects ignoredGameObjects);
    // The object is one of the ignored ones or lies below one of them.
    static bool OneOfThem(IgnoredObjects ignoredGameObjects, const Engine::GameObject* object);
    static ExplodableTypes GetExplodableType(Engine::Collider* col, Engine::Component*& component);

    void ExplodeHitEntity(Game::Character::CharacterController::HitEntity* entity);
    // A body part passes the blast to the entity it belongs to.
    void ExplodeBodyPart(Engine::Component* component);
    void ExplodePDO(Engine::Component* component);
    void ExplodeRagdoll(Engine::Component* component);
    void ExplodeHuman(Game::Character::CharacterController::Human* human);
    void ExplodeNPC(Game::Enemy::HumanoidStatusNPC* npc);
    void ExplodeRigidbody(Engine::Component* component, float multiplier);
    void ExplodeRigidbody(Engine::Component* component, const Engine::Vector3& force, const Engine::Vector3& torgue);
    // A line from the blast to the point meets a blocker.
    bool TargetIsBlocked(const Engine::Vector3& targetPos) const;

protected:
    // The scene's explosion sound and visual; missing, the blast goes silent (logged once per blast object).
    void EmitSoundAndVisual();
    void AttachFire(Game::Character::CharacterController::HitEntity* entity);

private:
    Engine::Vector3 HumanPush() const;
    std::vector<Engine::Collider*> colliders_;
    // This blast told of a scene without explosion sound and visual already.
    bool silentWarned_ = false;
};

class SP_VomExplosion : public Explosion {
    ENGINE_COMPONENT(SP_VomExplosion)
public:
    using Explosion::Init;
    void Init(Game::Character::CharacterController::HitEntity* initiator, float maxDamage, float explosionRange,
              IgnoredObjects ignoredGameObjects) override;
};

}  // namespace Game::Effects
