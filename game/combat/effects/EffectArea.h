#pragma once
// Damage areas: trigger volumes that collect the colliders of chosen layers inside them for a while (a
// burning patch, a toxic cloud). EffectArea activates, collects and times out; EffectGrowingArea grows its
// sphere between two bounds; DamageOverTimeArea hurts the hit entities inside once per TicPeriod. An area
// with an EffectDuration below 0.001 is active exactly while its object is enabled.
#include "game/combat/effects/BaseFX.h"
#include "game/hero/damage/HitEntity.h"

#include "game/foundation/IStashable.h"

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"

#include <vector>

namespace Game::Character::Extras {

class EffectArea : public Engine::Behaviour, public Game::GlobalComponent::IStashable {
    ENGINE_COMPONENT(EffectArea)
public:
    bool DebugLog = false;
    // The own collider when not set.
    Engine::Ref<Engine::Collider> TriggerCollider;
    // Running time after activation; 0 for no time-out.
    float EffectDuration = 0.0f;
    Engine::LayerMask AffectedLayers = 0;
    Engine::Ref<BaseFX> VisualEffects;
    std::vector<Engine::Ref<Engine::Collider>> affectedColliders;
    bool effectIsActive = false;
    std::vector<Engine::Ref<Engine::Collider>> ignoreColliders;
    float activationTime = 0.0f;
    // Who caused the area: the attacker of its damage.
    Engine::Ref<Game::Character::CharacterController::HitEntity> areaInitiator;

    bool IsActive() const { return effectIsActive; }
    virtual void Activate();
    virtual void Activate(Game::Character::CharacterController::HitEntity* initiator);
    virtual void Deactivate();
    virtual void StartEffect();
    virtual void StopEffect() {}
    void SetIgnorable(const std::vector<Engine::Collider*>& ignorableObjects);
    void UpdateAffectedColliders(Engine::Collider* incCollider, bool remove);
    void UpdateAffectedColliders(const std::vector<Engine::Collider*>& incColliders, bool remove);
    // What lies in the sensor's shape now, of the affected layers (the area's own trigger left out).
    virtual std::vector<Engine::Collider*> CheckTrigger(Engine::Collider* sensorCollider);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

protected:
    static constexpr float PermanentBelow = 0.001f;

    bool Holds(const Engine::Collider* collider) const;
    bool Ignores(const Engine::Collider* collider) const;
};

class EffectGrowingArea : public EffectArea {
    ENGINE_COMPONENT(EffectGrowingArea)
public:
    bool DebugLog_EGArea = false;
    // Start radius when StartFromMin; lower bound of growth.
    float MinRadius = 1.0f;
    // Start radius otherwise; upper bound of growth.
    float MaxRadius = 1.0f;
    float GrowPerSecond = 0.0f;
    bool StartFromMin = true;
    float defaultRadius = 0.0f;
    float currRadius = 0.0f;
    // The trigger collider when it is a sphere.
    Engine::Ref<Engine::SphereCollider> sphereTriggerCollider;

    void SetAreaRadius(float radius);
    // One step of growth while the radius lies within the bounds (it stops at the first step past one).
    void AutoChangeSize();

    using EffectArea::Activate;
    void Activate() override;
    void Awake() override;
    void FixedUpdate() override;
};

class DamageOverTimeArea : public EffectGrowingArea {
    ENGINE_COMPONENT(DamageOverTimeArea)
public:
    bool DebugLog_DoTArea = false;
    float TicPeriod = 1.0f;
    float DamagePerTic = 100.0f;
    Game::Character::CharacterController::HitEntity::DamageType DamageType =
        Game::Character::CharacterController::HitEntity::DamageType::Instant;
    std::vector<Engine::Ref<Game::Character::CharacterController::HitEntity>> affectedHitEntities;
    std::vector<Engine::Ref<Game::Character::CharacterController::HitEntity>> ignoreHitEntities;
    float lastTicTime = 0.0f;

    using EffectArea::SetIgnorable;
    void SetIgnorable(const std::vector<Game::Character::CharacterController::HitEntity*>& ignorableObjects);
    // One tick: every held entity that is active and enabled is hit; those it killed are dropped afterwards.
    void HitThemAll();
    // From the collected colliders.
    void UpdateAffectedHitEntities();
    // A body part stands for the entity it reroutes to.
    void UpdateAffectedHitEntities(Game::Character::CharacterController::HitEntity* incHitEntity, bool remove);
    void UpdateAffectedHitEntities(const std::vector<Game::Character::CharacterController::HitEntity*>& incHitEntities,
                                   bool remove);

    using EffectGrowingArea::Activate;
    void Activate() override;
    void Deactivate() override;
    void StartEffect() override {}
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    // The entity a collider stands for: its object's hit entity, or the owner of the body part.
    static Game::Character::CharacterController::HitEntity* EntityOf(const Engine::Collider& collider);
    // A collider of an entity came in, or left: the entity goes when the last of its colliders has left.
    void EntityColliderEntered(Engine::Collider& collider);
    void EntityColliderLeft(Engine::Collider& collider);

    struct EntityCollider {
        Engine::Ref<Engine::Collider> collider;
        Engine::Ref<Game::Character::CharacterController::HitEntity> entity;
    };
    std::vector<EntityCollider> entityColliders_;
};

}  // namespace Game::Character::Extras
