/*
 * Aims and fires the tank's cannon while the hero drives. Init borrows a cannon, listens to its
 * attack event and prepares the turret's body and hinge; DeInit must run before the next Init, so
 * that the borrowed cannon is given back. In between, FixedUpdate turns the camera's aim point
 * into turret torque and barrel pitch, while Update shows the reload and passes on the fire
 * button. Both do nothing while EngineOn is false. The effects of a shot hang on the cannon's
 * event, not on the button.
 */
#include "game/vehicles/controllers/TankGunController.h"

#include "game/camera/Controls.h"
#include "game/camera/TankControlPanel.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/TargetManager.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/hero/damage/HitEntity.h"
#include "game/interface/audio/PointSoundManager.h"
#include "game/vehicles/DrivableTank.h"
#include "game/vehicles/controllers/TankController.h"
#include "game/vehicles/controllers/VehicleGuns.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

using Game::Character::Controls;
using Game::Character::TankControlPanel;
using Game::Character::CharacterController::HitEntity;

namespace Game::Vehicle {

using Game::Weapons::RangedWeapon;

void TankGunController::Init(DrivableTank* tank, HitEntity* driver) {
    currentTank = tank;
    if (!tank) return;
    currTankController = dynamic_cast<TankController*>(tank->Controller());
    Tower = tank->Tower;
    MainGun = tank->MainGun;
    MainGunOut = tank->MainGunOut;
    Engine::Transform* muzzle = MainGunOut.Get() ? MainGunOut->transform() : nullptr;
    if (RangedWeapon* cannon = VehicleGuns::Take(LauncherPrefab.Get(), muzzle, muzzle, driver)) {
        tankWeapon = cannon;
        attackSubscription = cannon->PerformAttackEvent.Add(Engine::Bind(this, &TankGunController::WeaponAttackEvent));
    }
    towerBody = Tower.Get() ? Tower->GetComponent<Engine::RigidBody>() : nullptr;
    joint = Tower.Get() ? Tower->GetComponent<Engine::HingeJoint>() : nullptr;
    if (Engine::RigidBody* body = towerBody.Get()) body->SetMaxAngularVelocity(MaximumAngularVelocity);
    JointConfiguration();
}

// Lets the turret turn by MaximumRotaitonLimit to either side: 160 allows -160 to 160 degrees and
// leaves a 40 degree arc it cannot enter. The limits are read, changed and written back whole, so
// their other fields keep the joint's values.
void TankGunController::JointConfiguration() {
    Engine::HingeJoint* hinge = joint.Get();
    if (!hinge) return;
    if (!UseLimitsForRotation) {
        hinge->SetUseLimits(false);
        return;
    }
    Engine::JointLimits limits = hinge->limits();
    limits.min = -static_cast<float>(MaximumRotaitonLimit);
    limits.max = static_cast<float>(MaximumRotaitonLimit);
    hinge->SetLimits(limits);
    hinge->SetUseLimits(true);
}

// A missing controller counts as engine off, so neither aiming nor firing needs its own null test.
bool TankGunController::EngineOn() const {
    const TankController* controller = currTankController.Get();
    return controller && controller->IsInitialized && controller->engineEnabled;
}

void TankGunController::FixedUpdate() {
    RangedWeapon* cannon = tankWeapon.Get();
    if (!EngineOn() || !cannon) return;
    auto* targeting = Game::Weapons::TargetManager::Instance();
    if (!targeting) return;
    const Game::Weapons::CastResult& aim = targeting->ShootFromCamera(cannon->WeaponOwner(), cannon->ScatterVector(), cannon);
    MoveBarrel(aim.HitPosition);
}

void TankGunController::MoveBarrel(const Engine::Vector3& target) {
    Engine::RigidBody* body = towerBody.Get();
    Engine::Transform* tower = Tower.Get() ? Tower->transform() : nullptr;
    if (!body || !tower) return;
    const Engine::Vector3 local = tower->InverseTransformPoint(target).normalized();
    // The direction is scaled to length one in the turret's own space, so x runs from -1 to 1. A
    // level target 30 degrees to the side gives 0.5, hence a torque of 50 at RotationTorque 100,
    // and the push fades as the turret comes round.
    inputSteer = local.x;
    body->AddTorque(tower->up() * (static_cast<float>(RotationTorque) * inputSteer), Engine::ForceMode::Force);

    Engine::Transform* barrel = MainGun.Get() ? MainGun->transform() : nullptr;
    if (!barrel) return;
    const Engine::Vector3 toTarget = target - barrel->position();
    // A target on the barrel's own pivot gives LookRotation no direction to face.
    if (toTarget.sqrMagnitude() < 1e-6f) return;
    // The share of the remaining angle covered in this step: with a step of 0.02 s, 0.02 * 5 =
    // 0.1, so the barrel slows as it closes in.
    const float t = Engine::Time::fixedDeltaTime() * static_cast<float>(MainGunSlerpSpeed);
    barrel->SetRotation(Engine::Quaternion::Slerp(barrel->rotation(), Engine::Quaternion::LookRotation(toTarget, tower->up()), t));
    // The barrel keeps only its pitch, within its limits: below 180 it points down, above it up.
    const float pitch = barrel->localEulerAngles().x;
    // An upward pitch of 330 becomes -30 and is held at -25; a downward 15 is held at 10.
    float limited = pitch;
    if (pitch > 0.0f && pitch < 180.0f) {
        limited = std::min(pitch, MinElevationLimit);
    } else if (pitch > 180.0f && pitch < 360.0f) {
        limited = std::max(pitch - 360.0f, -MaxElevationLimit);
    } else {
        return;
    }
    // The slerp may also have turned the barrel sideways; zero yaw and roll leave that movement to
    // the turret.
    barrel->SetLocalRotation(Engine::Quaternion::Euler(limited, 0.0f, 0.0f));
}

void TankGunController::Update() {
    RangedWeapon* cannon = tankWeapon.Get();
    if (!EngineOn() || !cannon) return;
    if (TankControlPanel* panel = TankControlPanel::Instance()) panel->setReloadValue(cannon->GetRechargeStatus());
    if (!Controls::GetButton(FireButton)) return;
    const Engine::Transform* muzzle = cannon->Muzzle.Get() ? cannon->Muzzle.Get() : cannon->transform();
    cannon->Attack(nullptr, muzzle->forward());
}

void TankGunController::WeaponAttackEvent(Game::Weapons::Weapon* weapon) {
    auto* cannon = dynamic_cast<RangedWeapon*>(weapon);
    if (!cannon) return;
    ++shots;
    if (auto* sounds = Game::GlobalComponent::PointSoundManager::TryInstance())
        sounds->PlayCustomClipAtPoint(cannon->transform()->position(), cannon->SoundAttack);
    if (auto* effects = Game::Weapons::WeaponManager::Instance()) effects->StartShootSFX(cannon->Muzzle.Get(), cannon->ShotSfx);
    // VelocityChange ignores mass, so FirekickForce acts here as a change of speed and a heavier
    // turret is kicked just as hard.
    if (Engine::RigidBody* body = towerBody.Get())
        body->AddForce(-body->transform()->forward() * static_cast<float>(FirekickForce), Engine::ForceMode::VelocityChange);
    cannon->RechargeCall();
}

void TankGunController::DeInit() {
    if (RangedWeapon* cannon = tankWeapon.Get()) {
        // Detached before the cannon goes back, or its next user's shots could still reach this
        // controller.
        cannon->PerformAttackEvent.Remove(attackSubscription);
        VehicleGuns::Return(cannon);
    }
    tankWeapon = nullptr;
    attackSubscription = {};
    if (Engine::Transform* barrel = MainGun.Get() ? MainGun->transform() : nullptr) {
        const Engine::Vector3 e = barrel->eulerAngles();
        // Negative pitch points up: the barrel is left raised by MaxElevationLimit in world space,
        // with its heading and roll kept.
        barrel->SetRotation(Engine::Quaternion::Euler(-MaxElevationLimit, e.y, e.z));
    }
    currTankController = nullptr;
    currentTank = nullptr;
    towerBody = nullptr;
    joint = nullptr;
}

}  // namespace Game::Vehicle
