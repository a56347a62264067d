/*
 * Turns hits, collisions and speed into alarms, damage, falls and death for a pooled NPC. A
 * collision is weighed, given an owner and passed to OnHit, which alarms the neighbours before the
 * base class deals with the damage; OnCollisionSpecific then adds the physical reaction. A slow
 * tick driven by FixedUpdate calls the same reaction when the NPC moves too fast. Death drops the
 * pickups first and then returns the body to its pool.
 */
#include "game/city/npc/BaseStatusNPC.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/EntityManager.h"
#include "game/combat/powers/Transformer.h"
#include "game/economy/PickUpManager.h"
#include "game/foundation/GamePlayManager.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/StatsManager.h"
#include "game/interface/audio/PointSoundManager.h"
#include "game/vehicles/VehicleStatus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"

#include <cmath>
#include <exception>

using Game::Character::CharacterController::Transformer;

namespace Game::Enemy {

using Game::Character::CharacterController::Faction;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::StatsManager;
using Game::Character::Stats::StatsList;
using Game::GlobalComponent::GamePlayManager;

void BaseStatusNPC::Awake() {
    HitEntity::Awake();
    // The number is shared by all NPCs, so the lookup is repeated only while it is still -1.
    // OnCollisionEnter ignores a negative number.
    if (bigDynamicLayerNumber == -1) bigDynamicLayerNumber = Engine::LayerMask::TryNameToLayer("BigDynamic");
    slowUpdateProc = Game::GlobalComponent::SlowUpdateProc([this] { SlowUpdate(); }, 1.0f);
    isTransformer = GetComponent<::Transformer>() != nullptr;
    if (!BaseNPC.Get()) BaseNPC = GetComponent<Game::Enemy::BaseNPC>();
}

void BaseStatusNPC::OnEnable() {
    // Starting from the present position keeps the jump from the pool to the spawn point from
    // being measured as speed.
    lastPosition = transform()->position();
    checkSpeedTimer = CheckSpeedTime;
}

void BaseStatusNPC::Init() { Initialization(true); }

void BaseStatusNPC::OnStatusAlarm(HitEntity* disturber) {
    if (!disturber) return;
    if (Game::Enemy::BaseNPC* npc = BaseNPC.Get()) npc->OnAlarm(disturber);
}

void BaseStatusNPC::PlayDiedSoundWhenTheHeroDidIt(const HitEntity* owner) const {
    if (!owner || owner->Faction != Faction::Player) return;
    if (auto* sounds = Game::GlobalComponent::PointSoundManager::TryInstance())
        sounds->PlaySoundAtPoint(transform()->position(), Game::GlobalComponent::TypeOfSound::maleDied);
}

void BaseStatusNPC::OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
                          const Engine::Vector3& hitVector, float defenceReduction) {
    if (damageType == DamageType::Collision) PlayDiedSoundWhenTheHeroDidIt(owner);
    if (owner) {
        // The alarm goes out before the damage is handled, while the NPC still stands where it was
        // hit, so a killing hit alerts the others as well.
        Game::Character::Extras::EntityManager::Instance().OverallAlarm(owner, this, transform()->position(), AlarmShoutRange);
    }
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void BaseStatusNPC::OnDie() {
    // Read before the base call, which may change it. A second call on a dead NPC then makes no
    // second drop and no second return to the pool.
    const bool wasDead = Dead;
    HitEntity::OnDie();
    if (wasDead) return;
    // A drop that cannot be made (a template missing) must not keep the body out of its pool.
    try {
        DropPickup();
    } catch (const std::exception& error) {
        Engine::Log::Error("{}: no death drop: {}", gameObject()->name(), error.what());
    }
    if (auto* pools = Game::GlobalComponent::PoolManager::TryInstance()) pools->ReturnToPool(gameObject(), true);
}

void BaseStatusNPC::DropPickup() {
    auto* pickups = Game::PickUps::PickUpManager::Instance();
    if (!pickups) return;
    const auto* stats = StatsManager::Instance();
    const float healthChance = stats ? stats->GetPlayerStat(StatsList::HealthPickupChance) : 0.0f;
    const float armourChance = stats ? stats->GetPlayerStat(StatsList::BodyArmorPickupChance) : 0.0f;
    // Both rolls are independent, so one death can leave a health pack and armour together.
    const float r1 = Engine::Random::value();
    const float r2 = Engine::Random::value();
    const Engine::Transform* t = transform();
    const GamePlayManager* mode = GamePlayManager::Instance();
    if (isTransformer && mode && mode->IsTransformersGame) {
        pickups->GenerateEnergyOnPoint(t->position() + t->right());
    } else {
        pickups->GenerateMoneyOnPoint(t->position() + t->right());
    }
    // The chance stat is scaled by 50: a value of 10 gives 1 - 10/50 = 0.8, so about one roll in
    // five between 0 and 1 passes. At 50 the limit is 0 and nearly each roll passes; at 0, or
    // without stats, the limit is 1 and none does.
    if (r1 > 1.0f - healthChance / 50.0f)
        pickups->GenerateHealthPackOnPoint(t->position() + t->forward(), Game::PickUps::HealthPackType::Large);
    if (r2 > 1.0f - armourChance / 50.0f) pickups->GenerateBodyArmorOnPoint(t->position() - t->forward());
}

void BaseStatusNPC::FixedUpdate() { slowUpdateProc.ProceedOnFixedUpdate(); }

void BaseStatusNPC::SlowUpdate() {
    const float elapsed = slowUpdateProc.DeltaTime();
    Engine::Vector3 moved = transform()->position() - lastPosition;
    // Height is left out, so falling straight down or riding a lift does not count as speed.
    moved.y = 0.0f;
    const float speed = elapsed > 0.0f ? moved.magnitude() / elapsed : 0.0f;
    // Updated during the grace time too, so the first real check measures one tick of movement and
    // not the whole way since enabling.
    lastPosition = transform()->position();
    if (checkSpeedTimer > 0.0f) {
        checkSpeedTimer -= elapsed;
        return;
    }
    // Moving 9 m in a 1 s tick gives 9 and triggers the reaction; exactly 8 does not. There is no
    // collision behind this call, so overrides must accept null.
    if (speed > MinVelocityToFall) OnCollisionSpecific(nullptr);
}

void BaseStatusNPC::OnCollisionEnter(const Engine::Collision& collision) {
    if (collision.contactCount() == 0) return;
    const Engine::ContactPoint& contact = collision.GetContact(0);
    const Engine::Vector3 relative = collision.relativeVelocity();
    // Only the part of the speed along the contact normal counts, so a graze along the body weighs
    // little.
    float impact = Engine::Vector3::Dot(relative, contact.normal());
    Engine::GameObject* other = collision.gameObject();
    // The factors multiply: an impact of 5 becomes 9 from a big dynamic object, still under the
    // limit of 12, and 18 when it also runs along the facing.
    if (other && bigDynamicLayerNumber >= 0 && other->layer() == bigDynamicLayerNumber) impact *= OnBigDynamicCollisionForceCounter;
    if (Engine::Vector3::Dot(transform()->forward(), relative.normalized()) > 0.2f) impact *= OnBackCollisionRelativeForceCouter;
    if (std::fabs(impact) < OnCollisionKnockingTreshold) return;
    HitEntity* owner = nullptr;
    Engine::Collider* touched = collision.collider();
    // A hit by any part of a vehicle is put down to its driver, so the alarm names a character and
    // not the car. With no driver the owner stays null and nobody is alarmed.
    if (auto* vehicle = Game::Vehicle::VehicleStatus::OfPart(touched ? touched->gameObject() : other)) {
        owner = vehicle->GetVehicleDriver();
    } else if (other) {
        owner = other->GetComponent<HitEntity>();
    }
    OnHit(DamageType::Collision, owner, impact, contact.point(), contact.normal().normalized(), 0.0f);
    OnCollisionSpecific(&collision);
}

}  // namespace Game::Enemy
