// The smaller duties of AnimationController beside locomotion: the head look through the animator's IK with a
// melee combo's look hold, the animator side of getting into and out of vehicles (the exit's end hands control
// back to the hero), the riding and power-up combo layers, and the animation events.
#include "game/combat/powers/HeroRuvoPowerUps.h"
#include "game/combat/effects/Explosion.h"
#include "game/combat/weapons/Weapon.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleIkPoints.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using Game::Vehicle::VehicleType;

namespace Game::Character::CharacterController {

namespace {

struct VehicleParameters {
    int getIn = Engine::Animator::StringToHash("GetIn");
    int getOut = Engine::Animator::StringToHash("GetOut");
    int jumpOut = Engine::Animator::StringToHash("JumpOut");
    int forceGet = Engine::Animator::StringToHash("ForceGet");
    int startInCar = Engine::Animator::StringToHash("StartInCar");
    int deadInCar = Engine::Animator::StringToHash("DeadInCar");
    int vehicleType = Engine::Animator::StringToHash("VehicleType");
    int leftFromVehicle = Engine::Animator::StringToHash("CharacterLeftFromVehicle");
    int onGround = Engine::Animator::StringToHash("OnGround");
    int comboNo = Engine::Animator::StringToHash("comboNo");
    int comboTrigger = Engine::Animator::StringToHash("comboTrigger");
};

const VehicleParameters& Hash() {
    // Built on the first call and shared by all controllers afterwards, so the names are not
    // hashed again on each vehicle change.
    static const VehicleParameters parameters;
    return parameters;
}

// The first current clip of the base layer × 0.7, or one frame without a clip.
float ExitDelay(const Engine::Animator& animator) {
    const auto clips = animator.GetCurrentAnimatorClipInfo(AnimationController::BaseLayer);
    // The fallback keeps the delay defined when nothing is playing. With a clip of 2 seconds the
    // result is 1.4 seconds.
    if (clips.empty() || !clips.front().clip) return Engine::Time::deltaTime();
    return clips.front().clip->length() * AnimationController::ExitTimeMultipler;
}

}  // namespace

// Binds method names to methods for calls made by name. ExitAnimEndDelay depends on the
// "ExitAnimEnd" entry, so that name and the one given to Invoke must change together.
void AnimationController::DeclareMessages(Engine::MessageTable& messages) {
    messages.Add("StartTweak", &AnimationController::StartTweak);
    messages.Add("ExitAnimStart", &AnimationController::ExitAnimStart);
    messages.Add("ExitAnimEnd", &AnimationController::ExitAnimEnd);
    messages.Add("Smash", &AnimationController::Smash);
    messages.Add("AnimatorEvent", &AnimationController::AnimatorEvent);
    messages.Add("PlayEffect", &AnimationController::PlayEffect);
    messages.Add("PlaySFX", &AnimationController::PlaySFX);
    messages.Add("debugShootOrAim", &AnimationController::debugShootOrAim);
    messages.Add("stopPUCombo", &AnimationController::stopPUCombo);
    messages.Add("ClimbStart", &AnimationController::ClimbStart);
    messages.Add("ClimbEnd", &AnimationController::ClimbEnd);
}

// --- the look ---------------------------------------------------------------------------------------------------

Engine::Vector3 AnimationController::lookOffset() const { return rootZeroHuman ? Engine::Vector3::up * 1.7f : Engine::Vector3::zero; }

// Starts or renews a timed look. While it lasts, rootZeroHuman makes lookOffset raise the look
// point by 1.7 units above the target's origin.
void AnimationController::setLookTarget(Engine::Transform* TEnemy) {
    if (!useLOOK) return;
    lookTarget = TEnemy;
    rootZeroHuman = true;
    // The earlier hold has to stop first; otherwise its end would clear the new target too soon.
    // With a hold of 2 seconds, a second call after 1.5 seconds would lose its target half a
    // second later.
    StopRoutine(lookHold_);
    lookHold_ = StartRoutine(LookHold());
}

// Waits out the hold and then drops the target and the height offset. lookPos is not touched, so
// OnAnimatorIK goes on using the last position.
Engine::Routine AnimationController::LookHold() {
    co_await Engine::WaitSeconds(LookHoldTime);
    rootZeroHuman = false;
    lookTarget = nullptr;
}

void AnimationController::OnAnimatorIK(int layerIndex) {
    (void)layerIndex;
    Engine::Animator* animator = mainAnimator.Get();
    if (!animator || !useIkLook || !input.AttackState) return;
    // Idle weights apply unless the hero aims or can attack. In that case the flying or the ground
    // aim set is chosen, and the current weapon, if there is one, supplies an aim offset.
    const LookAtWeights* weights = &advancedSettings.IdlelookAtWeights;
    Engine::Vector2 offset;
    if (input.AttackState->Aim || input.AttackState->CanAttack) {
        weights = isSuperFlying ? &advancedSettings.FlyAimlookAtWeights : &advancedSettings.AimlookAtWeights;
        const Game::Weapons::WeaponController* weapons = weaponController.Get();
        if (const Game::Weapons::Weapon* weapon = weapons ? weapons->CurrentWeapon() : nullptr) offset = weapon->AimOffset;
    }
    animator->SetLookAtWeight(weights->weight, weights->bodyWeight, weights->headWeight, weights->eyesWeight, weights->clampWeight);
    // lookPos is refreshed only while a target exists; without one the previous value stays in
    // use.
    if (const Engine::Transform* target = lookTarget.Get()) lookPos = target->position() + lookOffset();
    const Engine::Transform* self = transform();
    const float d = Engine::Vector3::Distance(self->position(), lookPos);
    // The offset grows with distance, so it stays the same angle on screen: an offset.x of 0.1
    // moves the look point 1 unit to the right at distance 10 and 2 units at distance 20.
    animator->SetLookAtPosition(lookPos + self->right() * (offset.x * d) + Engine::Vector3::up * (offset.y * d));
}

// --- vehicles ---------------------------------------------------------------------------------------------------

void AnimationController::SetGetInTrigger(Game::Vehicle::DrivableVehicle* vehicle) {
    Engine::Animator* animator = mainAnimator.Get();
    if (!animator || !vehicle) return;
    animator->SetTrigger(Hash().getIn);
    animator->SetInteger(Hash().vehicleType, static_cast<int>(vehicle->GetVehicleType()));
}

// Sets the parameters that describe the change of vehicle and fires the matching trigger. Only
// getting out raises isGetinOutState and schedules ExitAnimEnd, which gives control back to the
// hero.
void AnimationController::GetInOutVehicle(VehicleType vehicleType, bool isGettingIn, bool force, bool isLeft, bool jump,
                                          bool jumpInAir) {
    Engine::Animator* animator = mainAnimator.Get();
    if (!animator) return;
    const VehicleParameters& h = Hash();
    animator->SetInteger(h.vehicleType, static_cast<int>(vehicleType));
    animator->SetBool(h.leftFromVehicle, isLeft);
    animator->SetBool(h.jumpOut, jump);
    if (isGettingIn) {
        animator->SetTrigger(h.getIn);
        animator->SetBool(h.forceGet, force);
    } else {
        animator->SetTrigger(h.getOut);
        // A jump leaves forceGet as it was. A jump in the air also clears onGround, so the
        // animator does not treat the hero as standing.
        if (!jump) animator->SetBool(h.forceGet, force);
        if (jump && jumpInAir) animator->SetBool(h.onGround, false);
    }
    const float delay = ExitDelay(*animator);
    // An inactive animator object plays no exit, so neither the flag nor the delayed end is set
    // for it.
    if (!isGettingIn && animator->gameObject()->activeInHierarchy()) {
        isGetinOutState = true;
        ExitAnimEndDelay(delay);
    }
}

void AnimationController::StartInCar(VehicleType vehicleType, bool force, bool driverDead) {
    Engine::Animator* animator = mainAnimator.Get();
    if (!animator) return;
    const VehicleParameters& h = Hash();
    animator->SetInteger(h.vehicleType, static_cast<int>(vehicleType));
    animator->SetBool(h.forceGet, force);
    animator->SetBool(h.deadInCar, driverDead);
    animator->SetTrigger(h.startInCar);
    // ExitAnimEnd does nothing unless this flag is set, so it has to be raised before the delayed
    // call arrives.
    isGetinOutState = true;
    ExitAnimEndDelay(ExitDelay(*animator));
}

// The call is made by name through the message table, after the delay in seconds.
void AnimationController::ExitAnimEndDelay(float delay) { Invoke("ExitAnimEnd", delay); }

void AnimationController::ExitAnimStart() {
    // If GetInOutVehicle or StartInCar has already raised the flag, the hero component is left as
    // it is. Otherwise it is disabled here until ExitAnimEnd enables it again.
    if (isGetinOutState) return;
    if (auto* hero = GetComponent<Game::Character::CharacterController::Player>()) hero->SetEnabled(false);
    isGetinOutState = true;
}

void AnimationController::ExitAnimEnd() {
    Game::Character::CharacterController::Player* hero = player.Get();
    // The end can arrive both as a message and as the delayed call. The first one to get through
    // clears the flag, and a second one then returns here. Without a hero the flag stays set.
    if (!isGetinOutState || !hero) return;
    hero->SetEnabled(true);
    if (Engine::Collider* capsule = hero->collider.Get()) capsule->SetEnabled(true);
    hero->ShowWeapon();
    // A transformer keeps its parent; any other hero is detached, so that it no longer moves with
    // what it was attached to.
    if (!hero->IsTransformer) hero->transform()->SetParent(nullptr, true);
    hero->ResetRotation();
    isGetinOutState = false;
}

void AnimationController::NotAnimatedGetInOutVehicle(bool on, Engine::GameObject* hidedObject) {
    // The meaning is inverted: on = true hides the object and on = false shows it again. A null
    // object is ignored.
    if (hidedObject) hidedObject->SetActive(!on);
}

void AnimationController::moto_sitting(bool value) {
    Game::Vehicle::VehicleIkPoints* points = PlayerIKPoints.Get();
    if (points) {
        points->followHipBone = value;
        points->followIK = value;
    }
    Engine::Animator* animator = mainAnimator.Get();
    // A layer index is valid only below the layer count, so an animator without the driving layer
    // is left alone. The weight falls to 0 when sitting ends or when there are no IK points to
    // read it from.
    if (animator && animator->layerCount() > DrivingLayer)
        animator->SetLayerWeight(DrivingLayer, value && points ? points->driveLayerWeight : 0.0f);
}

void AnimationController::powerUpAnim(int i) {
    Engine::Animator* animator = mainAnimator.Get();
    if (!animator) return;
    // Raises the layer that stopPUCombo lowers again. An animator without that layer still
    // receives the combo number and the trigger.
    if (animator->layerCount() > PowerUpComboLayer) animator->SetLayerWeight(PowerUpComboLayer, 1.0f);
    animator->SetInteger(Hash().comboNo, i);
    animator->SetTrigger(Hash().comboTrigger);
}

void AnimationController::stopPUCombo() {
    Engine::Animator* animator = mainAnimator.Get();
    // Only the weight is taken back; the combo number keeps its last value until the next
    // powerUpAnim.
    if (animator && animator->layerCount() > PowerUpComboLayer) animator->SetLayerWeight(PowerUpComboLayer, 0.0f);
}

void AnimationController::AnimatorEvent(const std::string& msg) {
    // Without a power-ups instance the event is dropped silently.
    if (HeroRuvoPowerUps* powers = HeroRuvoPowerUps::instance()) powers->animEventMsg(msg);
}

void AnimationController::PlayEffect(const std::string& msg) {
    if (HeroRuvoPowerUps* powers = HeroRuvoPowerUps::instance()) powers->animEffectMsg(msg);
}

void AnimationController::Smash() {
    Engine::GameObject* prefab = smashPrefab.Get();
    if (!prefab) return;
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    if (!pools) return;
    const Engine::Transform* self = transform();
    // The offset is measured along the hero's own axes, so a smashOffset of (0, 0, 2) is two units
    // ahead of the hero whichever way it faces.
    const Engine::Vector3 at = self->position() + self->right() * smashOffset.x + self->up() * smashOffset.y +
                               self->forward() * smashOffset.z;
    auto* blast = pools->GetFromPool<Game::Effects::Explosion>(prefab, at);
    // A missing prefab or pool manager ends the smash quietly above, but a pool that yields
    // nothing is logged.
    if (!blast) {
        Engine::Log::Error("{}: no smash could be taken from the pool", name());
        return;
    }
    // The controller's own object goes into the ignore list, and its Human component is passed as
    // the first argument of Init.
    Engine::GameObject* const ignored[] = {gameObject()};
    blast->Init(GetComponent<Human>(), ignored);
}

}  // namespace Game::Character::CharacterController
