/*
 * Runs one blast from start to end inside a single Init call. The Init forms meet in the virtual
 * one, which stores the values, starts sound and visual, lets ExplosionProcess treat the colliders
 * in range and then gives the object back to the pool. For each collider, ExplosionProcess writes
 * the current target point, direction, force and damage into members, and the Explode methods read
 * them from there, so those methods are only meaningful during that loop. The list
 * explodedEntities is shared across the loop and keeps an entity with several colliders from being
 * hit twice.
 */
#include "game/combat/effects/Explosion.h"

#include "game/city/npc/BodyPartDamageReciever.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/city/world/PseudoDynamicObject.h"
#include "game/city/npc/RagdollMark.h"
#include "game/city/npc/RagdollStatus.h"
#include "game/combat/effects/ExplosionSFX.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/Human.h"
#include "game/vehicles/DrivableTank.h"
#include "game/vehicles/VehicleStatus.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>

using Game::Enemy::HumanoidStatusNPC;
using Game::World::PseudoDynamicObject;
using Game::Enemy::RagdollStatus;

using Game::Enemy::BodyPartDamageReciever;
using Game::Enemy::RagdollMark;

using Game::Character::CharacterController::ForceMultipliers;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Human;

namespace Game::Effects {

namespace {

// Below this length an offset counts as zero, because dividing by it would give no usable
// direction.
constexpr float kDirectionEpsilon = 0.00001f;

}  // namespace

// Copies the settings only. The initiator, the current values, the hit list and the collider
// buffer start empty or at their defaults in the copy.
Explosion::Explosion(const Explosion& other)
    : Effect(other),
      AffectedLayerMask(other.AffectedLayerMask),
      ExplosionBlockerLayerMask(other.ExplosionBlockerLayerMask),
      ExplosionFxPrefab(other.ExplosionFxPrefab),
      ExplosionRange(other.ExplosionRange),
      MaxDamage(other.MaxDamage),
      DamageType(other.DamageType),
      ChangeHumanOnRagdoll(other.ChangeHumanOnRagdoll),
      MaxForce(other.MaxForce),
      ForceMultipliers(other.ForceMultipliers),
      SmallFire(other.SmallFire),
      BigFire(other.BigFire) {}

void Explosion::Init(HitEntity* initiator, IgnoredObjects ignoredGameObjects) {
    Init(initiator, MaxDamage, ExplosionRange, ignoredGameObjects);
}

void Explosion::Init(HitEntity* initiator, float maxDamage, float explosionRange, float explosionForce,
                     IgnoredObjects ignoredGameObjects) {
    // Must come before the call below, which runs the whole blast and reads MaxForce while doing
    // so.
    MaxForce = explosionForce;
    Init(initiator, maxDamage, explosionRange, ignoredGameObjects);
}

void Explosion::Init(HitEntity* initiator, float maxDamage, float explosionRange, IgnoredObjects ignoredGameObjects) {
    explosionInitiator = initiator;
    currentMaxDamage = maxDamage;
    ExplosionRange = explosionRange;
    MaxDamage = maxDamage;
    EmitSoundAndVisual();
    ExplosionProcess(ignoredGameObjects);
    // Comes last because the blast still reads this object's position and members until
    // ExplosionProcess has returned.
    if (auto* pools = Game::GlobalComponent::PoolManager::TryInstance()) pools->ReturnToPool(gameObject());
}

void Explosion::EmitSoundAndVisual() {
    auto* sfx = Game::Character::Extras::ExplosionSFX::Instance();
    if (!sfx) {
        if (!silentWarned_) Engine::Log::Warning("No ExplosionSFX in the scene: explosions make no sound and show nothing");
        silentWarned_ = true;
        return;
    }
    sfx->Emit(transform()->position(), ExplosionFxPrefab.Get());
}

void Explosion::ExplosionProcess(IgnoredObjects ignoredGameObjects) {
    explodedEntities.clear();
    explodedEntities.reserve(ExplodedEntitiesCapacity);
    // The query fills the buffer but never enlarges it, so it needs its full size beforehand. A
    // count equal to that size means some colliders may have been left out.
    colliders_.resize(MaxColliders);
    const Engine::Vector3 centre = transform()->position();
    const int count = Engine::Physics::OverlapSphereNonAlloc(centre, ExplosionRange, colliders_, AffectedLayerMask);
    if (count == MaxColliders) Engine::Log::Warning("{}: more than {} colliders in one blast", name(), MaxColliders);
    for (int i = 0; i < count; ++i) {
        Engine::Collider* collider = colliders_[static_cast<std::size_t>(i)];
        // A victim's death earlier in this blast may have taken this collider away.
        if (!collider || !collider->gameObject()->activeInHierarchy()) continue;
        if (!ignoredGameObjects.empty() && OneOfThem(ignoredGameObjects, collider->gameObject())) continue;
        // The fall-off uses the nearest point of the collider's bounds, not its centre, so large
        // objects count from their near side. With range 10, a point 4 away gives a share of 0.6:
        // 100 damage becomes 60 and a force of 1000 becomes 600. If the blast centre lies within
        // the bounds, the distance is 0, the share is full and the direction is zero.
        currentTargetPos = collider->ClosestPointOnBounds(centre);
        const Engine::Vector3 offset = currentTargetPos - centre;
        currentDistance = offset.magnitude();
        currentDirection = currentDistance > kDirectionEpsilon ? offset / currentDistance : Engine::Vector3::zero;
        const float share = ExplosionRange > 0.0f ? 1.0f - currentDistance / ExplosionRange : 0.0f;
        currentForce = MaxForce * share;
        currentDamage = currentMaxDamage * share;

        Engine::Component* component = nullptr;
        // The static casts in these cases and in the methods they call rely on GetExplodableType
        // pairing each type with a component of just that class.
        switch (GetExplodableType(collider, component)) {
            case ExplodableTypes::HitEntity: {
                auto* entity = static_cast<HitEntity*>(component);
                ExplodeHitEntity(entity);
                if (SmallFire.Get()) AttachFire(entity);
                break;
            }
            case ExplodableTypes::BodyPartDMGReceiver: ExplodeBodyPart(component); break;
            case ExplodableTypes::PDO: ExplodePDO(component); break;
            case ExplodableTypes::Ragdoll: ExplodeRagdoll(component); break;
            default: break;
        }
    }
    explodedEntities.clear();
    // Drops the raw pointers, which the pooled object would otherwise keep until its next blast,
    // when they may no longer be valid.
    std::fill(colliders_.begin(), colliders_.begin() + count, nullptr);
}

bool Explosion::OneOfThem(IgnoredObjects ignoredGameObjects, const Engine::GameObject* object) {
    if (!object) return false;
    for (Engine::GameObject* ignored : ignoredGameObjects) {
        if (!ignored) continue;
        if (ignored == object || object->transform()->IsChildOf(ignored->transform())) return true;
    }
    return false;
}

// The first match wins, so the order matters: an object carrying both a prop component and a hit
// entity is treated as a prop, and one with a body part receiver passes the blast on instead of
// taking it itself.
ExplodableTypes Explosion::GetExplodableType(Engine::Collider* col, Engine::Component*& component) {
    component = nullptr;
    Engine::GameObject* go = col ? col->gameObject() : nullptr;
    if (!go) return ExplodableTypes::None;
    if ((component = go->GetComponent<PseudoDynamicObject>())) return ExplodableTypes::PDO;
    if ((component = go->GetComponent<BodyPartDamageReciever>())) return ExplodableTypes::BodyPartDMGReceiver;
    if ((component = go->GetComponent<HitEntity>())) return ExplodableTypes::HitEntity;
    if ((component = go->GetComponent<RagdollMark>())) return ExplodableTypes::Ragdoll;
    return ExplodableTypes::None;
}

void Explosion::AttachFire(HitEntity* entity) {
    Engine::GameObject* fire = BigFire.Get();
    if (!entity || !fire) return;
    Engine::GameObject* copy = Engine::Object::Instantiate(fire, entity->transform());
    copy->SetActive(true);
    Engine::Destroy(copy, Engine::Random::Range(FireLifeMin, FireLifeMax));
}

// Tests against the blocker layers only; with a mask of 0 nothing shields a target.
bool Explosion::TargetIsBlocked(const Engine::Vector3& targetPos) const {
    return Engine::Physics::Linecast(transform()->position(), targetPos, ExplosionBlockerLayerMask);
}

// An entity is recorded only once a hit gets through. If the first collider is behind a wall, a
// later one of the same entity can still take the blast, and the damage is that of the first
// unblocked collider in query order, not of the nearest.
void Explosion::ExplodeHitEntity(HitEntity* entity) {
    if (!entity || !entity->enabled()) return;
    if (std::find(explodedEntities.begin(), explodedEntities.end(), entity) != explodedEntities.end()) return;
    if (TargetIsBlocked(currentTargetPos)) return;
    entity->OnHit(DamageType, explosionInitiator.Get(), currentDamage, currentTargetPos, currentDirection, 0.0f);
    explodedEntities.push_back(entity);
    // Without this flag the entity takes damage but no push, and that goes for vehicles as well as
    // humans.
    if (!ChangeHumanOnRagdoll) return;
    if (auto* human = dynamic_cast<Human*>(entity)) {
        ExplodeHuman(human);
    } else if (auto* npc = dynamic_cast<HumanoidStatusNPC*>(entity)) {
        ExplodeNPC(npc);
    } else if (auto* ragdoll = dynamic_cast<RagdollStatus*>(entity)) {
        ExplodeRigidbody(ragdoll->GetComponent<Engine::RigidBody>(),
                         currentDirection * (ForceMultipliers.ragdoll * currentForce), Engine::Vector3::zero);
    } else if (auto* status = dynamic_cast<Game::Vehicle::VehicleStatus*>(entity)) {
        Game::Vehicle::DrivableVehicle* vehicle = status->rootDrivableVehicle.Get();
        Engine::RigidBody* body = vehicle ? vehicle->MainRigidbody() : nullptr;
        if (!body) return;
        const float k = dynamic_cast<Game::Vehicle::DrivableTank*>(vehicle) ? ForceMultipliers.hevyVehicle : ForceMultipliers.car;
        // The random lift tilts the push upwards. With k 2, force 600, a level direction and lift
        // 0.5, the impulse is 1200 sideways and 600 up.
        const float lift = Engine::Random::Range(0.3f, 1.0f);
        const Engine::Vector3 force = (currentDirection + Engine::Vector3::up * lift) * (k * currentForce);
        // The torque axis is level and at right angles to the push, and it flips when the blast
        // comes from above. The torque is scaled by the body's mass, the push is not.
        const float side = currentDirection.y < 0.0f ? 1.0f : -1.0f;
        const Engine::Vector3 torque =
            Engine::Vector3::Cross(currentDirection, Engine::Vector3::up) * (k * currentForce * side * body->mass());
        ExplodeRigidbody(body, force, torque);
    }
}

// The upward unit is added after scaling, so a blast with zero direction still gives a push of (0,
// 1, 0). Direction (1, 0, 0), force 600 and multiplier 0.5 give (300, 1, 0).
Engine::Vector3 Explosion::HumanPush() const {
    return currentDirection * (currentForce * ForceMultipliers.human) + Engine::Vector3::up;
}

// Runs after OnHit, so a human whose Dead flag that hit has set is left out here.
void Explosion::ExplodeHuman(Human* human) {
    if (!human || human->Dead || human->RDExpInvul()) return;
    human->RToRagdoll_Explosion(true, HumanPush(), false);
}

void Explosion::ExplodeNPC(HumanoidStatusNPC* npc) {
    if (!npc || npc->Dead || !npc->Ragdollable) return;
    npc->ReplaceOnRagdoll(true, HumanPush());
}

// Goes through the same hit list as a direct hit, so a body with many parts in range is damaged
// once.
void Explosion::ExplodeBodyPart(Engine::Component* component) {
    if (auto* part = static_cast<BodyPartDamageReciever*>(component)) ExplodeHitEntity(part->RerouteEntity.Get());
}

// Props take no damage here; they get only a push, and so need their own test for blockers.
void Explosion::ExplodePDO(Engine::Component* component) {
    auto* prop = static_cast<PseudoDynamicObject*>(component);
    if (!prop || TargetIsBlocked(currentTargetPos)) return;
    prop->ReplaceOnDynamic(currentDirection * (currentForce * ForceMultipliers.PDO), Engine::Vector3::zero);
}

void Explosion::ExplodeRagdoll(Engine::Component* component) {
    Engine::RigidBody* body = component ? component->GetComponent<Engine::RigidBody>() : nullptr;
    ExplodeRigidbody(body, currentDirection * (ForceMultipliers.ragdoll * currentForce), Engine::Vector3::zero);
}

void Explosion::ExplodeRigidbody(Engine::Component* component, float multiplier) {
    ExplodeRigidbody(component, currentDirection * (currentForce * multiplier), Engine::Vector3::zero);
}

// Pushes on rigid bodies end here, with the blocker test repeated for ragdolls that did not come
// through ExplodeHitEntity. A null component or a body lighter than MinMassToBeExploded gets
// nothing. As an impulse, the force is divided by the mass: 600 on a mass of 60 changes the speed
// by 10.
void Explosion::ExplodeRigidbody(Engine::Component* component, const Engine::Vector3& force, const Engine::Vector3& torgue) {
    if (TargetIsBlocked(currentTargetPos)) return;
    auto* body = dynamic_cast<Engine::RigidBody*>(component);
    if (!body || body->mass() < MinMassToBeExploded) return;
    body->AddForce(force, Engine::ForceMode::Impulse);
    if (torgue.sqrMagnitude() >= 1e-10f) body->AddTorque(torgue, Engine::ForceMode::Impulse);
}

// Explosion's other Init forms reach this override through the virtual call. The object stays out
// of the pool afterwards, so its owner can call Init on it again.
void SP_VomExplosion::Init(HitEntity* initiator, float maxDamage, float explosionRange, IgnoredObjects ignoredGameObjects) {
    explosionInitiator = initiator;
    currentMaxDamage = maxDamage;
    ExplosionRange = explosionRange;
    MaxDamage = maxDamage;
    ExplosionProcess(ignoredGameObjects);
}

}  // namespace Game::Effects
