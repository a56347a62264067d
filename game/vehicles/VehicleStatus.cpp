/*
 * Carries a vehicle's health from the first hit to the wreck. OnHit applies damage and picks the
 * smoke for the share that is left; the critical state ignites the car, and CarBurned keeps
 * sending further hits through the same OnHit until its routine is stopped. OnDie and OnDieAction
 * kill the driver, put a wreck and a blast in place and finish in DeInitOnExplosion, which gives
 * the root back to its pool. A hook on that return calls Revive for the next use. VehicleStatusRcc
 * swaps in its own root and driver look-ups and destroys its root instead.
 */
#include "game/vehicles/VehicleStatus.h"

#include "game/ads/offers/HelpfullAdsManager.h"
#include "game/camera/IgnoreCollision.h"
#include "game/city/npc/EntityManager.h"
#include "game/city/npc/FactionsManager.h"
#include "game/combat/effects/BaseHitEffect.h"
#include "game/combat/effects/Explosion.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"
#include "game/vehicles/DestroyedCar.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/controllers/VehicleController.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"

#include <cmath>

using Game::Enemy::DriverStatus;
using Game::GlobalComponent::HelpfulAds::HelpfullAdsManager;
using Game::GlobalComponent::HelpfulAds::HelpfullAdsType;

using Game::Character::IgnoreCollision;
using Game::Character::CharacterController::HitEffectType;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Game::Vehicle {

using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::FactionsManager;
using Game::GlobalComponent::PoolManager;

namespace {

Game::Character::CharacterController::Player* CurrentHero() {
    auto* players = Game::Character::CharacterController::PlayerManager::Instance();
    return players ? players->Player.Get() : nullptr;
}

}  // namespace

VehicleStatus::VehicleStatus() { HitEffect = HitEffectType::Sparks; }

float VehicleStatus::HealthProcent() const {
    // Guards the division; written as a negation so that a NaN maximum also yields 0.
    if (!(Health.Max > 0.0f)) return 0.0f;
    // Rounded to tenths, so smoke changes in steps: 37 of 100 gives 3.7, then 4, so 0.4; 25 of 100
    // gives 2.5, a tie, so 0.2; 4 of 100 already counts as 0.
    const double share = static_cast<double>(Health.Current) / static_cast<double>(Health.Max);
    // nearbyint rounds ties to the even digit in the default rounding mode.
    return static_cast<float>(std::nearbyint(share * 10.0) / 10.0);
}

// Looks below the part first, then above it, with inactive objects included, so both a vehicle's
// root and a piece of it lead to the same health.
VehicleStatus* VehicleStatus::OfPart(Engine::GameObject* part) {
    if (!part) return nullptr;
    if (auto* status = part->GetComponentInChildren<VehicleStatus>(true)) return status;
    if (auto* status = part->GetComponentInParent<VehicleStatus>(true)) return status;
    // A wheel or a door beside the health part: through the vehicle it belongs to.
    DrivableVehicle* vehicle = part->GetComponentInParent<DrivableVehicle>(true);
    return vehicle ? vehicle->GetVehicleStatus() : nullptr;
}

HitEntity* VehicleStatus::GetVehicleDriver() const {
    DrivableVehicle* vehicle = rootDrivableVehicle.Get();
    // The fallback result is not stored, since the method is const; the search is repeated while
    // the root vehicle is unset.
    if (!vehicle) vehicle = GetComponentInParent<DrivableVehicle>(true);
    return vehicle ? vehicle->CurrentDriver.Get() : nullptr;
}

// False keeps the health as it stands; only Dead, the collider and the base class's own set-up are
// dealt with.
void VehicleStatus::Start() { Initialization(false); }

void VehicleStatus::Initialization(bool setUpHealth) {
    HitEntity::Initialization(setUpHealth);
    if (setUpHealth) {
        Health.Current = Health.Max;
        UpdateSmokeState();
    }
    Dead = false;
    if (!MainCollider.Get()) MainCollider = GetComponent<Engine::Collider>();
}

void VehicleStatus::OnEnable() {
    // Has to come first: RegisterRevival hooks onto the root object found here and gives up
    // without one.
    FindRoot();
    RegisterRevival();
}

void VehicleStatus::FindRoot() {
    if (rootObject.Get()) return;
    rootDrivableVehicle = GetComponentInParent<DrivableVehicle>(true);
    if (DrivableVehicle* vehicle = rootDrivableVehicle.Get()) rootObject = vehicle->gameObject();
}

void VehicleStatus::RegisterRevival() {
    PoolManager* pools = PoolManager::TryInstance();
    Engine::GameObject* root = rootObject.Get();
    if (!pools || !root) return;
    // The hook holds a Ref, not a bare pointer, so it can tell if this component was destroyed
    // before the root goes back.
    pools->AddBeforeReturnEvent(root, [self = Engine::Ref<VehicleStatus>(this)](Engine::GameObject*) {
        if (VehicleStatus* status = self.Get()) status->Revive();
    });
}

void VehicleStatus::Revive() {
    // A pooled robot car shares no robot's health any more.
    healthOwner = nullptr;
    // StartBurning refuses while this is set, so a reused vehicle could not catch fire again.
    burned = false;
    Dead = false;
    Health.Current = Health.Max;
    Game::Character::Extras::EntityManager::Instance().Register(this);
    // After the health is refilled, because the smoke is chosen from the current share.
    UpdateSmokeState();
}

bool VehicleStatus::IsHeroCurrentVehicle() const {
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    // The last vehicle alone does not say that the hero is still inside, hence inVehicle. The test
    // for a root vehicle keeps two nulls from counting as a match.
    return hub && hub->inVehicle && rootDrivableVehicle.Get() && hub->LastDrivableVehicle.Get() == rootDrivableVehicle.Get();
}

// With a robot, the car takes over its current and maximum health, and OnHit keeps the two in
// step. Null ends the sharing and fills the car up.
void VehicleStatus::ShareHealth(HitEntity* robot) {
    healthOwner = robot;
    if (robot) {
        Health.Setup(robot->Health.Current, robot->Health.Max);
        return;
    }
    Health.Setup(Health.Max, Health.Max);
}

void VehicleStatus::OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
                          const Engine::Vector3& hitVector, float defenceReduction) {
    // Read before the damage is applied, because a fatal hit can end in GetOut and change the
    // answer.
    const bool heroVehicle = IsHeroCurrentVehicle();
    HitEntity* robot = healthOwner.Get();
    // Copied in before the hit and back after it, so both draw on one reserve: a robot at 60 that
    // loses 20 through the car leaves both at 40.
    if (robot) Health.Current = robot->Health.Current;
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    if (robot) robot->Health.Current = Health.Current;
    if (!heroVehicle) {
        UpdateSmokeState();
        if (currentSmokeState == SmokeState::Critical) IgniteCar();
        // Burn damage has a null owner, fails this cast and so never costs the hero any standing.
        if (dynamic_cast<Game::Character::CharacterController::Player*>(owner)) WorsenRelations();
        return;
    }
    Game::Character::CharacterController::Player* hero = CurrentHero();
    // A hero in transformer form takes the damage, but his vehicle neither changes its smoke nor
    // ignites here.
    if (hero && hero->IsTransformer) return;
    UpdateSmokeState();
    if (currentSmokeState == SmokeState::Critical) IgniteCar();
}

void VehicleStatus::SpecifficEffect(const Engine::Vector3& hitPos) {
    if (auto* sparks = Game::Character::Extras::SparksHitEffect::Instance()) sparks->Emit(hitPos);
}

void VehicleStatus::WorsenRelations() {
    HitEntity* driver = GetVehicleDriver();
    // An empty vehicle angers nobody: the attack is counted against the driver, not the car.
    if (!driver || !FactionsManager::HasInstance()) return;
    FactionsManager::Instance().PlayerAttackHuman(driver);
}

SmokeState VehicleStatus::CalculateSmokeState(float currentHpProcent) const {
    // The first match wins, so the rates must run from the highest share down. With shares of 0.5
    // and 0.2, for example, 0.6 takes the first and 0.4 the second, while exactly 0.2 matches
    // neither and keeps the current state.
    for (const SmokeRate& rate : SmokeRates)
        if (rate.share < currentHpProcent) return rate.state;
    return currentSmokeState;
}

Engine::GameObject* VehicleStatus::GetCurrentSmoke(SmokeState newSmokeState) const {
    for (const Smoke& smoke : CarSmokes)
        if (smoke.SmokeState == newSmokeState) return smoke.SmokeParticle.Get();
    return nullptr;
}

void VehicleStatus::UpdateSmokeState() {
    Engine::GameObject* point = SmokePoint.Get();
    if (!point) return;
    const SmokeState state = CalculateSmokeState(HealthProcent());
    // Leaves the running smoke alone; otherwise it would restart on every hit.
    if (state == currentSmokeState) return;
    // Set even if no smoke can be drawn below, since OnHit reads it to decide on ignition.
    currentSmokeState = state;
    PoolManager* pools = PoolManager::TryInstance();
    if (Engine::GameObject* smoke = currentSmoke.Get()) {
        if (pools) pools->ReturnToPool(smoke);
        currentSmoke = nullptr;
        for (const auto& system : currentSmokeParticleSystems)
            if (Engine::ParticleSystem* particles = system.Get()) particles->Stop();
    }
    currentSmokeParticleSystems.clear();
    Engine::GameObject* prefab = GetCurrentSmoke(state);
    // A state with no smoke listed ends here, with the old smoke already returned.
    if (!prefab || !pools) return;
    Engine::GameObject* smoke = pools->GetFromPool(prefab);
    if (!smoke) return;
    currentSmoke = smoke;
    smoke->transform()->SetParent(point->transform(), false);
    smoke->transform()->SetLocalPositionAndRotation(Engine::Vector3::zero, Engine::Quaternion::identity);
    for (Engine::ParticleSystem* particles : smoke->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        // Remembered so that the next change of state can stop them.
        currentSmokeParticleSystems.push_back(particles);
        particles->Play();
    }
}

void VehicleStatus::SwitchEngine(bool on) {
    Engine::GameObject* root = rootObject.Get();
    auto* controller = root ? root->GetComponentInChildren<VehicleController>(true) : nullptr;
    if (!controller) return;
    if (on) {
        controller->EnableEngine();
    } else {
        controller->DisableEngine();
    }
}

void VehicleStatus::IgniteCar() { StartBurning(true); }

void VehicleStatus::StartBurning(bool engineOff) {
    // Each critical hit comes here, including those CarBurned itself deals, so burned keeps a
    // second routine from starting. An inactive object is turned away before the flag is set and
    // can still ignite later.
    if (!gameObject()->activeInHierarchy() || burned) return;
    burned = true;
    if (engineOff) SwitchEngine(false);
    StartRoutine(CarBurned());
}

Engine::Routine VehicleStatus::CarBurned() {
    while (true) {
        // Hits first and waits afterwards, so the first burn damage falls at ignition. With no
        // owner, nobody is credited for it.
        OnHit(DamageType::Instant, nullptr, BurnDamage, transform()->position(), transform()->up(), 0.0f);
        co_await Engine::WaitSeconds(BurnPeriod);
    }
}

// The smoke is matched to the new health whether or not the car burns. On a burning car any amount
// puts the fire out and restarts the engine, but if the state is still critical, the next hit can
// ignite it again.
void VehicleStatus::Repair(float amount) {
    Health.Change(amount);
    UpdateSmokeState();
    if (!burned) return;
    SwitchEngine(true);
    StopAllRoutines();
    burned = false;
}

void VehicleStatus::OnDie() {
    Game::Character::CharacterController::Player* hero = CurrentHero();
    HelpfullAdsManager* help = HelpfullAdsManager::TryInstance();
    if (IsHeroCurrentVehicle() && help && hero && hero->IsTransformer) {
        // For a hero in transformer form, death waits for the answer: true cancels it, false
        // carries on in OnDieAction. The Ref covers a vehicle that disappears in the meantime.
        help->OfferAssistance(HelpfullAdsType::Heal, [self = Engine::Ref<VehicleStatus>(this)](bool given) {
            if (VehicleStatus* status = self.Get()) status->OnDieAction(given);
        });
        return;
    }
    OnDieAction(false);
}

void VehicleStatus::OnDieAction(bool notDie) {
    if (notDie) return;
    DrivableVehicle* vehicle = rootDrivableVehicle.Get();
    if (HitEntity* driver = vehicle ? vehicle->CurrentDriver.Get() : nullptr) {
        // Passed on before Die, so that the driver's death is laid to whoever destroyed the car.
        // The crime below needs both a driver and the hero as last attacker.
        driver->LastHitOwner = LastHitOwner;
        if (dynamic_cast<Game::Character::CharacterController::Player*>(LastHitOwner.Get()) &&
            FactionsManager::HasInstance())
            FactionsManager::Instance().CommitedACrime("crime_explodeVehicleWDriver");
        driver->Die(LastHitOwner.Get());
    }
    HitEntity::OnDie();
    PoolManager* pools = PoolManager::TryInstance();
    Engine::GameObject* root = rootObject.Get();
    // Without both templates, the pool and the root, death stops at the base class's part: no
    // wreck, no blast and no DeInitOnExplosion.
    if (!DestroyReplace.Get() || !Explosion.Get() || !pools || !root) return;

    const Engine::Transform* rootTransform = root->transform();
    Engine::GameObject* wreck = pools->GetFromPool(DestroyReplace.Get(), rootTransform->position() + DestroyOffset,
                                                   rootTransform->rotation());
    if (wreck) {
        if (auto* body = wreck->GetComponent<Engine::RigidBody>()) {
            // An upward kick, a push along the last hit that grows with its damage, and a random
            // spin of up to DeadVelocity either way on each axis.
            body->AddForce(Engine::Vector3::up * DeadVelocity);
            body->AddForce(LastHitVector * LastDamage);
            body->AddTorque(Engine::Random::Range(-DeadVelocity, DeadVelocity), Engine::Random::Range(-DeadVelocity, DeadVelocity),
                            Engine::Random::Range(-DeadVelocity, DeadVelocity));
        }
        destroyedObject = wreck;
        // Both branches work with the same delay; a DestroyedCar is handed its own timing, any
        // other wreck is timed by the pool.
        if (auto* destroyed = wreck->GetComponent<DestroyedCar>()) {
            destroyed->Init();
            destroyed->DeInitWithDelay(ReplacementDestroyTime);
        } else {
            pools->ReturnToPoolWithDelay(wreck, ReplacementDestroyTime);
        }
    }
    if (Engine::GameObject* blast = pools->GetFromPool(Explosion.Get(), rootTransform->position())) {
        if (auto* explosion = blast->GetComponent<Game::Effects::Explosion>()) {
            // Keeps the blast off the new wreck and off this already dead vehicle. The wreck entry
            // is null when none could be drawn.
            const std::vector<Engine::GameObject*> ignored{wreck, gameObject()};
            explosion->Init(LastHitOwner.Get(), ignored);
        }
    }
    // Comes last because it gives up the root, whose transform places the wreck and the blast
    // above.
    DeInitOnExplosion();
}

void VehicleStatus::DeInitOnExplosion() {
    Engine::GameObject* root = rootObject.Get();
    if (!root) return;
    if (DrivableVehicle* vehicle = rootDrivableVehicle.Get()) {
        vehicle->GetOut();
        vehicle->DeInit();
    }
    PoolManager* pools = PoolManager::TryInstance();
    if (pools) {
        // The model and the smoke belong to pools of their own, so they leave before the root;
        // otherwise they would go back as its children.
        if (auto* parts = root->GetComponentInChildren<CarSpecific>(true)) pools->ReturnToPool(parts->gameObject());
        if (Engine::GameObject* smoke = currentSmoke.Get()) pools->ReturnToPool(smoke);
    }
    currentSmoke = nullptr;
    // The hero must be off the root before it is pooled, or he would go with it. Only an active
    // hero is looked for here.
    ThrowOutHero(root, false);
    if (pools) pools->ReturnToPool(root);
}

void VehicleStatus::ThrowOutHero(Engine::GameObject* root, bool includeInactive) {
    Game::Character::CharacterController::Player* hero =
        root->GetComponentInChildren<Game::Character::CharacterController::Player>(includeInactive);
    if (!hero) return;
    const Engine::Vector3 left = -root->transform()->right();
    // True keeps his world position, so the next line moves him one unit to the left of where he
    // sat.
    hero->transform()->SetParent(nullptr, true);
    hero->transform()->SetPosition(hero->transform()->position() + left);
    if (PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance()) hub->ResetGetInOutButtons();
    hero->Die();
    if (!hero->IsTransformer) {
        // Asked for after Die, and pushed the same way, to the left of the vehicle.
        if (Engine::GameObject* ragdoll = hero->GetCurrentRagdoll()) {
            for (Engine::RigidBody* body : ragdoll->GetComponentsInChildren<Engine::RigidBody>(true))
                body->AddForce(left * CorpseVelocityPower);
        }
    }
}

void VehicleStatus::SetCameraIgnoreCollision() {
    auto mark = [this](Engine::GameObject* object) {
        if (object) ignoreCollisionsInstance.push_back(object->AddComponent<IgnoreCollision>());
    };
    mark(gameObject());
    for (const auto& collider : AdditionalColliders)
        if (Engine::Collider* c = collider.Get()) mark(c->gameObject());
    // The markers are meant for one use of the vehicle, so they come off when its root returns to
    // the pool.
    if (PoolManager* pools = PoolManager::TryInstance(); pools && rootObject.Get()) {
        pools->AddBeforeReturnEvent(rootObject.Get(), [self = Engine::Ref<VehicleStatus>(this)](Engine::GameObject*) {
            if (VehicleStatus* status = self.Get()) status->RemoveCameraIgnoreCollision();
        });
    }
}

void VehicleStatus::RemoveCameraIgnoreCollision() {
    // The markers are components added at run time; left in place, they would pile up on a reused
    // vehicle.
    for (const auto& marker : ignoreCollisionsInstance)
        if (IgnoreCollision* m = marker.Get()) Engine::Destroy(m);
    ignoreCollisionsInstance.clear();
}

HitEntity* VehicleStatusRcc::GetVehicleDriver() const {
    if (!driverStatus.Get()) {
        Engine::GameObject* root = rootObject.Get();
        // The cast lets a const getter store what it finds. While no driver has been found, each
        // call searches again.
        auto* self = const_cast<VehicleStatusRcc*>(this);
        if (root) self->driverStatus = root->GetComponentInChildren<::DriverStatus>(true);
    }
    return driverStatus.Get();
}

// Leaves rootDrivableVehicle alone; while that is null, IsHeroCurrentVehicle is false and hits
// take the branch for vehicles the hero is not driving.
void VehicleStatusRcc::FindRoot() {
    if (rootObject.Get()) return;
    // The package car's controller sits on the car's root body.
    if (auto* body = GetComponentInParent<Engine::RigidBody>(true)) rootObject = body->gameObject();
}

// Burns without the SwitchEngine call that the base class makes.
void VehicleStatusRcc::IgniteCar() { StartBurning(false); }

void VehicleStatusRcc::WorsenRelations() {
    Engine::Log::Error("Vehicle is snached>>>>>>");
    VehicleStatus::WorsenRelations();
}

void VehicleStatusRcc::DeInitOnExplosion() {
    Engine::GameObject* root = rootObject.Get();
    if (!root) return;
    // The smoke belongs to the pool and hangs under this vehicle, so it must leave before Destroy
    // takes the root and its children.
    if (PoolManager* pools = PoolManager::TryInstance(); pools && currentSmoke.Get()) pools->ReturnToPool(currentSmoke.Get());
    currentSmoke = nullptr;
    // True also finds an inactive hero, who would otherwise be destroyed with the root.
    ThrowOutHero(root, true);
    Engine::Destroy(root);
}

void VehicleStatusRcc::OnEnable() {
    FindRoot();
    Health.Setup();
    RegisterRevival();
}

}  // namespace Game::Vehicle
