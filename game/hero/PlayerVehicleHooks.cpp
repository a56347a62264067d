// The hero's own side of vehicle use: his body switched between on foot and seated, the instant and forced
// entries and exits, the timed jump-out, and the driver status that stands for him inside the vehicle.
#include "game/camera/CameraManager.h"
#include "game/city/npc/DriverStatus.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/AnimationController.h"
#include "game/hero/CharacterSensor.h"
#include "game/hero/DontGoThroughThings.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleSpecific.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

using Game::Enemy::DriverStatus;

namespace Game::Character::CharacterController {

using Game::Vehicle::DrivableVehicle;
using Game::GlobalComponent::PoolManager;

namespace {

Game::Character::CameraManager* Cameras() { return Game::Character::CameraManager::Instance(); }

}  // namespace

// The string must stay equal to the one given to Invoke in ProceedDriverStatus, because the
// delayed call is looked up by that name.
void Player::DeclareMessages(Engine::MessageTable& messages) {
    messages.Add("DelayedDriverStatusActivator", &Player::DelayedDriverStatusActivator);
}

// Unset parts are skipped. The sensor's whole game object is switched, the others just as
// components; his own update and rigid body are left to GetInOutVehicle.
void Player::SwitchOnFootParts(bool on) {
    if (AnimationController* controller = animController.Get()) controller->SetEnabled(on);
    if (Engine::Collider* capsule = collider.Get()) capsule->SetEnabled(on);
    if (Game::Character::CharacterController::DontGoThroughThings* guard = dontGoThroughThings.Get())
        guard->SetEnabled(on);
    if (Game::Character::CharacterController::CharacterSensor* sensor = CharacterSensor.Get())
        sensor->gameObject()->SetActive(on);
}

// isInOut is true for getting in, false for getting out. After the shared switch of his body there
// are three ways on: a forced exit, an instant entry, or the animated way through the controller.
// Each ends with one call of finish, which runs the reload check and then tells the listeners. A
// null vehicle changes nothing.
void Player::GetInOutVehicle(bool isInOut, bool force, DrivableVehicle* vehicle, bool crash) {
    if (!vehicle) return;
    AnimationController* controller = animController.Get();
    Engine::Animator* animator = controller ? controller->MainAnimator() : nullptr;
    SwitchOnFootParts(!isInOut);
    if (!IsTransformer) {
        if (Engine::RigidBody* body = MainRigidbody()) {
            // The walk's speed must not carry him on through the seat.
            if (isInOut) body->SetVelocity(Engine::Vector3::zero);
            body->SetIsKinematic(isInOut);
        }
    }
    if (isInOut) {
        // His physics step stops until he is out again, and the clips no longer move him.
        SetEnabled(false);
        if (animator) animator->SetApplyRootMotion(false);
        if (Engine::ParticleSystem* splash = WaterEffect.Get()) splash->Pause();
        if (Game::Weapons::WeaponController* weapons = WeaponController()) weapons->HideWeapon();
    } else {
        if (animator) animator->SetEnabled(true);
        // Before an animated exit the weapon stays hidden here; it is shown at once after a crash
        // or when the vehicle has no exit clip.
        if (!vehicle->HasExitAnimation() || crash) ShowWeapon();
    }
    auto finish = [this, isInOut] {
        CheckReloadOnWakeUp();
        if (PlayerGetInOutVehicleEvent) PlayerGetInOutVehicleEvent(isInOut);
    };
    Engine::Vector3 offset;
    if (!isInOut) {
        // The door check fills offset, which the forced exit and the choice of side below both
        // use. On entering, offset stays zero.
        const bool blocked = vehicle->IsDoorBlockedOffset(BlockedLayerMask, transform(), offset, false);
        // Without an animation controller nothing would end an exit animation.
        if (blocked || crash || !vehicle->HasExitAnimation() || !controller) {
            ForcedOutOfTheVehicle(offset, vehicle);
            vehicle->ResetDriver();
            finish();
            return;
        }
    } else if (MoveToCarTimer >= MoveToCarTimeout || !vehicle->HasEnterAnimation()) {
        // Reached when the timer is at its limit or there is no enter animation. The timer then
        // returns to zero so that the next entry gets its full time.
        EnterToVehicleInstantly(vehicle);
        MoveToCarTimer = 0.0f;
        finish();
        return;
    }
    vehicle->AnimateGetInOut = true;
    // Worked out before he is moved to the exit position, because the side depends on where he is
    // now.
    const bool toLeft = vehicle->PointOnTheLeft(transform()->position() + offset);
    if (!isInOut && !IsTransformer) transform()->SetPosition(vehicle->GetExitPosition(toLeft));
    if (controller) controller->GetInOutVehicle(vehicle->GetVehicleType(), isInOut, force, toLeft, false, false);
    if (!isInOut) vehicle->ResetDriver();
    finish();
}

// Seats him without a clip. Unless the vehicle controls his animations, his skeleton is then
// fitted to the driver's hips; without a controller he is just placed.
void Player::EnterToVehicleInstantly(DrivableVehicle* vehicle) {
    vehicle->AnimateGetInOut = false;
    AnimationController* controller = animController.Get();
    if (Engine::Animator* animator = controller ? controller->MainAnimator() : nullptr) animator->SetEnabled(false);
    if (!IsTransformer) {
        const auto& points = vehicle->VehiclePoints.EnterFromPositions;
        // An empty list or an unset first point falls back to the vehicle's own position.
        Engine::Transform* door = points.empty() ? nullptr : points.front().Get();
        transform()->SetPositionAndRotation(door ? door->position() : vehicle->transform()->position(), Engine::Quaternion::identity);
    }
    if (vehicle->IsControlsPlayerAnimations() || !controller) return;
    controller->SetGetInTrigger(vehicle);
    // Stopped again after the trigger, because a running animator would write over the bones that
    // are posed next.
    if (Engine::Animator* animator = controller->MainAnimator()) animator->SetEnabled(false);
    PlayerInteractionsManager* hub = playerInteractionsManager.Get();
    if (!hub) hub = playerInteractionsManager = PlayerInteractionsManager::Instance();
    if (!hub) return;
    hub->MoveCharacterToSitPosition(hub->CharacterHips(), hub->DriverHips(), 1.0f);
    hub->TweakingSkeleton(hub->CharacterHips(), hub->newDriverHips.Get(), 1.0f);
}

// His earlier place does not matter: a vehicle at (10, 0, 5) and an offset of (-2, 0, 0) put him
// at (8, 0, 5). He is unparented first, so that the vehicle no longer carries him along.
void Player::ForcedOutOfTheVehicle(const Engine::Vector3& offset, DrivableVehicle* vehicle) {
    transform()->SetParent(nullptr, true);
    AnimationController* controller = animController.Get();
    if (Engine::Animator* animator = controller ? controller->MainAnimator() : nullptr) animator->Rebind();
    vehicle->AnimateGetInOut = false;
    SetEnabled(true);
    transform()->SetPosition(vehicle->transform()->position() + offset);
    if (controller) {
        // Start and end are called back to back, so the controller goes through its exit handling
        // although no clip plays.
        controller->ExitAnimStart();
        controller->ExitAnimEnd();
    }
}

// The driver is reset as soon as the routine is started, not when the jump has ended. The routine
// does not get this vehicle; it takes the last drivable one from the interactions manager. For a
// transformer nothing happens.
void Player::JumpOutFromVehicle(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll, bool lookOnVehicleFirst,
                                bool jumpInAir, bool revertYRotateOnFinish, DrivableVehicle* vehicle) {
    (void)lookOnVehicleFirst;
    if (IsTransformer) return;
    StartRoutine(JumpOutRoutine(canWakeUp, animationTimeLength, isReplaceOnRagdoll, jumpInAir, revertYRotateOnFinish));
    if (vehicle) vehicle->ResetDriver();
}

// Works in three stages: it starts the clip, moves him to the jump point after the next physics
// step, and gives him his on-foot body back after animationTimeLength seconds.
Engine::Routine Player::JumpOutRoutine(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll, bool jumpInAir,
                                       bool revertYRotateOnFinish) {
    AnimationController* controller = animController.Get();
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    // Held as a Ref because the vehicle can be gone after either wait; it is tested again before
    // each later use.
    const Engine::Ref<DrivableVehicle> vehicle = hub ? hub->LastDrivableVehicle.Get() : nullptr;
    if (controller) {
        controller->tweakStart = false;
        controller->SetEnabled(true);
        controller->ExitAnimStart();
        if (Engine::Animator* animator = controller->MainAnimator()) animator->SetEnabled(true);
        if (vehicle.Get()) controller->GetInOutVehicle(vehicle->GetVehicleType(), false, false, true, true, jumpInAir);
    }
    co_await Engine::NextPhysicsStep();

    if (DrivableVehicle* from = vehicle.Get()) {
        if (Engine::Transform* jump = from->VehiclePoints.JumpOutPosition.Get(); jump && !Dead) transform()->SetPosition(jump->position());
    }
    Engine::Transform* hips = hub && hub->CharacterHips() ? hub->CharacterHips() : transform()->Find("mixamorig:Hips");
    if (auto* cameras = Cameras(); cameras && hips) cameras->SetCameraTarget(hips);
    co_await Engine::WaitSeconds(animationTimeLength);

    // Undoes the seated state step by step. The controller was already enabled before the clip,
    // and the guard against passing through things waits until the ragdoll and the half turn are
    // done.
    transform()->SetParent(nullptr, true);
    if (Engine::Collider* capsule = collider.Get()) capsule->SetEnabled(true);
    if (Engine::RigidBody* body = MainRigidbody()) body->SetIsKinematic(false);
    SetEnabled(true);
    if (Game::Character::CharacterController::CharacterSensor* sensor = CharacterSensor.Get())
        sensor->gameObject()->SetActive(true);
    if (controller) controller->ExitAnimEnd();

    if (isReplaceOnRagdoll) {
        ReplaceOnRagdoll(canWakeUp, false);
        Engine::Transform* ragdollHips = GetRagdollHips();
        if (auto* cameras = Cameras(); cameras && ragdollHips) cameras->SetCameraTarget(ragdollHips);
        // The ragdoll's hips are thrown along with the vehicle: a vehicle velocity of (0, 0, 10)
        // adds (0, 0.2, 30). VelocityChange ignores mass, so a heavy body gains just as much.
        Engine::RigidBody* thrown = ragdollHips ? ragdollHips->GetComponent<Engine::RigidBody>() : nullptr;
        Engine::RigidBody* vehicleBody = vehicle.Get() ? vehicle->MainRigidbody() : nullptr;
        if (thrown && vehicleBody)
            thrown->AddForce(vehicleBody->velocity() * 3.0f + Engine::Vector3::up * 0.2f, Engine::ForceMode::VelocityChange);
    }
    if (revertYRotateOnFinish) {
        // He is turned round first and the camera then copies his new forward; in the other order
        // the view would keep the old heading.
        transform()->SetRotation(Engine::Quaternion::LookRotation(-transform()->forward()));
        auto* cameras = Cameras();
        Engine::Camera* view = cameras ? cameras->GetViewCamera() : nullptr;
        if (view) view->transform()->SetRotation(Engine::Quaternion::LookRotation(transform()->forward()));
    }
    if (Game::Character::CharacterController::DontGoThroughThings* guard = dontGoThroughThings.Get())
        guard->SetEnabled(true);
    ResetRotation();
}

// Getting in takes a status from the pool, hangs it under the vehicle and makes it the current
// driver. Getting out just returns it, and the callback registered on entry does the unlinking. If
// something needed is missing, it logs an error and leaves the vehicle's driver unchanged.
void Player::ProceedDriverStatus(DrivableVehicle* vehicle, bool isGettingIn, float delayedActivateTime) {
    if (DebugLog) Engine::Log::Debug("ProceedDriverStatus:  {} _ {}", vehicle ? vehicle->name() : std::string("null"), isGettingIn);
    PoolManager* pools = PoolManager::TryInstance();
    if (!isGettingIn) {
        if (Engine::GameObject* status = initiatedDriverStatusGO.Get(); status && pools) pools->ReturnToPool(status);
        return;
    }
    if (!vehicle || !pools || !DriverStatusPrefab.Get()) {
        Engine::Log::Error("{}: no driver status can be taken for the vehicle", name());
        return;
    }
    Engine::GameObject* taken = pools->GetFromPool(DriverStatusPrefab.Get());
    ::DriverStatus* status = taken ? taken->GetComponent<::DriverStatus>() : nullptr;
    if (!status) {
        Engine::Log::Error("{}: the driver status template has no DriverStatus", name());
        return;
    }
    initiatedDriverStatusGO = taken;
    const Engine::Ref<DrivableVehicle> owner(vehicle);
    const auto damage = Engine::Bind(vehicle, &DrivableVehicle::OnDriverStatusDamageEvent);
    // Runs when the status goes back to the pool. If the handler stayed on, a reused status would
    // go on reporting damage to this vehicle. Removal needs the same bound value that is added
    // below.
    pools->AddBeforeReturnEvent(taken, [this, owner, damage, ref = Engine::Ref<::DriverStatus>(status)](Engine::GameObject*) {
        if (::DriverStatus* returned = ref.Get(); returned && owner.Get()) returned->DamageEvent.Remove(damage);
        initiatedDriverStatusGO = nullptr;
    });
    taken->transform()->SetParent(vehicle->transform(), false);
    if (const Game::Vehicle::VehicleSpecific* parts = vehicle->VehicleSpecificPrefab.Get()) {
        taken->transform()->SetLocalPositionAndRotation(parts->PlayerDriverStatusPosition,
                                                        Engine::Quaternion::Euler(parts->PlayerDriverStatusRotation));
    }
    InitiatedDriverStatus = status;
    status->DamageEvent += damage;
    status->Init(gameObject(), vehicle->DriverIsVulnerable());
    // He is hit through it: it starts with his health and stands for his side.
    status->Health.Setup(Health.Current, Health.Max);
    status->Faction = Faction;
    vehicle->CurrentDriver = status;
    // With a delay of 1.5 the status is linked now but stays inactive for 1.5 seconds. If it is
    // back in the pool by then, the reference is empty and nothing is activated.
    if (delayedActivateTime > 0.0f) {
        taken->SetActive(false);
        Invoke("DelayedDriverStatusActivator", delayedActivateTime);
    }
}

void Player::DelayedDriverStatusActivator() {
    if (Engine::GameObject* status = initiatedDriverStatusGO.Get()) status->SetActive(true);
}

void Player::setHPosZ() {
    if (Engine::Transform* hips = hipsNew1.Get()) hips->SetLocalPosition(origHipLoc);
}

void Player::ApplyOffset(const Engine::Vector3& offset) {
    // An inactive object starts no routine, so the offset is dropped then, not kept for later.
    if (gameObject()->activeInHierarchy()) StartRoutine(ApplyOffsetAtEndOfFrame(offset));
}

// The offset is taken by value, since the caller's reference may be gone when the routine resumes.
// The position is read after the wait, so two offsets given in one frame add up.
Engine::Routine Player::ApplyOffsetAtEndOfFrame(Engine::Vector3 offset) {
    co_await Engine::EndOfFrame();
    transform()->SetPosition(transform()->position() + offset);
}

}  // namespace Game::Character::CharacterController
