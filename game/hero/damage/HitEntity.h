#pragma once
// Base of everything in the city that has health and can be hit: the hero, humans, NPCs, ragdolls and their
// body parts, drivers, vehicles, hazards and props. Every kind of damage ends in the one virtual OnHit.
#include "game/foundation/Hook.h"
#include "game/hero/damage/CharacterStat.h"
#include "game/hero/damage/DamageType.h"
#include "game/hero/damage/Defence.h"
#include "game/hero/damage/Faction.h"
#include "game/hero/damage/WeaponNameList.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace Game::Character::CharacterController {

enum class HitEffectType { Blood = 0, Sparks = 1 };

class HitEntity : public Engine::Behaviour {
    ENGINE_COMPONENT(HitEntity)
public:
    using DamageType = Game::Character::CharacterController::DamageType;
    // (reduced damage, attacker)
    using ApplyDamage = Engine::Event<float, HitEntity*>;
    // (attacker)
    using HealthChagedEvent = Engine::Event<HitEntity*>;
    using AliveStateChagedEvent = Engine::Event<>;

    Game::Character::CharacterController::Faction Faction = Game::Character::CharacterController::Faction::NoneFaction;
    Engine::Ref<Engine::Collider> MainCollider;
    HitEffectType HitEffect = HitEffectType::Blood;
    // Hits change nothing but the last-hit record and the hit effect.
    bool Immortal = false;
    Engine::Vector3 LastHitVector;
    // Damage of the last hit after defence.
    float LastDamage = 0.0f;
    Engine::Ref<HitEntity> LastHitOwner;
    DamageType LastDamageType = DamageType::Instant;
    // Kept up to date by subclasses from their water sensor.
    bool IsInWater = false;
    Game::Character::Stats::CharacterStat Health{"Health", 10000.0f};
    bool Dead = false;
    // The weapon or ability that dealt the killing blow; written by attackers.
    WeaponNameList KilledByAbillity = WeaponNameList::None;
    Game::Character::CharacterController::Defence Defence;
    float ExperienceForAKill = 100.0f;
    // Aim offset in the entity's own axes.
    Engine::Vector3 NpcShootVectorOffset;
    // Called with the attacker on every counted hit.
    HealthChagedEvent OnHitEvent;
    bool IsDebug = false;
    ApplyDamage DamageEvent;
    AliveStateChagedEvent DiedEvent;
    AliveStateChagedEvent ResurrectedEvent;
    bool gender_female = false;

    // The hero; he stores himself here whenever he is enabled.
    static inline Engine::Ref<HitEntity> playerOwner_;

    // Lent by the subsystems above when the program starts: the entity registry, told of every entity that comes
    // alive and of every death (before DiedEvent); the combat marker of a hit the hero lands with anything but a
    // bullet; the blood and sparks effects; and the death report that the quest hub hears after DiedEvent.
    static inline Game::GlobalComponent::Hook<void(HitEntity&)> CameAlive;
    static inline Game::GlobalComponent::Hook<void(HitEntity&)> Died;
    static inline Game::GlobalComponent::Hook<void(const Engine::Vector3& hitPos)> HeroLandedHit;
    static inline Game::GlobalComponent::Hook<void(HitEffectType, const Engine::Vector3& hitPos)> ShowHitEffect;
    static inline Game::GlobalComponent::Hook<void(HitEntity&)> DeathReported;

    // The aim offset in world axes.
    Engine::Vector3 NPCShootVectorOffset() const;
    void SetNPCShootVectorOffset(const Engine::Vector3& local) { NpcShootVectorOffset = local; }
    bool IsDead() const { return Dead; }
    // Whether that damage would take all health (ignores defence and the doubling of OnHit).
    bool DeadByDamage(float damage) const { return damage >= Health.Current; }
    void DiedEventClear() { DiedEvent.Clear(); }

    // Drops the death listeners, revives, refills health when asked and registers with the entity registry.
    virtual void Initialization(bool setUpHealth);
    virtual void Drowning(float waterHeight, float drowningDamageCounter) {
        (void)waterHeight;
        (void)drowningDamageCounter;
    }
    virtual void Resurrect();
    // Instant kills: an Instant hit of twice the current health.
    virtual void Die();
    virtual void Die(HitEntity* lastHitOwner);
    // The damage road: defence, last-hit record, health (twice the reduced damage), hit and damage events,
    // death at zero health, the hit effect. Non-finite damage or hit vectors are refused with a logged error.
    virtual void OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
                       const Engine::Vector3& hitVector, float defenceReduction);
    // Blood or sparks at the point.
    virtual void SpecifficEffect(const Engine::Vector3& hitPos);
    // Heals when hurt; always answers false.
    virtual bool OnHealthPickUp(float hp);
    virtual void OnDieEventCaller() { OnDie(); }
    // The base death road: dead, registry, DiedEvent, the kill report to the quest hub.
    virtual void OnDie();

    void Awake() override;

protected:
    // Rules of one kind of entity on the damage road, which that kind installs by overriding them (the hero: his
    // body armour takes the whole hit, an owned health kit saves him from a deadly one). The reduced damage is
    // passed before health loses twice it.
    virtual bool HitTakenElsewhere(DamageType damageType, float damage) {
        (void)damageType;
        (void)damage;
        return false;
    }
    virtual bool SavedFromDeath(DamageType damageType) {
        (void)damageType;
        return false;
    }
};

}  // namespace Game::Character::CharacterController
