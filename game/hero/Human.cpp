/*
 * Drives a human body through its life: set up, fighting, footsteps, water, bumps, death and the
 * swap to a ragdoll. Attacks are passed to the weapon controller, while damage from drowning and
 * collisions goes through OnHit. Hard bumps, too much speed and death all lead to
 * ReplaceOnRagdoll, which poses a ragdoll like the body and puts the body to sleep. currentRagdoll
 * and specificRagdoll_ then record which ragdoll is in use and how it is given back, so they must
 * be set and cleared together.
 */
#include "game/hero/Human.h"

#include "game/camera/CameraManager.h"
#include "game/city/npc/EntityManager.h"
#include "game/city/npc/RagdollDrowning.h"
#include "game/economy/PickUpManager.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerDieManager.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"
#include "game/hero/RagdollWakeUper.h"
#include "game/hero/SurfaceSensor.h"
#include "game/vehicles/VehicleStatus.h"

#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

using Game::Character::CharacterController::Transformer;

using Game::Enemy::RagdollDrowning;

namespace Game::Character::CharacterController {

using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::PlayerDieManager;
using Game::Character::CharacterController::PlayerManager;
using Game::Character::Extras::EntityManager;
using Game::GlobalComponent::PoolManager;
using Game::Weapons::MeleeWeapon;
using Game::Weapons::RangedWeapon;
using Game::Weapons::Weapon;
using Game::Weapons::WeaponArchetype;
using Game::Weapons::WeaponController;

namespace {
constexpr const char* kHipsName = "mixamorig:Hips";
constexpr const char* kSpinePath = "mixamorig:Hips/mixamorig:Spine";

// Counts holders so that several effects can overlap: after two holds and one release the count is
// 1 and the flag stays true. A release at zero is ignored, so the count never goes negative.
void AddHolder(bool hold, int& count, bool& flag) {
    if (hold) {
        ++count;
    } else if (count > 0) {
        --count;
    }
    flag = count > 0;
}
}  // namespace

// While held, neither a collision nor the speed check turns the body into a ragdoll; collision
// damage still applies.
void Human::SetRDCollInvul(bool hold) { AddHolder(hold, rdCollInvulCount, rdCollInvul); }

void Human::SetRDExpInvul(bool hold) { AddHolder(hold, rdExpInvulCount, rdExpInvul); }

bool Human::IsTheHeroBody() const { return dynamic_cast<const Player*>(this) != nullptr; }

Engine::RigidBody* Human::MainRigidbody() {
    // Looked up on first use and kept; a lookup that finds nothing is tried again on the next
    // call.
    if (!mainRigidbody.Get()) mainRigidbody = GetComponent<Engine::RigidBody>();
    return mainRigidbody.Get();
}

// Prefers the animation controller's surface sensor and falls back to a water sensor among the
// children. The result can be null, so callers check it.
WaterSensor* Human::BodySensor() const {
    if (AnimationController* controller = animController.Get()) {
        if (SurfaceSensor* sensor = controller->SurfaceSensor()) return sensor;
    }
    return GetComponentInChildren<WaterSensor>(true);
}

// --- life cycle -------------------------------------------------------------------------------------------------

void Human::Awake() {
    // The speed check runs about once a second and measures the average over that time, so a short
    // jerk counts for little.
    slowUpdateProc = Game::GlobalComponent::SlowUpdateProc([this] { VelocityCheck(); }, 1.0f);
    lastPosition = transform()->position();
    // The value -1 marks a layer index that has not been resolved yet.
    if (chatacterLayerNumber == -1) chatacterLayerNumber = Engine::LayerMask::TryNameToLayer("Character");
    if (bigDynamicLayerNumber == -1) bigDynamicLayerNumber = Engine::LayerMask::TryNameToLayer("BigDynamic");
    if (Engine::GameObject* wakeUp = RagdollWakeUper.Get()) {
        if (auto* pools = PoolManager::TryInstance()) pools->InitPoolingPrefab(wakeUp, 2);
    }
}

void Human::OnEnable() {
    // Distance covered while the object was disabled must not look like speed, so measuring starts
    // from here. The timer adds a grace period on top.
    lastPosition = transform()->position();
    checkSpeedTimer = CheckSpeedTime;
    if (!animController.Get()) animController = GetComponent<AnimationController>();
}

void Human::FixedUpdate() {
    slowUpdateProc.ProceedOnFixedUpdate(Engine::Time::fixedDeltaTime());
    // Without a sensor the flag keeps its last value.
    if (WaterSensor* sensor = BodySensor()) IsInWater = sensor->InWater();
    // Zero means that no removal is pending.
    if (DestroyRagdollTime > 0.0f && Engine::Time::time() >= DestroyRagdollTime) {
        ClearCurrentRagdoll();
        // ClearCurrentRagdoll returns early when there is no ragdoll and would leave the deadline
        // set, so it is cleared here too.
        DestroyRagdollTime = 0.0f;
    }
}

// Makes a reused body alive again. Listeners of the previous life are dropped from DiedEvent, so
// whoever wants to hear of this death must subscribe after this call.
void Human::Init() {
    Health.Setup();
    DiedEvent.Clear();
    Dead = false;
    EntityManager::Instance().Register(this);
}

// A dead body's ragdoll that returns by itself stays where it fell until then, even with the human back in its pool.
void Human::DeInit() {
    // Forgetting drops the references and the deadline but leaves the ragdoll in the scene.
    if (ragdollReturnsItself_) ForgetRagdoll();
    else ClearCurrentRagdoll();
}

void Human::Initialization(bool setUpHealth) {
    HitEntity::Initialization(setUpHealth);
    if (!rootModel.Get()) {
        const Engine::Animator* own = GetComponent<Engine::Animator>();
        // The loop does not stop at a match, so with several foreign animators the last one
        // becomes the root model.
        for (Engine::Animator* animator : GetComponentsInChildren<Engine::Animator>(true)) {
            if (animator != own) rootModel = animator->gameObject();
        }
    }
    InitializationWithoutHPAndAnimator();
    if (!AudioSource.Get()) {
        Engine::AudioSource* source = GetComponent<Engine::AudioSource>();
        // Footsteps_OLD plays through this source, so one is added when the object has none.
        AudioSource = source ? source : gameObject()->AddComponent<Engine::AudioSource>();
    }
}

void Human::InitializationWithoutHPAndAnimator() {
    animController = GetComponent<AnimationController>();
    weaponController = GetComponent<WeaponController>();
}

// --- weapons ----------------------------------------------------------------------------------------------------

WeaponArchetype Human::GetWeaponType() const {
    const WeaponController* weapons = weaponController.Get();
    const Weapon* weapon = weapons ? weapons->CurrentWeapon() : nullptr;
    // No controller and empty hands both count as melee.
    if (!weapons) return WeaponArchetype::Melee;
    return weapon ? weapon->Archetype : WeaponArchetype::Melee;
}

Game::Weapons::RangedWeaponType Human::GetRangedWeaponType() const {
    const WeaponController* weapons = weaponController.Get();
    const auto* gun = weapons ? dynamic_cast<const RangedWeapon*>(weapons->CurrentWeapon()) : nullptr;
    return gun ? gun->RangedWeaponType : Game::Weapons::RangedWeaponType::None;
}

bool Human::ChangeTypeOfWeapon(WeaponArchetype archetype) {
    WeaponController* weapons = weaponController.Get();
    return weapons && weapons->ActivateWeaponByType(archetype);
}

bool Human::CheckWeaponAmmoExist() const {
    const WeaponController* weapons = weaponController.Get();
    const auto* gun = weapons ? dynamic_cast<const RangedWeapon*>(weapons->CurrentWeapon()) : nullptr;
    // Anything that is not a ranged weapon, empty hands included, needs no ammo and passes.
    return !gun || gun->AmmoCount() > 0;
}

void Human::Aim(bool aim) {
    WeaponController* weapons = weaponController.Get();
    if (!weapons) return;
    if (aim) {
        weapons->Aim();
    } else {
        weapons->Hold();
    }
}

void Human::Attack() {
    if (WeaponController* weapons = weaponController.Get()) weapons->Attack();
}

void Human::Attack(HitEntity* target) {
    if (WeaponController* weapons = weaponController.Get()) weapons->Attack(target);
}

void Human::Attack(const Engine::Vector3& direction) {
    if (WeaponController* weapons = weaponController.Get()) weapons->Attack(direction);
}

void Human::CheckReloadOnWakeUp() {
    if (WeaponController* weapons = weaponController.Get()) weapons->CheckReloadOnWakeUp();
}

Human::AttackState& Human::UpdateAttackState(bool attack) {
    // The state is rebuilt from defaults on each call and returned by reference, so a caller that
    // keeps the reference sees the next call's values.
    attackState = AttackState{};
    Weapon* weapon = weaponController.Get() ? weaponController->CurrentWeapon() : nullptr;
    auto* gun = dynamic_cast<RangedWeapon*>(weapon);
    // Set before the early return, so the gun type is known even when no attack is asked for.
    if (gun) attackState.RangedWeaponType = gun->RangedWeaponType;
    if (!attack) return attackState;
    if (gun) {
        attackState.Aim = true;
        attackState.RangedAttackState = gun->GetRangedAttackState();
        // The gun is aimed in whatever state it is, but an attack is allowed just in the Shoot
        // state.
        attackState.CanAttack = attackState.RangedAttackState == Game::Weapons::RangedAttackState::Shoot;
    } else if (auto* melee = dynamic_cast<MeleeWeapon*>(weapon)) {
        attackState.MeleeWeaponType = melee->MeleeType;
        // Between blows the stance is held: Aim is true while CanAttack stays false.
        if (melee->IsOnCooldown()) {
            attackState.MeleeAttackState = Enums::MeleeAttackState::Idle;
            attackState.Aim = true;
        } else {
            attackState.MeleeAttackState = melee->GetMeleeAttackState();
            // None and Idle leave both Aim and CanAttack false.
            if (attackState.MeleeAttackState != Enums::MeleeAttackState::None &&
                attackState.MeleeAttackState != Enums::MeleeAttackState::Idle) {
                attackState.CanAttack = true;
                attackState.Aim = true;
            }
        }
    }
    return attackState;
}

// --- bones ------------------------------------------------------------------------------------------------------

Engine::Transform* Human::GetHips() {
    if (!hips.Get()) {
        const Engine::Transform* model = rootModel.Get() ? rootModel->transform() : transform();
        // The path ends at the spine bone below the hips; GetMetarig gives the hips bone itself. A
        // failed search stays null and is repeated on the next call.
        hips = model->Find(kSpinePath);
    }
    return hips.Get();
}

Engine::Transform* Human::GetMetarig() {
    if (!metarig.Get()) metarig = GetHipsTransformOrignal();
    return metarig.Get();
}

Engine::Transform* Human::GetHipsTransformOrignal() const {
    const Engine::Transform* model = rootModel.Get() ? rootModel->transform() : transform();
    return model->Find(kHipsName);
}

Engine::Transform* Human::GetRagdollHips() const {
    // Searched anew on each call, because the ragdoll can change between calls.
    const Engine::GameObject* ragdoll = currentRagdoll.Get();
    return ragdoll ? ragdoll->transform()->Find(kSpinePath) : nullptr;
}

// --- water and footsteps ----------------------------------------------------------------------------------------

void Human::Drowning(float waterHight, float drowningDamageMult) {
    (void)waterHight;
    if (Dead) return;
    // The damage is a rate scaled by one physics step: with DamagePerDrow at 10, a multiplier of 1
    // and a step of 0.02 s, a call costs 0.2. There is no owner, so OnHit raises no alarm.
    OnHit(DamageType::Water, nullptr, DamagePerDrow * drowningDamageMult * Engine::Time::fixedDeltaTime(),
          Engine::Vector3(), Engine::Vector3(), 0.0f);
}

void Human::Swim(float swimmer) {
    (void)swimmer;
    if (WaterSensor* sensor = BodySensor()) {
        swimV3 = transform()->position();
        const float target = sensor->CurrWaterSurfaceHeight() + SwimOffset;
        // Closes part of the gap to the surface on each call instead of jumping there: with
        // SwimLerpMult at 5 and a step of 0.02 s it is a tenth of the remaining gap.
        swimV3.y = Engine::Mathf::Lerp(swimV3.y, target, SwimLerpMult * Engine::Time::fixedDeltaTime());
        transform()->SetPosition(swimV3);
    }
    WeaponController* weapons = weaponController.Get();
    Weapon* weapon = weapons ? weapons->CurrentWeapon() : nullptr;
    // A swimmer fights with fists; the name check avoids activating them again on each call.
    if (weapons && (!weapon || weapon->WeaponNameInList != WeaponNameList::Fists)) weapons->ActivateFists();
}

void Human::Footsteps() { PlayStep(footStepSource.Get()); }

void Human::Footsteps_OLD() { PlayStep(AudioSource.Get()); }

// Plays the step sounds at a pace set by the movement input. The first step starts the source's
// clip, and while that plays further steps are laid over it as one-shots whenever timeToClipEnd
// runs out.
void Human::PlayStep(Engine::AudioSource* source) {
    WaterSensor* sensor = BodySensor();
    const auto* surface = dynamic_cast<const SurfaceSensor*>(sensor);
    const bool aboveGround = surface && surface->AboveGround();
    // Steps sound near the ground or in water; a body in the air is silent.
    if (!aboveGround && !(sensor && sensor->InWater())) return;
    const AnimationController* controller = animController.Get();
    if (!controller) return;
    // Full input gives 2 and half input gives 1. Results up to 0.6 are divided by
    // lowInputMultiplier, which sets the pace of slow walking separately.
    float m = 2.0f * std::max(std::fabs(controller->forwardAmount), std::fabs(controller->strafeAmount));
    if (m <= 0.6f) m /= lowInputMultiplier;
    if (m <= 0.1f || !source || footsteps.empty()) return;
    // Brings the index back into range if the list has become shorter since the last step.
    footstepIndex %= static_cast<int>(footsteps.size());
    if (!source->isPlaying()) {
        const auto& clip = footsteps[static_cast<std::size_t>(footstepIndex)];
        source->SetClip(clip);
        source->Play();
        timeToClipEnd = clip ? clip->length() : 0.0f;
        return;
    }
    // The countdown runs faster with more input: a clip of 0.5 s at m = 2 loses 0.04 per 0.02 s
    // step, so the next sound comes on the thirteenth call.
    timeToClipEnd -= m * Engine::Time::fixedDeltaTime();
    if (timeToClipEnd > 0.0f) return;
    footstepIndex = (footstepIndex + 1) % static_cast<int>(footsteps.size());
    // The empty check prevents a modulo by zero. The index also advances on dry steps.
    SplashIndex = SwimSplashes.empty() ? 0 : (SplashIndex + 1) % static_cast<int>(SwimSplashes.size());
    // The interval follows the source's own clip, even though the one-shot below may be a
    // different sound.
    timeToClipEnd = source->clip() ? source->clip()->length() : 0.0f;
    const bool splash = IsInWater && !SwimSplashes.empty();
    source->PlayOneShot(splash ? SwimSplashes[static_cast<std::size_t>(SplashIndex)]
                               : footsteps[static_cast<std::size_t>(footstepIndex)]);
}

// --- hits, bumps and speed --------------------------------------------------------------------------------------

void Human::OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
                  const Engine::Vector3& hitVector, float defenceReduction) {
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // The alarm names the attacker, so hits without an owner raise none.
    if (owner) EntityManager::Instance().OverallAlarm(owner, this, transform()->position(), AlarmShoutRange);
}

void Human::OnCollisionEnter(const Engine::Collision& collision) {
    // A body without a wake-up prefab could not get up again, so bumps neither hurt it nor knock
    // it over; in water they are ignored as well.
    if (!RagdollWakeUper.Get() || IsInWater || collision.contactCount() == 0) return;
    const Engine::ContactPoint& contact = collision.GetContact(0);
    const Engine::Vector3 relative = collision.relativeVelocity();
    // The part of the relative velocity along the contact normal, later used as the damage: 10
    // straight on gives a size of 10, at 60 degrees to the normal 5.
    float h = Engine::Vector3::Dot(relative, contact.normal());
    const Engine::Collider* other = collision.collider();
    // The index check keeps an unresolved layer from matching, and the hero is exempt from this
    // factor.
    if (other && bigDynamicLayerNumber >= 0 && other->gameObject()->layer() == bigDynamicLayerNumber && !IsTheHeroBody()) {
        h *= OnBigDynamicCollisionForceCounter;
    }
    // Almost no relative motion gives a zero direction, whose dot product below is 0, so the back
    // factor does not apply.
    const Engine::Vector3 direction = relative.magnitude() < 1e-5f ? Engine::Vector3() : relative.normalized();
    // Hit from behind: the other side moves the way the human faces.
    if (Engine::Vector3::Dot(transform()->forward(), direction) > 0.2f) h *= OnBackCollisionRelativeForceCouter;
    // Compared after the factors, so they can lift a bump over the threshold: 3 with a factor of 2
    // passes a threshold of 5.
    if (std::fabs(h) < OnCollisionKnockingTreshold) return;
    HitEntity* driver = nullptr;
    // In a vehicle collision the driver becomes the owner of the hit and thus the one the alarm is
    // about.
    if (auto* vehicle = Game::Vehicle::VehicleStatus::OfPart(other ? other->gameObject() : nullptr)) driver = vehicle->GetVehicleDriver();
    OnHit(DamageType::Collision, driver, h, contact.point(), contact.normal().normalized(), 0.0f);
    OnCollisionSpecific(collision);
}

void Human::OnCollisionSpecific(const Engine::Collision& collision) {
    (void)collision;
    // The OnHit just before may have killed the human; a dead one must not get a ragdoll that can
    // wake up.
    if (!Dead && !RDCollInvul()) ReplaceOnRagdoll(true, false);
}

// Knocks the human over when he is carried along too fast on the horizontal plane: 12 m in 1.5 s
// count as 8 m/s.
void Human::VelocityCheck() {
    const Engine::Vector3 now = transform()->position();
    Engine::Vector3 moved = now - lastPosition;
    moved.y = 0.0f;  // falling does not count
    const float elapsed = slowUpdateProc.DeltaTime();
    // The first measurement may have no elapsed time, which would otherwise divide by zero.
    const float speed = elapsed > 0.0f ? moved.magnitude() / elapsed : 0.0f;
    lastPosition = now;
    // During the grace period lastPosition has already been moved on, so the first real check does
    // not include the distance covered in it.
    if (checkSpeedTimer > 0.0f) {
        checkSpeedTimer -= elapsed;
        return;
    }
    if (speed > MinVelocityToFall && !RDCollInvul()) ReplaceOnRagdoll(true, false);
}

// --- death and pickups ------------------------------------------------------------------------------------------

void Human::OnDie() {
    HitEntity::OnDie();
    // A body that already sits under the pool manager is out of play: it drops nothing and is not
    // returned a second time.
    if (GetComponentInParent<PoolManager>(true)) return;
    // Comes before OnDieSpecific, which swaps the body out and returns it to the pool; the drop
    // still needs its position and weapon.
    DropPickup();
    OnDieSpecific();
}

void Human::OnDieSpecific() {
    // A human who dies while already a ragdoll keeps that one.
    if (!currentRagdoll.Get()) ReplaceOnRagdoll(false, IsInWater);
    if (auto* pools = PoolManager::TryInstance()) pools->ReturnToPool(gameObject());
}

void Human::DropPickup() {
    auto* pickups = Game::PickUps::PickUpManager::Instance();
    if (!pickups) return;
    const Engine::Vector3 position = transform()->position();
    const Engine::Vector3 forward = transform()->forward();
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    const Player* hero = hub ? hub->Player() : nullptr;
    // A pickup kind the scene has no template for is logged; the death goes on.
    try {
        // Money falls behind the body and the second pickup in front, so they do not lie on one
        // spot.
        pickups->GenerateMoneyOnPoint(position - forward);
        // With the limit at 50, a hero at 30 gets a health pack; at 80 he gets ammo, provided the
        // dead human held a ranged weapon. Without a hero the ammo branch is taken.
        if (!hero || hero->Health.Current > MinPlayerHealthToHealthPack) {
            const WeaponController* weapons = weaponController.Get();
            if (const Weapon* weapon = weapons ? weapons->CurrentWeapon() : nullptr;
                weapon && dynamic_cast<const RangedWeapon*>(weapon)) {
                pickups->GenerateBulletsOnPoint(position + forward, weapon->AmmoType);
            }
        } else {
            pickups->GenerateHealthPackOnPoint(position + forward, Game::PickUps::HealthPackType::Random);
        }
    } catch (const Engine::Error& error) {
        Engine::Log::Error("{}: {}", name(), error.what());
    }
}

// --- ragdolls ---------------------------------------------------------------------------------------------------

void Human::RToRagdoll_Explosion(bool canWakeUp, const Engine::Vector3& forceVector, bool isDrowning) {
    if (!invincibleToExplosion) ReplaceOnRagdoll(canWakeUp, forceVector, isDrowning);
}

void Human::ReplaceOnRagdoll(bool canWakeUp, bool isDrowning) {
    if (IsTransformer) {
        const ::Transformer* transformer = Transformer.Get();
        // A transformer goes down just for good, and not while in car form.
        if (canWakeUp || (transformer && transformer->currentForm == TransformerForm::Car)) return;
    }
    Engine::GameObject* ragdoll = nullptr;
    ReplaceOnRagdoll(canWakeUp, ragdoll, isDrowning);
}

void Human::ReplaceOnRagdoll(bool canWakeUp, const Engine::Vector3& forceVector, bool isDrowning) {
    if (IsTransformer && canWakeUp) return;
    Engine::GameObject* ragdoll = nullptr;
    ReplaceOnRagdoll(canWakeUp, ragdoll, isDrowning);
    // The swap leaves this null when no ragdoll could be found, so there is nothing to push.
    if (!ragdoll) return;
    // Find follows a path from the root, so both layouts are tried: the spine directly below it,
    // and the spine below the hips.
    Engine::Transform* spine = ragdoll->transform()->Find("mixamorig:Spine");
    if (!spine) spine = ragdoll->transform()->Find(kSpinePath);
    // The spine's own body, or the one it rides on (a rig whose spine bone has no body of its own).
    if (Engine::RigidBody* body = spine ? spine->GetComponentInParent<Engine::RigidBody>(true) : nullptr) {
        body->AddForce(forceVector, Engine::ForceMode::Impulse);
    }
}

// Copies the pose bone by bone, matching children by name. A ragdoll bone without a counterpart is
// skipped with everything below it and keeps its own pose. velocityDamage must be set before the
// call, as each body on the way starts with it.
void Human::CopyTransformRecurse(const Engine::Transform* modelBone, Engine::Transform* ragdollBone) {
    ragdollBone->SetPositionAndRotation(modelBone->position(), modelBone->rotation());
    ragdollBone->SetLocalScale(modelBone->localScale());
    ragdollBone->gameObject()->SetLayer(LayerNumber);
    if (auto* body = ragdollBone->GetComponent<Engine::RigidBody>()) body->SetVelocity(velocityDamage);
    for (Engine::Transform* child : ragdollBone->children()) {
        if (const Engine::Transform* match = modelBone->Find(child->name())) CopyTransformRecurse(match, child);
    }
}

// The swap all other overloads end in: choose or reuse a ragdoll, pose it like the body, put the
// body to sleep, then set up drowning, camera and wake-up. initRagdoll stays null when there is no
// ragdoll, and the body then remains active.
void Human::ReplaceOnRagdoll(bool canWakeUp, Engine::GameObject*& initRagdoll, bool isDrowning) {
    initRagdoll = nullptr;
    if (!currentRagdoll.Get()) {
        // A final ragdoll may depend on how the human died. (Only for a new ragdoll: the template of one in
        // use decides how it is given back.)
        if (!canWakeUp && !IsTransformer) {
            PlayerDieManager* deaths = PlayerDieManager::Instance();
            // A null result clears the choice, and the default below takes over.
            SetSpecificRagdoll(deaths ? deaths->GetSpecificRagdoll(LastDamageType) : nullptr);
        }
        // The hero is left without a template here, so he falls through to the ragdoll of
        // PlayerManager. The template being set thus also tells ClearCurrentRagdoll that the
        // ragdoll came from the pool.
        if (!specificRagdoll_.Get() && !IsTheHeroBody()) SetSpecificRagdoll(Ragdoll.Get());
        if (Engine::GameObject* prefab = specificRagdoll_.Get()) {
            currentRagdoll = PoolManager::Instance().GetFromPool(prefab, transform()->position(), transform()->rotation());
        } else if (PlayerManager* players = PlayerManager::Instance()) {
            currentRagdoll = players->PlayerRagdoll();
        }
    }
    Engine::GameObject* ragdoll = currentRagdoll.Get();
    if (!ragdoll) {
        Engine::Log::Error("{}: no ragdoll to replace the body with", name());
        return;
    }
    Engine::Transform* body = transform();
    ragdoll->transform()->SetPositionAndRotation(body->position(), body->rotation());
    // The cap limits how fast the ragdoll flies off: with a threshold of 100 and a reduction of
    // 10, a damage of 250 counts as 100 and gives 10 times LastHitVector. LastDamage itself keeps
    // the capped value.
    LastDamage = std::min(LastDamage, VelocityTreshold);
    velocityDamage = LastHitVector * LastDamage / VelocityReduction;

    // The ragdoll is off while its bones are placed, so it appears in the finished pose.
    ragdoll->SetActive(false);
    const Engine::Transform* model = rootModel.Get() ? rootModel->transform() : body;
    CopyTransformRecurse(model, ragdoll->transform());
    ragdoll->SetActive(true);
    ragdoll->transform()->SetParent(body->parent(), true);
    initRagdoll = ragdoll;
    // The water height is read before the body (and its sensor) goes to sleep.
    WaterSensor* sensor = BodySensor();
    const float waterHeight = sensor ? sensor->CurrWaterSurfaceHeight() : body->position().y;
    gameObject()->SetActive(false);

    // The body is used again later and must not carry on with its old speed or animation state.
    if (Engine::RigidBody* own = mainRigidbody.Get()) own->SetVelocity(Engine::Vector3());
    if (AnimationController* controller = animController.Get()) controller->Reset();

    if (isDrowning) {
        if (Engine::Transform* spine = ragdoll->transform()->Find(kSpinePath)) {
            // The component is added to a ragdoll that will be reused, so it has to be destroyed
            // when the ragdoll is given back.
            ragdollDrowning = spine->gameObject()->AddComponent<RagdollDrowning>();
            ragdollDrowning->Init(spine, waterHeight);
        }
    }

    // The camera follows the hero into his ragdoll: the dead view for good, the ragdoll view for a while.
    if (IsTheHeroBody()) {
        if (auto* camera = Game::Character::CameraManager::Instance()) {
            camera->SetCameraTarget(ragdoll->transform()->Find(kSpinePath));
            if (!canWakeUp) {
                camera->SetMode(Game::Character::Modes::Type::Dead);
            } else if (Game::Character::Modes::CameraMode* mode = camera->GetCurrentCameraMode()) {
                mode->SetCameraConfigMode("Ragdoll");
            }
        }
    }

    if (!canWakeUp) {
        // With a DestroyTime of 0 or less no timer starts, and the ragdoll stays until something
        // else clears it.
        if (DestroyTime > 0.0f) ClearRagdollAfter(DestroyTime);
        // Listeners get null for a final ragdoll, and otherwise the wake-up component if there is
        // one.
        OnRagdoll.Invoke(nullptr);
        return;
    }
    Game::Character::CharacterController::RagdollWakeUper* wakeUp = nullptr;
    if (Engine::GameObject* wakeUpPrefab = RagdollWakeUper.Get()) {
        // A reused ragdoll may still carry its wake-up component; taking another from the pool
        // would leave two on it.
        wakeUp = ragdoll->GetComponentInChildren<Game::Character::CharacterController::RagdollWakeUper>(true);
        if (!wakeUp)
            wakeUp = PoolManager::Instance().GetFromPool<Game::Character::CharacterController::RagdollWakeUper>(
                wakeUpPrefab);
        if (wakeUp) {
            Engine::Transform* ragdollHips = ragdoll->transform()->Find(kHipsName);
            // Parented to the hips so that it travels with the tumbling ragdoll and not with its
            // root.
            wakeUp->transform()->SetParent(ragdollHips ? ragdollHips : ragdoll->transform(), false);
            wakeUp->transform()->SetLocalPositionAndRotation(Engine::Vector3(), Engine::Quaternion::identity);
            // Hands over the sleeping body and its present health, defence and faction, so the
            // ragdoll stands in for the same human.
            wakeUp->Init(gameObject(), Health.Max, Health.Current, Defence, Faction);
        }
    }
    OnRagdoll.Invoke(wakeUp);
}

void Human::OnRopeDrag(const RopeNamespace::RopePull& pull) {
    Engine::Log::Error("Player RagDoll");
    Engine::GameObject* ragdoll = nullptr;
    ReplaceOnRagdoll(true, ragdoll, false);
    pull.Push(ragdoll ? ragdoll->GetComponentInChildren<Engine::RigidBody>() : nullptr, 6.0f, 6.0f, Engine::Vector3::zero);
}

void Human::ClearCurrentRagdoll() {
    Engine::GameObject* ragdoll = currentRagdoll.Get();
    if (!ragdoll) return;
    // A template means the ragdoll belongs to the pool; without one it is the shared ragdoll of
    // PlayerManager, which is just switched off.
    if (specificRagdoll_.Get()) {
        if (auto* pools = PoolManager::TryInstance()) pools->ReturnToPool(ragdoll);
        specificRagdoll_ = nullptr;
    } else {
        ragdoll->SetActive(false);
    }
    // Must come before ForgetRagdoll, which clears this reference.
    if (RagdollDrowning* sinking = ragdollDrowning.Get()) Engine::Destroy(sinking);
    ForgetRagdoll();
}

// Resets the bookkeeping alone; switching the ragdoll off or returning it is up to the caller.
void Human::ForgetRagdoll() {
    currentRagdoll = nullptr;
    specificRagdoll_ = nullptr;
    ragdollDrowning = nullptr;
    ragdollReturnsItself_ = false;
    DestroyRagdollTime = 0.0f;
}

void Human::ClearRagdollAfter(float seconds) {
    // This deadline lets FixedUpdate clear the ragdoll where the pool does not do it, as with the
    // hero's ragdoll.
    DestroyRagdollTime = Engine::Time::time() + seconds;
    Engine::GameObject* ragdoll = currentRagdoll.Get();
    PoolManager* pools = PoolManager::TryInstance();
    // Without a delayed pool return the flag stays false, and DeInit then clears the ragdoll at
    // once.
    if (!ragdoll || !specificRagdoll_.Get() || !pools || !pools->ReturnToPoolWithDelay(ragdoll, seconds)) return;
    ragdollReturnsItself_ = true;
    // Back in its pool, the ragdoll stops sinking; a human that still holds it lets go.
    Engine::Ref<Human> self(this);
    Engine::Ref<RagdollDrowning> sinking = ragdollDrowning;
    // Captures references instead of raw pointers, because the human or the sinking component may
    // be gone when the delay ends.
    pools->AddBeforeReturnEvent(ragdoll, [self, sinking](Engine::GameObject* back) {
        if (RagdollDrowning* s = sinking.Get()) Engine::Destroy(s);
        Human* human = self.Get();
        // The human may hold another ragdoll by now, and that one must not be forgotten.
        if (human && human->currentRagdoll.Get() == back) human->ForgetRagdoll();
    });
}

}  // namespace Game::Character::CharacterController
