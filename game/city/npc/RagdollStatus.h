#pragma once
// The hit entity of a ragdoll that may get up, on the same pooled object as its wake-up component (which hangs
// under the ragdoll's hips). It takes the damage aimed at the bones (through one damage receiver per main bone,
// head shots five times), passes it on to the living body, and watches the bones: once none of them moves
// faster than 0.3 at a look (the first a second after the set-up, then every second) it lets the wake-up
// component stand the body up.
#include "game/hero/damage/Faction.h"
#include "game/hero/damage/Defence.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/RigidBody.h"

#include <string>
#include <vector>

namespace Game::Character::CharacterController {
class CharacterWaterSensor;
}
namespace Game::Enemy {
class RagdollDamageReciever;
}  // namespace Game::Enemy
namespace Game::Character::CharacterController {
class RagdollWakeUper;
}

namespace Game::Enemy {
class RagdollStatus : public Game::Character::CharacterController::HitEntity {
    ENGINE_COMPONENT(RagdollStatus)
public:
    // Bone speed above which the body still moves.
    static constexpr float CanNotWakeUpSpeedPlayer = 0.3f;
    static constexpr float CanNotWakeUpSpeedNpc = 0.3f;
    static constexpr float BeginCheckWakeUpAbilityTime = 1.0f;
    static constexpr float CheckWakeUpAbilityPeriod = 1.0f;
    static constexpr float HeadDamageMultiplier = 5.0f;
    static constexpr float DefaultDamageMultiplier = 1.0f;
    // The bone that was hit is pushed this much harder than the rest.
    static constexpr float ToSpecificBodyForceCounter = 1.5f;

    std::string HeadName = "mixamorig:Head";
    // The bone that gets the hit sensor.
    std::string ChestName = "mixamorig:Spine2";
    // Bones that get a damage receiver: the old rig's names and the humanoid rig's.
    static const std::vector<std::string>& SourcedBonesNamesOld();
    static const std::vector<std::string>& SourcedBonesNames();

    Engine::Ref<Game::Character::CharacterController::RagdollWakeUper> wakeUper;
    // Template of the hit sensor hung on the chest bone; none leaves the chest without one.
    Engine::Ref<Engine::GameObject> BoneSource;
    Engine::Ref<Game::Character::CharacterController::CharacterWaterSensor> WaterSensor;
    std::vector<Engine::Ref<Game::Enemy::RagdollDamageReciever>> damageRecievers;
    float canNotWakeUpSpeed = CanNotWakeUpSpeedNpc;
    Engine::Ref<Engine::GameObject> mainRootObject;
    // Every body under the root, cached at the set-up.
    std::vector<Engine::Ref<Engine::RigidBody>> rigidbodies;

    // Takes over the living body's health, defence and faction for the ragdoll under root and arms its bones.
    void Init(float maxHealth, float currentHealth, const Game::Character::CharacterController::Defence& defence,
              Engine::GameObject* root, Game::Character::CharacterController::Faction faction);
    // (Re)starts the rest check; only while this object is active.
    void CheckWakeUpAbility();
    // Gives up the bones' receivers and sensors, the body cache and the registry entry.
    void DeInit();
    // Every body of the ragdoll takes the force as a velocity change, the one that was hit 1.5 times.
    void ApplyForce(Engine::RigidBody* hitBody, const Engine::Vector3& force);

    void OnHit(DamageType damageType, Game::Character::CharacterController::HitEntity* owner, float damage,
               const Engine::Vector3& hitPos, const Engine::Vector3& hitVector, float defenceReduction) override;
    void OnDie() override;
    void Drowning(float waterHeight, float drowningDamageCounter) override;

private:
    Engine::Routine WakeUpCheck();
    bool AnyBoneMoving() const;
    Game::Character::CharacterController::HitEntity* Owner() const;

    Engine::RoutineHandle check_;
};

}  // namespace Game::Enemy
