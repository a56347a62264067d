// The hero's set-up, stats, landings, ragdoll, death and resurrection, and the small services other
// subsystems ask of him.
#include "game/hero/Player.h"

#include "game/ads/analytics/AnalyticsCont.h"
#include "game/ads/offers/HelpfullAdsManager.h"
#include "game/camera/CameraManager.h"
#include "game/camera/EffectManager.h"
#include "game/camera/Fall.h"
#include "game/camera/SprintShake.h"
#include "game/camera/InputManager.h"
#include "game/city/npc/EntityManager.h"
#include "game/city/world/ObjectBreaker.h"
#include "game/city/npc/RagdollStatus.h"
#include "game/combat/powers/HeroRuvoPowerUps.h"
#include "game/combat/weapons/AmmoManager.h"
#include "game/combat/effects/Explosion.h"
#include "game/foundation/PoolManager.h"
#include "game/economy/PlayerStoreProfile.h"
#include "game/foundation/GamePlayManager.h"
#include "game/hero/AnimationController.h"
#include "game/hero/CharacterSensor.h"
#include "game/hero/DontGoThroughThings.h"
#include "game/hero/PlayerDieManager.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/RagdollWakeUper.h"
#include "game/hero/SurfaceSensor.h"
#include "game/interface/hud/MiniMap.h"
#include "game/vehicles/DrivableVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/navigation/NavMeshAgent.h"

#include <cmath>

using Game::World::ObjectBreaker;
using Game::Enemy::RagdollStatus;
using Game::Character::CharacterController::Transformer;

using Game::Ads::AnalyticsCont;
using Game::GlobalComponent::HelpfulAds::HelpfullAdsManager;
using Game::UI::MiniMap;

using Game::Character::Stats::StatsList;

namespace Game::Character::CharacterController {

using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::PlayerDieManager;
using Game::GlobalComponent::GamePlayManager;

namespace {

// May be null, so every use below tests the result before calling through it.
Game::Character::CameraManager* Cameras() { return Game::Character::CameraManager::Instance(); }

}  // namespace

// --- life cycle -------------------------------------------------------------------------------------------------

void Player::Awake() {
    Human::Awake();
    // -1 means not looked up yet. The number is static, so a later hero reuses what an earlier one
    // found, and OnCollisionEnter treats a negative number as no such layer.
    if (smallDynamicLayerNumber == -1) smallDynamicLayerNumber = Engine::LayerMask::TryNameToLayer("SmallDynamic");
}

void Player::Start() { playerInteractionsManager = PlayerInteractionsManager::Instance(); }

void Player::OnEnable() {
    Human::OnEnable();
    // Raised after the base class has finished its own enabling, so listeners meet a Human that is
    // already enabled.
    PlayerEnableEvent.Invoke();
    if (AnimationController* controller = animController.Get()) controller->SetCapsuleToVertical();
    playerOwner_ = this;
    if (Engine::GameObject* shadow = shadowObjectP.Get()) shadow->SetActive(true);
}

// Also runs when he is merely hidden or switched off, so the health test below is what tells a
// death from an ordinary disable. The disable event goes out in both cases, before the died call.
void Player::OnDisable() {
    PlayerDisableEvent.Invoke();
    if (DebugLog) Engine::Log::Debug("{}: disabled", name());
    if (Engine::GameObject* shadow = shadowObjectP.Get()) shadow->SetActive(false);
    if (Health.Current <= 0.0f) {
        Engine::Log::Info("player died !!!");
        ++AnalyticsCont::qDiedTimes;
        playerDiedCall.Invoke();
    }
}

// Order matters here: the base set-up runs first, stats.Init comes before UpdateStats, which reads
// the stat values, and the components found below are in place before Aim and the landing callback
// are set. It can run more than once on the same hero, so each step must bear repeating.
void Player::Initialization(bool setUpHealth) {
    if (Game::Character::CameraManager* cameras = Cameras()) {
        if (Engine::Camera* view = cameras->GetViewCamera()) cam = view->transform();
    }
    inputManager = Game::Character::Input::InputManager::Instance();
    Human::Initialization(setUpHealth);
    stats.Init();
    UpdateStats();
    Game::Character::Extras::EntityManager::Instance().RegisterPlayer(this);
    velocityFilter = Game::Character::Input::InputFilter(10, 1.0f);
    playerProfile = GetComponent<Game::Shop::PlayerStoreProfile>();
    dontGoThroughThings = GetComponent<Game::Character::CharacterController::DontGoThroughThings>();
    // A reference assigned beforehand wins; the object is searched only where the field is still
    // empty. The same holds for the collider, the sensor and the agent below.
    if (!rigidbody.Get()) rigidbody = GetComponent<Engine::RigidBody>();
    if (!collider.Get()) collider = GetComponent<Engine::Collider>();
    if (!CharacterSensor.Get())
        CharacterSensor = GetComponentInChildren<Game::Character::CharacterController::CharacterSensor>(true);
    if (!agent.Get()) agent = GetComponent<Engine::NavMeshAgent>();
    if (Engine::NavMeshAgent* walker = agent.Get()) {
        walker->SetEnabled(false);
    } else {
        // A missing agent is only logged and the rest of the set-up goes on, so code that uses the
        // agent has to test for null.
        Engine::Log::Error("Can't find agent");
    }
    helpfullAds_ = Engine::FindObjectOfType<HelpfullAdsManager>();
    Aim(false);
    UpdateOnFallImpact();
    state = MoveState::Default;
    if (AnimationController* controller = animController.Get()) {
        // Once, however often he is set up again (a hero switch back re-runs the set-up).
        const auto jumpCost = Engine::Bind(this, &Player::ChangeStaminaForJump);
        controller->JumpEvent.Remove(jumpCost);
        controller->JumpEvent += jumpCost;
    }
    if (Engine::ParticleSystem* splash = WaterEffect.Get()) {
        // Pausing stops new splash particles and clearing removes those already in the air, so he
        // does not start with water around him.
        splash->Pause();
        splash->Clear();
    }
}

// Copies the current stat values into the places that use them at run time: health, stamina cost
// and defences. A changed stat has no effect on those copies until this runs again.
void Player::UpdateStats() {
    // A hero without a health row keeps the health authored on him.
    const float health = stats.GetPlayerStat(StatsList::Health);
    if (health > 0.0f) Health.Setup(health, health);
    // The rate a set-up hero regenerates at; refreshed so that a bought step applies at once.
    Health.SetRegenPerSecond(stats.GetPlayerStat(StatsList::HealthRegeneration));
    StaminaPerFlySprint = stats.GetPlayerStat(StatsList::SuperFlySprintStaminaCost);
    Defence.SetValue(DamageType::Bullet, stats.GetPlayerStat(StatsList::BulletsDefence));
    Defence.SetValue(DamageType::Energy, stats.GetPlayerStat(StatsList::EnergyDefence));
    Defence.SetValue(DamageType::Explosion, stats.GetPlayerStat(StatsList::ExplosionsDefence));
    stats.UpdateStats();
    // The animation controller and the weapons are told last, once the stats object has done its
    // own update. Either may be absent.
    if (AnimationController* controller = animController.Get()) controller->UpdatePlayerStats();
    if (Game::Weapons::WeaponController* weapons = WeaponController()) weapons->UpdatePlayerStats();
}

// --- landings ---------------------------------------------------------------------------------------------------

void Player::UpdateOnFallImpact() {
    // The landing handler is picked at the moment of this call. Changing useSuperheroLandings
    // later leaves the old handler in place until this runs again. Both handlers capture this, so
    // the controller must not call them once the hero is gone.
    AnimationController* controller = animController.Get();
    if (!controller) return;
    if (controller->useSuperheroLandings) {
        controller->SetOnFallImpactCallback([this](const Engine::Vector3& v) { OnFallImpactSuperhero(v); });
    } else {
        controller->SetOnFallImpactCallback([this](const Engine::Vector3& v) { OnFallImpact(v); });
    }
}

// The ordinary landing: a hard fall hurts him and turns him into a ragdoll. Compare
// OnFallImpactSuperhero, which does neither.
void Player::OnFallImpact(const Engine::Vector3& velocity) {
    if (DebugLog) Engine::Log::Debug("OnFallImpact");
    // Only the vertical part counts, and its sign is dropped; a fast sideways slide does no fall
    // damage.
    const float fall = std::fabs(velocity.y);
    if (fall > FallVelocityTreshhold && !IsInWater) {
        Engine::RigidBody* body = MainRigidbody();
        const float mass = body ? body->mass() : 1.0f;
        const float over = fall - FallVelocityTreshhold;
        // Damage grows with the square of the speed above the threshold and in proportion to mass.
        // At 16 with a mass of 75, over is 6 and the damage is 6 * 6 * 75 / 75 = 36; at 13 it is
        // 9. Exactly 10 does no damage, because the test above is strict.
        OnHit(DamageType::Collision, nullptr, over * over * mass / 75.0f, transform()->position(), transform()->up(), 0.0f);
        if (!RDCollInvul()) ReplaceOnRagdoll(true, IsDrowning);
    }
    // In the first five seconds of a level the camera dip and the power-up interruption are left
    // out, so being set down at the start does not trigger them. The damage above has no such
    // delay.
    if (Engine::Time::timeSinceLevelLoad() > 5.0f) {
        PlayFallEffect(fall);
        if (HeroRuvoPowerUps* powers = HeroRuvoPowerUps::instance()) powers->interuptPowerup();
    }
}

// The superhero landing: no damage and no ragdoll, just the camera dip and, where enabled, an
// explosion. Nothing at all happens in the first two seconds of a level.
void Player::OnFallImpactSuperhero(const Engine::Vector3& velocity) {
    if (Engine::Time::timeSinceLevelLoad() <= 2.0f) return;
    const Engine::Vector3 weighted(velocity.x * TriggerSpeedMults.x, velocity.y * TriggerSpeedMults.y,
                                   velocity.z * TriggerSpeedMults.z);
    // With the default weights (0, 1, 0) a landing velocity of (3, -6, 4) becomes (0, -6, 0), so
    // the speed is 6 and passes the default trigger of 5. With weights of (1, 1, 1) it would be
    // about 7.8. A speed equal to the trigger counts as a landing.
    const float speed = weighted.magnitude();
    if (speed < TriggerSpeed || IsInWater) return;
    PlayFallEffect(speed);
    LandingExplosion();
}

void Player::LandingExplosion() {
    if (!UseSuperLandingExplosion || !LandingExplosionPrefab.Get()) return;
    AnimationController* controller = animController.Get();
    const SurfaceSensor* sensor = controller ? controller->SurfaceSensor() : nullptr;
    const Engine::Vector3 here = transform()->position();
    // The blast is placed on the sensed ground rather than at his own height, which may differ at
    // the moment of impact. With ground at 12 and the default offset it sits at 12.03. Without a
    // sensor his own height stands in.
    const float ground = sensor ? sensor->groundHeight : here.y;
    const Engine::Vector3 at(here.x + LandingExplosionOffset.x, ground + LandingExplosionOffset.y, here.z + LandingExplosionOffset.z);
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    auto* blast = pools ? pools->GetFromPool<Game::Effects::Explosion>(LandingExplosionPrefab.Get(), at) : nullptr;
    if (!blast) {
        Engine::Log::Error("{}: no landing explosion could be taken from the pool", name());
        return;
    }
    // He is both the source handed to Init and the one entry in the ignored list, so that his own
    // landing does not hit him.
    Engine::GameObject* const ignored[] = {gameObject()};
    blast->Init(this, ignored);
}

// --- ragdoll, collisions and speed ------------------------------------------------------------------------------

void Player::ReplaceOnRagdoll(bool canWakeUp, Engine::GameObject*& initRagdoll, bool isDrowning) {
    SprintShakeEffect(false);
    const AnimationController* controller = animController.Get();
    // The movement state survives the ragdoll only when the controller says he keeps flying
    // afterwards; without a controller it is reset.
    if (!controller || !controller->KeepFlyingAfterRagdoll()) ResetMoveState();
    Human::ReplaceOnRagdoll(canWakeUp, initRagdoll, isDrowning);
    if (HeroRuvoPowerUps* powers = HeroRuvoPowerUps::instance()) powers->interuptPowerup();
}

void Player::ResetRagdoll() {
    Engine::GameObject* ragdoll = GetCurrentRagdoll();
    // With no ragdoll there is nothing to end. The search below includes inactive children, and
    // Dead is passed as it stands, unlike in OnDieSpecific, which passes true.
    if (!ragdoll) return;
    if (auto* wakeUp = ragdoll->GetComponentInChildren<Game::Character::CharacterController::RagdollWakeUper>(true))
        wakeUp->DeInitRagdoll(Dead, false, true, false);
}

void Player::OnCollisionEnter(const Engine::Collision& collision) {
    const Engine::Collider* other = collision.collider();
    // -1 when the collision has no collider. The tests for negative layer numbers below keep this
    // -1 from matching a layer number that was not found.
    const int layer = other ? other->gameObject()->layer() : -1;
    const AnimationController* controller = animController.Get();
    const bool superLandings = controller && controller->useSuperheroLandings;
    if ((smallDynamicLayerNumber < 0 || layer != smallDynamicLayerNumber) && !IsSwiming) {
        // With superhero landings on, just the big dynamic layer reaches the base class: if that
        // number is 9, a hit on layer 9 is passed on and one on layer 0 is dropped. If the number
        // is negative, none is passed on.
        if (!superLandings || (bigDynamicLayerNumber >= 0 && layer == bigDynamicLayerNumber)) Human::OnCollisionEnter(collision);
    }
    // Outside the filters above, so props still break while he swims or when the base class is not
    // told of the hit.
    if (other) BreakIfBreakable(other->gameObject());
}

void Player::BreakIfBreakable(Engine::GameObject* object) {
    // Accepts null, and objects on other layers are left alone, so callers can pass whatever was
    // hit without checking first.
    if (!object || object->layer() != Engine::LayerMask::TryNameToLayer(BreakableLayerName)) return;
    if (ObjectBreaker* breaker = ObjectBreaker::instance()) breaker->breakNow(object);
}

void Player::OnCollisionSpecific(const Engine::Collision& collision) {
    (void)collision;
    const AnimationController* controller = animController.Get();
    // A transformer is not knocked over by collisions. Without a controller there is no state to
    // ask, and the collision counts.
    if (IsTransformer || (controller && !controller->NeedCollisionCheckInCurrentState())) return;
    if (!Dead && !RDCollInvul()) ReplaceOnRagdoll(true, false);
    if (!RDCollInvul()) {
        Game::Character::CameraManager* cameras = Cameras();
        // Comes after the ragdoll switch, because the hips to follow belong to the ragdoll. It
        // also runs when he is already dead, so the camera keeps to the body. Resurrect points the
        // camera back at him.
        if (Engine::Transform* spine = GetRagdollHips(); cameras && spine) cameras->SetCameraTarget(spine);
    }
}

void Player::VelocityCheck() {
    const AnimationController* controller = animController.Get();
    if (!controller || controller->NeedSpeedCheckInCurrentState()) Human::VelocityCheck();
}

// --- death and resurrection -------------------------------------------------------------------------------------

void Player::OnDie() {
    // Further deaths are ignored until Resurrect clears Dead, so the death manager is told once
    // per death.
    if (!Dead) OnDieAction();
}

void Player::OnDieAction() {
    Dead = true;
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    // In a vehicle the hub handles the death alone; the base death and the death manager are not
    // called from here.
    if (hub && hub->inVehicle) {
        hub->DieInCar();
    } else {
        Human::OnDie();
        if (PlayerDieManager* deaths = PlayerDieManager::Instance()) deaths->OnPlayerDie();
    }
    // Applies to both kinds of death. Resurrect pairs it with Init in the robot form.
    if (IsTransformer) {
        if (::Transformer* transformer = Transformer.Get()) transformer->DeInit();
    }
}

void Player::OnDieSpecific() {
    Engine::GameObject* ragdoll = GetCurrentRagdoll();
    if (!ragdoll) {
        // First argument false: this ragdoll may not wake up, unlike the ones made by falls and
        // collisions.
        ReplaceOnRagdoll(false, IsSwiming);
    } else if (auto* wakeUp =
                   ragdoll->GetComponentInChildren<Game::Character::CharacterController::RagdollWakeUper>(true)) {
        wakeUp->DeInitRagdoll(true, false, false, false);
    }
}

// Undoes death step by step: first the ragdoll and running routines, then object, body and
// components, then health and stamina, and last the controller, camera, map and movement state,
// which rely on him being active again.
void Player::Resurrect() {
    HitEntity::Resurrect();
    ClearCurrentRagdoll();
    StopAllRoutines();
    // Otherwise a door walk begun before he died would carry on after he is back.
    MoveToCar = false;

    Engine::GameObject* self = gameObject();
    self->SetActive(true);
    transform()->SetParent(nullptr, true);
    if (Engine::Collider* capsule = collider.Get()) capsule->SetEnabled(true);
    if (Engine::RigidBody* body = MainRigidbody()) {
        // Made dynamic before the velocity is zeroed, since a kinematic body is not driven by its
        // velocity. Zeroing drops the speed he had when he died.
        body->SetIsKinematic(false);
        body->SetVelocity(Engine::Vector3::zero);
    }
    if (Game::Character::CharacterController::CharacterSensor* sensor = CharacterSensor.Get())
        sensor->gameObject()->SetActive(true);
    SetEnabled(true);

    Dead = false;
    Health.Setup();
    stats.stamina.Setup();
    CheckReloadOnWakeUp();

    AnimationController* controller = animController.Get();
    if (controller) {
        if (Engine::Animator* animator = controller->MainAnimator()) {
            animator->SetEnabled(true);
            // Rebinding brings the animator back to its starting state, so no death pose or
            // half-finished transition remains when the controller is enabled and reset below.
            animator->Rebind();
        }
        controller->SetEnabled(true);
        controller->Reset();
    }
    if (Game::Character::CameraManager* cameras = Cameras()) {
        cameras->SetCameraTarget(transform());
        cameras->ResetCameraMode();
        if (Game::Character::Modes::CameraMode* start = cameras->ActivateModeOnStart.Get()) start->SetCameraConfigMode("Default");
        if (Game::Character::Modes::CameraMode* current = cameras->GetCurrentCameraMode()) current->Reset();
    }
    if (MiniMap* map = MiniMap::Instance()) map->Target = self;
    ResetMoveState();
    ShowFootOrFlyPanel(0);
    if (controller) {
        // The sensor and the stored collision normal still describe the place where he died, so
        // both are reset.
        if (SurfaceSensor* sensor = controller->SurfaceSensor()) sensor->Reset();
        controller->ResetCollisionNormal();
    }
    if (IsTransformer) {
        if (::Transformer* transformer = Transformer.Get()) transformer->Init(TransformerForm::Robot);
    }
}

// --- services ---------------------------------------------------------------------------------------------------

void Player::AddHealth(float amount) {
    Health.Change(amount);
    // Caps his own health: at 90 of 100, adding 20 leaves him at 100. The driver and the ragdoll
    // status below get the full amount, whatever part of it he could use himself.
    if (Health.Current > Health.Max) Health.Current = Health.Max;
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    if (hub && hub->inVehicle) {
        Game::Vehicle::DrivableVehicle* vehicle = hub->LastDrivableVehicle.Get();
        if (HitEntity* driver = vehicle ? vehicle->CurrentDriver.Get() : nullptr) driver->Health.Change(amount);
    }
    if (Engine::GameObject* ragdoll = GetCurrentRagdoll()) {
        if (auto* status = ragdoll->GetComponentInChildren<RagdollStatus>(true)) status->Health.Change(amount);
    }
}

bool Player::CheckIsPlayerWeapon(const Game::Weapons::Weapon* weapon) {
    const Game::Weapons::WeaponController* weapons = WeaponController();
    return weapons && weapons->CheckIsThisWeaponControllerWeapon(weapon);
}

void Player::AddAmmoForCurrentWeapon() {
    const Game::Weapons::WeaponController* weapons = WeaponController();
    // With no weapon controller, weapon in hand or ammunition manager the call does nothing.
    const Game::Weapons::Weapon* weapon = weapons ? weapons->CurrentWeapon() : nullptr;
    Game::Weapons::AmmoManager* ammo = Game::Weapons::AmmoManager::Instance();
    if (weapon && ammo) ammo->AddAmmo(weapon->AmmoType);
}

void Player::ShowWeapon() {
    if (Game::Weapons::WeaponController* weapons = WeaponController()) weapons->ShowWeapon();
}

void Player::LostCurrentWeapon() {
    if (GamePlayManager::ShowDebugs) Engine::Log::Info("Need implement this function in weapon controlle");
}

Game::Weapons::WeaponController* Player::WeaponController() {
    // Looked up on first use and kept. If he has none, the search is repeated on the next call and
    // null is returned, so callers test the result.
    if (!weaponController.Get()) weaponController = GetComponent<Game::Weapons::WeaponController>();
    return weaponController.Get();
}

void Player::PlayFallEffect(float impactVelocity) {
    if (auto* fall = Game::Character::CameraEffects::EffectManager::Create<Game::Character::CameraEffects::Fall>()) {
        // Set before Play, so that the effect starts with the strength of this landing. The value
        // is the plain fall speed or the weighted superhero speed, depending on the caller.
        fall->ImpactVelocity = impactVelocity;
        fall->Play();
    }
}

void Player::playerRccSitFunc(bool sit) {
    if (sit) {
        // A second sit in a row must not run: his body is already kinematic by then, so the saved
        // flag would become true and he would stay kinematic after getting out.
        if (!rccHidden_.empty()) return;
        auto hide = [this](auto* component) {
            // Parts that are already off are not recorded, so they stay off when he gets out. It
            // also keeps a part from being listed twice, as an earlier pass has switched it off.
            if (static_cast<const Engine::Component*>(component) == this || !component->enabled()) return;
            component->SetEnabled(false);
            rccHidden_.emplace_back(component);
        };
        for (Engine::Behaviour* behaviour : GetComponentsInChildren<Engine::Behaviour>()) hide(behaviour);
        for (Engine::Collider* collider : GetComponentsInChildren<Engine::Collider>()) hide(collider);
        for (Engine::Renderer* renderer : GetComponentsInChildren<Engine::Renderer>()) hide(renderer);
        if (auto* body = GetComponent<Engine::RigidBody>()) {
            rccBodyWasKinematic_ = body->isKinematic();
            body->SetIsKinematic(true);
        }
        // Only his own component is not a hidden part: it goes off last, once he is out of sight.
        SetEnabled(false);
        return;
    }
    for (const auto& ref : rccHidden_) {
        Engine::Component* component = ref.Get();
        // The list holds plain components, so each is cast to the type that can be switched on. A
        // null reference passes through harmlessly, because a cast of null gives null.
        if (auto* behaviour = dynamic_cast<Engine::Behaviour*>(component)) behaviour->SetEnabled(true);
        if (auto* collider = dynamic_cast<Engine::Collider*>(component)) collider->SetEnabled(true);
        if (auto* renderer = dynamic_cast<Engine::Renderer*>(component)) renderer->SetEnabled(true);
    }
    // Getting out without having sat leaves the body alone; the saved flag would not describe it.
    if (!rccHidden_.empty()) {
        if (auto* body = GetComponent<Engine::RigidBody>()) body->SetIsKinematic(rccBodyWasKinematic_);
    }
    // Emptied after the test above, and it has to be emptied, since a list with entries makes the
    // next sit return early.
    rccHidden_.clear();
    SetEnabled(true);
}

void Player::SprintShakeEffect(bool play) {
    using Game::Character::CameraEffects::EffectManager;
    using Game::Character::CameraEffects::SprintShake;
    // Stopping needs no new effect: only a shake that exists can be playing.
    if (!play) {
        if (EffectManager* effects = EffectManager::Instance()) {
            if (auto* shake = effects->GetComponent<SprintShake>()) shake->Stop();
        }
        return;
    }
    if (auto* shake = EffectManager::Create<SprintShake>()) {
        // Loop is set before Play, and the shake then runs until this is called with false, as
        // ReplaceOnRagdoll does.
        shake->Loop = true;
        shake->Play();
    }
}

// Pitch and roll are dropped: Euler angles of (20, 135, 5) become (0, 135, 0), so he stands
// upright and faces the same way.
void Player::ResetRotation() { transform()->SetRotation(Engine::Quaternion::Euler(0.0f, transform()->eulerAngles().y, 0.0f)); }

}  // namespace Game::Character::CharacterController
