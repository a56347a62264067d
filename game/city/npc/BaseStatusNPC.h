#pragma once
// The hit entity of a pooled NPC, on the NPC's root next to its BaseNPC. A hit with an attacker alarms the NPCs
// around; hard impacts (and moving faster than 8 m/s) hurt it and may knock it over; at zero health it drops
// its pickups and goes back to its pool.
#include "game/foundation/IInitable.h"
#include "game/foundation/SlowUpdateProc.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"

namespace Game::Enemy {
class BaseNPC;
}

namespace Game::Enemy {
class BaseStatusNPC : public Game::Character::CharacterController::HitEntity, public Game::GlobalComponent::IInitable {
    ENGINE_COMPONENT(BaseStatusNPC)
public:
    static constexpr float AlarmShoutRange = 20.0f;
    // Impact factor when the impact runs along the NPC's facing.
    static constexpr float OnBackCollisionRelativeForceCouter = 2.0f;
    static constexpr float OnBigDynamicCollisionForceCounter = 1.8f;
    // Minimum impact that counts.
    static constexpr float OnCollisionKnockingTreshold = 12.0f;
    // Horizontal speed that knocks the NPC over.
    static constexpr float MinVelocityToFall = 8.0f;
    // Grace after enabling before the speed check.
    static constexpr float CheckSpeedTime = 2.0f;

    // The layer "BigDynamic", resolved by the first NPC created.
    static inline int bigDynamicLayerNumber = -1;

    Engine::Ref<Game::Enemy::BaseNPC> BaseNPC;
    // The NPC carries a robot-car transformer.
    bool isTransformer = false;
    Game::GlobalComponent::SlowUpdateProc slowUpdateProc;
    Engine::Vector3 lastPosition;
    float checkSpeedTimer = 0.0f;
    // The water surface the NPC last went under at.
    float LastWaterHeight = 0.0f;

    // Taken from the pool: full health, alive and registered.
    void Init() override;
    void DeInit() override {}
    // The NPC is alarmed by the disturber (nothing without one).
    virtual void OnStatusAlarm(Game::Character::CharacterController::HitEntity* disturber);
    // What an impact or a fall does beyond its damage (nothing at the base).
    virtual void OnCollisionSpecific(const Engine::Collision* collision) { (void)collision; }
    // Money (energy for a robot in a robot-car game) and, by the hero's chance stats, a health pack and armour.
    virtual void DropPickup();

    // A hit with an attacker alarms the NPCs within 20 m first; a collision hit by the hero plays the
    // "maleDied" sound.
    void OnHit(DamageType damageType, Game::Character::CharacterController::HitEntity* owner, float damage,
               const Engine::Vector3& hitPos, const Engine::Vector3& hitVector, float defenceReduction) override;
    // The base death, the drop, and the forced return to the pool.
    void OnDie() override;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

protected:
    void PlayDiedSoundWhenTheHeroDidIt(const Game::Character::CharacterController::HitEntity* owner) const;

private:
    void SlowUpdate();
};

}  // namespace Game::Enemy
