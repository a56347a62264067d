/*
 * Tracks what is inside a trigger volume for a limited time, and in the damage kind hits it at
 * intervals. Activate switches the trigger on and collects what already overlaps it; trigger
 * events then keep the list current until Deactivate or the duration ends. EffectGrowingArea adds
 * a changing sphere radius, and DamageOverTimeArea turns the colliders into hit entities and
 * damages them. Each derived step calls its base first, because it needs the collider list,
 * trigger or running state that the base has just set.
 */
#include "game/combat/effects/EffectArea.h"

#include "game/city/npc/BodyPartDamageReciever.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"

#include <algorithm>

using Game::Enemy::BodyPartDamageReciever;

namespace Game::Character::Extras {

using Game::Character::CharacterController::HitEntity;

namespace {

// Compares the resolved pointers. The item should not be null, as null would match every reference
// whose target is gone.
template <typename T>
bool HoldsRef(const std::vector<Engine::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const Engine::Ref<T>& ref) { return ref.Get() == item; });
}

template <typename T>
void EraseRef(std::vector<Engine::Ref<T>>& list, const T* item) {
    std::erase_if(list, [item](const Engine::Ref<T>& ref) { return ref.Get() == item; });
}

}  // namespace

// ---- EffectArea

void EffectArea::Awake() {
    if (!TriggerCollider.Get()) TriggerCollider = GetComponent<Engine::Collider>();
    if (Engine::Collider* trigger = TriggerCollider.Get()) {
        trigger->SetIsTrigger(true);
        // The trigger stays off until Activate, so that it reports nothing while the area is idle.
        trigger->SetEnabled(false);
    }
    if (BaseFX* fx = VisualEffects.Get()) {
        // Copied before the start because BaseFX works out its end time from this value.
        fx->EffectDuration = EffectDuration;
        fx->StartEffect();
    }
}

void EffectArea::OnEnable() {
    // Only areas with a duration below PermanentBelow follow their object's enabling and
    // disabling; the others wait for explicit calls.
    if (EffectDuration < PermanentBelow) Activate();
}

void EffectArea::OnDisable() {
    if (EffectDuration < PermanentBelow) Deactivate();
}

void EffectArea::Activate(HitEntity* initiator) {
    // The initiator is replaced even when the area already runs; Activate then returns at once,
    // and later hits carry the new initiator.
    areaInitiator = initiator;
    Activate();
}

void EffectArea::Activate() {
    // A repeated call must not move activationTime, or it would prolong the area.
    if (effectIsActive) return;
    effectIsActive = true;
    activationTime = Engine::Time::time();
    if (Engine::Collider* trigger = TriggerCollider.Get()) trigger->SetEnabled(true);
    // Collects what already stands inside without waiting for enter events. A later enter event
    // for the same collider adds nothing, as duplicates are refused.
    UpdateAffectedColliders(CheckTrigger(TriggerCollider.Get()), false);
    StartEffect();
    if (BaseFX* fx = VisualEffects.Get()) fx->StartEffect();
}

void EffectArea::Deactivate() {
    if (!effectIsActive) return;
    if (Engine::Collider* trigger = TriggerCollider.Get()) trigger->SetEnabled(false);
    affectedColliders.clear();
    effectIsActive = false;
    StopEffect();
    if (BaseFX* fx = VisualEffects.Get()) fx->StopEffect();
}

void EffectArea::StartEffect() {
    if (!DebugLog) return;
    for (const auto& ref : affectedColliders)
        if (const Engine::Collider* collider = ref.Get()) Engine::Log::Info("{}", collider->gameObject()->name());
}

void EffectArea::SetIgnorable(const std::vector<Engine::Collider*>& ignorableObjects) {
    // Replaces the whole list. Colliders that are already affected stay so, hence it should be set
    // before Activate.
    ignoreColliders.assign(ignorableObjects.begin(), ignorableObjects.end());
}

bool EffectArea::Holds(const Engine::Collider* collider) const { return HoldsRef(affectedColliders, collider); }

bool EffectArea::Ignores(const Engine::Collider* collider) const { return HoldsRef(ignoreColliders, collider); }

void EffectArea::UpdateAffectedColliders(Engine::Collider* incCollider, bool remove) {
    if (!incCollider) return;
    if (remove) {
        EraseRef(affectedColliders, incCollider);
    } else if (!Ignores(incCollider) && !Holds(incCollider)) {
        affectedColliders.emplace_back(incCollider);
    }
}

void EffectArea::UpdateAffectedColliders(const std::vector<Engine::Collider*>& incColliders, bool remove) {
    for (Engine::Collider* collider : incColliders) UpdateAffectedColliders(collider, remove);
}

// Asks the physics engine for overlaps with a shape like the sensor's, limited to AffectedLayers.
// A null sensor or another kind of collider falls through to a sphere of radius 1 around the
// object.
std::vector<Engine::Collider*> EffectArea::CheckTrigger(Engine::Collider* sensorCollider) {
    const Engine::Vector3 position = transform()->position();
    const int mask = AffectedLayers;
    std::vector<Engine::Collider*> found;
    if (auto* sphere = dynamic_cast<Engine::SphereCollider*>(sensorCollider)) {
        found = Engine::Physics::OverlapSphere(position + sphere->center(), sphere->radius(), mask);
    } else if (auto* box = dynamic_cast<Engine::BoxCollider*>(sensorCollider)) {
        found = Engine::Physics::OverlapBox(position + box->center(), box->bounds().extents(),
                                            box->transform()->rotation(), mask);
    } else if (auto* capsule = dynamic_cast<Engine::CapsuleCollider*>(sensorCollider)) {
        Engine::Vector3 axis = Engine::Vector3::up;
        if (capsule->direction() == 0) axis = Engine::Vector3::right;
        if (capsule->direction() == 2) axis = Engine::Vector3::forward;
        const Engine::Vector3 centre = position + capsule->center();
        // The capsule query takes the centres of the two end spheres: height 4 and radius 1 give
        // an offset of 1 to each side of the centre.
        const Engine::Vector3 half = axis * (capsule->height() / 2.0f - capsule->radius());
        found = Engine::Physics::OverlapCapsule(centre - half, centre + half, capsule->radius(), mask);
    } else {
        found = Engine::Physics::OverlapSphere(position, 1.0f, mask);
    }
    // The area's own trigger may lie in the queried layers and must not count as a victim.
    std::erase(found, TriggerCollider.Get());
    return found;
}

void EffectArea::FixedUpdate() {
    // Duration 0 never runs out here. An area activated at 10 with duration 5 ends at the first
    // fixed step at 15 or later.
    if (effectIsActive && EffectDuration != 0.0f && Engine::Time::time() - activationTime >= EffectDuration)
        Deactivate();
}

void EffectArea::OnTriggerEnter(Engine::Collider& other) {
    if (effectIsActive && AffectedLayers.Contains(other.gameObject()->layer())) UpdateAffectedColliders(&other, false);
}

void EffectArea::OnTriggerExit(Engine::Collider& other) {
    // No layer test is needed on the way out: removing a collider that is not listed changes
    // nothing.
    if (effectIsActive) UpdateAffectedColliders(&other, true);
}

// ---- EffectGrowingArea

void EffectGrowingArea::Awake() {
    // The base has to run first, since it may be what finds TriggerCollider for the cast below.
    EffectArea::Awake();
    defaultRadius = StartFromMin ? MinRadius : MaxRadius;
    sphereTriggerCollider = dynamic_cast<Engine::SphereCollider*>(TriggerCollider.Get());
    SetAreaRadius(defaultRadius);
}

void EffectGrowingArea::SetAreaRadius(float radius) {
    currRadius = radius;
    // Without a sphere trigger only currRadius changes, and the collider keeps its size.
    if (Engine::SphereCollider* sphere = sphereTriggerCollider.Get()) sphere->SetRadius(radius);
}

void EffectGrowingArea::AutoChangeSize() {
    // Growth ends once the radius has passed a bound, not on it: with bounds 1 and 5 and steps of
    // 1, it goes from 5 to 6 and stays there.
    if (GrowPerSecond == 0.0f || currRadius < MinRadius || currRadius > MaxRadius) return;
    SetAreaRadius(currRadius + GrowPerSecond * Engine::Time::deltaTime());
}

void EffectGrowingArea::Activate() {
    // The base tests this too, but its return would not prevent the radius reset below from
    // shrinking or enlarging a running area.
    if (effectIsActive) return;
    // The pre-check sees the radius the sphere had (after an earlier run, the one it had grown to).
    EffectArea::Activate();
    SetAreaRadius(defaultRadius);
}

void EffectGrowingArea::FixedUpdate() {
    EffectArea::FixedUpdate();
    if (effectIsActive) AutoChangeSize();
}

// ---- DamageOverTimeArea

HitEntity* DamageOverTimeArea::EntityOf(const Engine::Collider& collider) {
    HitEntity* entity = collider.GetComponent<HitEntity>();
    // A body part stands for the entity it reroutes to, so hits on several parts count for one
    // victim. Without a reroute target the result is null and the collider is ignored.
    if (auto* part = dynamic_cast<BodyPartDamageReciever*>(entity)) return part->RerouteEntity.Get();
    return entity;
}

void DamageOverTimeArea::SetIgnorable(const std::vector<HitEntity*>& ignorableObjects) {
    ignoreHitEntities.assign(ignorableObjects.begin(), ignorableObjects.end());
}

void DamageOverTimeArea::UpdateAffectedHitEntities(HitEntity* incHitEntity, bool remove) {
    // Repeats the rerouting for callers that pass entities directly instead of going through
    // EntityOf.
    if (auto* part = dynamic_cast<BodyPartDamageReciever*>(incHitEntity)) incHitEntity = part->RerouteEntity.Get();
    if (!incHitEntity) return;
    if (remove) {
        EraseRef(affectedHitEntities, incHitEntity);
    } else if (!HoldsRef(ignoreHitEntities, incHitEntity) && !HoldsRef(affectedHitEntities, incHitEntity)) {
        affectedHitEntities.emplace_back(incHitEntity);
    }
}

void DamageOverTimeArea::UpdateAffectedHitEntities(const std::vector<HitEntity*>& incHitEntities, bool remove) {
    for (HitEntity* entity : incHitEntities) UpdateAffectedHitEntities(entity, remove);
}

void DamageOverTimeArea::UpdateAffectedHitEntities() {
    // Uses the collider list that the base activation has just filled.
    for (const auto& ref : affectedColliders)
        if (Engine::Collider* collider = ref.Get()) EntityColliderEntered(*collider);
}

void DamageOverTimeArea::EntityColliderEntered(Engine::Collider& collider) {
    HitEntity* entity = EntityOf(collider);
    if (!entity) return;
    const bool known = std::any_of(entityColliders_.begin(), entityColliders_.end(),
                                   [&collider](const EntityCollider& held) { return held.collider.Get() == &collider; });
    // Pairs are kept per collider because one entity can have several. When two of its colliders
    // enter, there are two pairs but a single affected entity.
    if (!known) entityColliders_.push_back({&collider, entity});
    UpdateAffectedHitEntities(entity, false);
}

void DamageOverTimeArea::EntityColliderLeft(Engine::Collider& collider) {
    auto it = std::find_if(entityColliders_.begin(), entityColliders_.end(),
                           [&collider](const EntityCollider& held) { return held.collider.Get() == &collider; });
    if (it == entityColliders_.end()) return;
    // Read before the erase, which invalidates the iterator.
    HitEntity* entity = it->entity.Get();
    entityColliders_.erase(it);
    // Colliders destroyed while inside never report leaving: they no longer count.
    std::erase_if(entityColliders_, [](const EntityCollider& held) { return !held.collider.Get(); });
    const bool stillInside = std::any_of(entityColliders_.begin(), entityColliders_.end(),
                                         [entity](const EntityCollider& held) { return held.entity.Get() == entity; });
    // The entity leaves only with its last collider: after the first of two goes out, the other
    // pair still holds it inside.
    if (!stillInside) UpdateAffectedHitEntities(entity, true);
}

void DamageOverTimeArea::Activate() {
    // Without this test, a repeated call would add entities again that HitThemAll had dropped as
    // dead.
    if (effectIsActive) return;
    EffectGrowingArea::Activate();
    UpdateAffectedHitEntities();
}

void DamageOverTimeArea::Deactivate() {
    if (!effectIsActive) return;
    EffectGrowingArea::Deactivate();
    // Needed to end the damage: FixedUpdate keeps calling HitThemAll without testing
    // effectIsActive, and only an empty list makes that do nothing.
    affectedHitEntities.clear();
    entityColliders_.clear();
}

void DamageOverTimeArea::OnTriggerEnter(Engine::Collider& other) {
    EffectGrowingArea::OnTriggerEnter(other);
    if (effectIsActive) EntityColliderEntered(other);
}

void DamageOverTimeArea::OnTriggerExit(Engine::Collider& other) {
    EffectGrowingArea::OnTriggerExit(other);
    if (effectIsActive) EntityColliderLeft(other);
}

void DamageOverTimeArea::HitThemAll() {
    // A hit may kill and so change what is inside: walk a copy, drop the dead after the walk.
    const std::vector<Engine::Ref<HitEntity>> victims = affectedHitEntities;
    std::vector<HitEntity*> dead;
    for (const auto& ref : victims) {
        HitEntity* entity = ref.Get();
        // Disabled entities are passed over but stay listed, so they are hit again if enabled
        // while still inside.
        if (!entity || !entity->isActiveAndEnabled()) continue;
        entity->OnHit(DamageType, areaInitiator.Get(), DamagePerTic, Engine::Vector3::zero, Engine::Vector3::zero, 0.0f);
        if (entity->Dead) dead.push_back(entity);
    }
    for (HitEntity* entity : dead) EraseRef(affectedHitEntities, entity);
    if (DebugLog_DoTArea && !victims.empty())
        Engine::Log::Info("{} hit {} entities", gameObject()->name(), victims.size());
}

void DamageOverTimeArea::FixedUpdate() {
    EffectGrowingArea::FixedUpdate();
    const float now = Engine::Time::time();
    // The interval also runs while the area is idle, so the first hit comes up to about a period
    // after activation: with period 1 and the last tic at 10, an area activated at 10.7 hits at
    // about 11.
    if (now - lastTicTime >= TicPeriod) {
        HitThemAll();
        // Counts from the actual step, not from the planned time, so late tics are not made up:
        // period 0.5 with steps of 0.2 gives a hit every 0.6.
        lastTicTime = now;
    }
}

}  // namespace Game::Character::Extras
