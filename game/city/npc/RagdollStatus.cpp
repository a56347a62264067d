/*
 * Holds the health of a body while it is a ragdoll and connects its bones to the character it
 * belongs to. Init puts a damage receiver on each of the chosen bones, and their hits come back
 * here through OnHit, which also informs the wake-up component. CheckWakeUpAbility starts a
 * routine that watches the bones' speeds until the body rests. Death and drowning are passed on to
 * the owning entity and the wake-up component. DeInit undoes Init and leaves the lists empty for
 * another use.
 */
#include "game/city/npc/RagdollStatus.h"

#include "game/city/npc/EntityManager.h"
#include "game/city/npc/RagdollDamageReciever.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/CharacterWaterSensor.h"
#include "game/hero/RagdollWakeUper.h"
#include "game/hero/Player.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"

#include <algorithm>

namespace Game::Enemy {

using Game::Enemy::RagdollDamageReciever;

using Game::Character::CharacterController::CharacterWaterSensor;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::RagdollWakeUper;
using Game::Character::CharacterController::WaterSensor;
using Game::Character::Extras::EntityManager;

// Bone names of a second skeleton naming scheme; Init accepts a bone found in either list.
const std::vector<std::string>& RagdollStatus::SourcedBonesNamesOld() {
    static const std::vector<std::string> names = {"hips", "head", "chest", "upper_arm.L", "upper_arm.R", "shin.L", "shin.R"};
    return names;
}

const std::vector<std::string>& RagdollStatus::SourcedBonesNames() {
    static const std::vector<std::string> names = {"mixamorig:Hips", "mixamorig:Head", "mixamorig:Spine2",
                                                   "mixamorig:LeftArm", "mixamorig:RightArm", "mixamorig:LeftLeg",
                                                   "mixamorig:RightLeg"};
    return names;
}

// The entity behind the ragdoll is known through the wake-up component alone, so this is null
// before Init has found one.
HitEntity* RagdollStatus::Owner() const {
    const RagdollWakeUper* wakeUp = wakeUper.Get();
    return wakeUp ? wakeUp->mainHitEntity.Get() : nullptr;
}

// Prepares the ragdoll with the health, defence and faction it is given. It appends to
// damageRecievers, so a reused ragdoll has to go through DeInit first.
void RagdollStatus::Init(float maxHealth, float currentHealth, const Game::Character::CharacterController::Defence& defence,
                         Engine::GameObject* root, Game::Character::CharacterController::Faction faction) {
    mainRootObject = root;
    EntityManager::Instance().RegisterLivingRagdoll(this);
    wakeUper = GetComponent<RagdollWakeUper>();
    // The component on this object is preferred; otherwise the root's children are searched,
    // inactive ones included.
    if (!wakeUper.Get() && root) wakeUper = root->GetComponentInChildren<RagdollWakeUper>(true);
    Health.Setup(currentHealth, maxHealth);
    Defence = defence;
    Faction = faction;
    Dead = false;
    // Set anew on each Init, so a threshold chosen earlier does not carry over.
    canNotWakeUpSpeed = CanNotWakeUpSpeedNpc;
    // A list that is already filled is kept; otherwise every body under the root is taken,
    // inactive ones included.
    if (rigidbodies.empty() && root) {
        for (Engine::RigidBody* body : root->GetComponentsInChildren<Engine::RigidBody>(true)) rigidbodies.emplace_back(body);
    }
    if (CharacterWaterSensor* water = WaterSensor.Get()) water->Init(this);

    const auto sourced = [](const std::string& name) {
        const auto& now = SourcedBonesNames();
        const auto& old = SourcedBonesNamesOld();
        return std::find(now.begin(), now.end(), name) != now.end() || std::find(old.begin(), old.end(), name) != old.end();
    };
    for (const auto& ref : rigidbodies) {
        Engine::RigidBody* body = ref.Get();
        // A body with another name gets no receiver: it is still pushed by ApplyForce, but its
        // speed does not count in AnyBoneMoving.
        if (!body || !sourced(body->gameObject()->name())) continue;
        Engine::GameObject* bone = body->gameObject();
        auto* reciever = bone->GetComponent<RagdollDamageReciever>();
        // An existing receiver is reused, so a bone does not end up reporting the same hit twice.
        if (!reciever) reciever = bone->AddComponent<RagdollDamageReciever>();
        damageRecievers.emplace_back(reciever);
        reciever->RdStatus = this;
        reciever->Faction = faction;
        reciever->NpcShootVectorOffset = Engine::Vector3();
        reciever->rootParent = root ? root->transform() : nullptr;
        reciever->DamageMultiplier = bone->name() == HeadName ? HeadDamageMultiplier : DefaultDamageMultiplier;
        // The chest alone carries a pooled sensor, and only when a template for it is set.
        if (bone->name() == ChestName && BoneSource.Get()) {
            auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
            Engine::GameObject* sensor = pools ? pools->GetFromPoolX(BoneSource.Get()) : nullptr;
            if (!sensor) break;
            sensor->transform()->SetParent(bone->transform(), false);
            // A pooled object may still have its last placement; zeroing it puts the sensor
            // exactly on the bone, which it then follows as a child.
            sensor->transform()->SetLocalPositionAndRotation(Engine::Vector3(), Engine::Quaternion::identity);
            // Remembered on the receiver so that DeInit can return it to the pool.
            reciever->RecieverSensor = sensor;
        }
    }
}

void RagdollStatus::CheckWakeUpAbility() {
    // An inactive object cannot run the routine.
    if (!gameObject()->activeInHierarchy()) return;
    // One look-out at a time: a body put down again starts its rest from the beginning.
    StopRoutine(check_);
    check_ = StartRoutine(WakeUpCheck());
}

// Waits out a first delay so the fall can begin, then samples the bones once per period. The first
// sample with all bones slow enough sets the wake-up status and ends the routine; until then each
// sample calls TryWakeup.
Engine::Routine RagdollStatus::WakeUpCheck() {
    co_await Engine::WaitSeconds(BeginCheckWakeUpAbilityTime);
    while (true) {
        // Fetched anew on each round, because the component may be gone after a wait.
        RagdollWakeUper* wakeUp = wakeUper.Get();
        if (!AnyBoneMoving()) {
            if (wakeUp) wakeUp->SetRagdollWakeUpStatus(true);
            co_return;
        }
        if (wakeUp) wakeUp->TryWakeup();
        co_await Engine::WaitSeconds(CheckWakeUpAbilityPeriod);
    }
}

// One bone above the threshold is enough to count as moving. Receivers that no longer exist are
// skipped, and with no receivers at all the body counts as at rest.
bool RagdollStatus::AnyBoneMoving() const {
    return std::any_of(damageRecievers.begin(), damageRecievers.end(), [this](const auto& ref) {
        const RagdollDamageReciever* reciever = ref.Get();
        return reciever && reciever->Magnitude() > canNotWakeUpSpeed;
    });
}

void RagdollStatus::DeInit() {
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    for (const auto& ref : damageRecievers) {
        RagdollDamageReciever* reciever = ref.Get();
        if (!reciever) continue;
        // The sensor has to go back before its receiver is destroyed, since it is a child of the
        // bone and the receiver holds the reference to it.
        if (Engine::GameObject* sensor = reciever->RecieverSensor.Get(); sensor && pools) pools->ReturnToPool(sensor);
        // Deferred: the receiver may be the one whose hit ended the ragdoll.
        Engine::Destroy(reciever);
    }
    damageRecievers.clear();
    // Emptying this list makes the next Init collect the bodies again.
    rigidbodies.clear();
    EntityManager::Instance().UnregisterRagdoll(this);
}

// Moves the whole ragdoll, with the struck body getting the force times
// ToSpecificBodyForceCounter. A null hitBody pushes all parts equally.
void RagdollStatus::ApplyForce(Engine::RigidBody* hitBody, const Engine::Vector3& force) {
    for (const auto& ref : rigidbodies) {
        Engine::RigidBody* body = ref.Get();
        if (!body || body->isKinematic()) continue;
        // VelocityChange ignores mass, so light and heavy parts gain the same speed and the body
        // is not torn apart by the push.
        body->AddForce(body == hitBody ? force * ToSpecificBodyForceCounter : force, Engine::ForceMode::VelocityChange);
    }
}

void RagdollStatus::OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
                          const Engine::Vector3& hitVector, float defenceReduction) {
    // Copied before the damage is handled, so the owner already has the flag if this hit kills.
    if (HitEntity* body = Owner()) body->KilledByAbillity = KilledByAbillity;
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // The wake-up component is told the damage as it came in, before any reduction by defence.
    if (RagdollWakeUper* wakeUp = wakeUper.Get()) wakeUp->OnHealthChange(damage);
}

void RagdollStatus::OnDie() {
    Dead = true;
    HitEntity* body = Owner();
    if (body) {
        body->KilledByAbillity = KilledByAbillity;
        // The owner dies by the hand of whoever struck the ragdoll last.
        body->Die(LastHitOwner.Get());
    }
    // The hero's death hands his ragdoll on through the death manager.
    if (dynamic_cast<Player*>(body)) return;
    // Also reached when there is no owner, since the cast of a null pointer gives null.
    if (RagdollWakeUper* wakeUp = wakeUper.Get()) wakeUp->DeInitRagdoll(true, true, false, 0);
}

// The wake-up component hears of the water even for a body that is already dead; the death and the
// stop below happen once.
void RagdollStatus::Drowning(float waterHeight, float drowningDamageCounter) {
    (void)drowningDamageCounter;
    if (RagdollWakeUper* wakeUp = wakeUper.Get()) wakeUp->Drowning(waterHeight);
    if (Dead) return;
    OnDie();
    if (Engine::GameObject* root = mainRootObject.Get()) {
        // The bodies are gathered from the root again because the death above may have led to
        // DeInit, which empties rigidbodies.
        for (Engine::RigidBody* body : root->GetComponentsInChildren<Engine::RigidBody>(true)) {
            if (body->isKinematic()) continue;
            // Stops the fall, so the body does not carry its speed on into the water.
            body->SetVelocity(Engine::Vector3());
            body->SetAngularVelocity(Engine::Vector3());
        }
    }
}

}  // namespace Game::Enemy
