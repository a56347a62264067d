/*
 * Runs the guns between Init and DeInit: Init takes both and subscribes to their events,
 * FixedUpdate polls the buttons, and the guns answer through those events with damage, sound and
 * the next rocket point. Each shot passes through ShootFromWeapon, which picks the attacker and
 * turns the aim. Init only appends to the subscription list, so DeInit has to run before another
 * Init.
 */
#include "game/vehicles/controllers/HelicopterGunController.h"

#include "game/camera/Controls.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/hero/damage/HitEntity.h"
#include "game/vehicles/DrivableHelicopter.h"
#include "game/vehicles/HelicopterControlPanel.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/controllers/HelicopterController.h"
#include "game/vehicles/controllers/VehicleGuns.h"

using Game::Character::Controls;
using Game::Character::CharacterController::HitEntity;

namespace Game::Vehicle {

using Game::Weapons::RangedWeapon;
using Game::Weapons::Weapon;

void HelicopterGunController::Awake() { audioSource = GetComponent<Engine::AudioSource>(); }

void HelicopterGunController::Init(DrivableHelicopter* helicopter, HitEntity* driver) {
    currentHelicopter = helicopter;
    // With no helicopter no guns are taken, and ShootFromWeapon refuses to fire.
    if (!helicopter) return;
    launcherPoints = helicopter->RocketsPoints;
    currentLauncherPointIndex = 0;
    helicopterController = dynamic_cast<HelicopterController*>(helicopter->Controller());
    vehStatus = helicopter->GetComponentInChildren<VehicleStatus>(true);

    Engine::Transform* minigunPoint = helicopter->MinigunPoint.Get();
    if (RangedWeapon* minigun = VehicleGuns::Take(MinigunPrefab.Get(), minigunPoint, minigunPoint, driver)) {
        minigunInstance = minigun;
        // Only the minigun's hits become damage here; the launcher gets no such subscription.
        subscriptions.push_back(minigun->InflictDamageEvent.Add(Engine::Bind(this, &HelicopterGunController::InflictDamageEvent)));
        subscriptions.push_back(minigun->PerformAttackEvent.Add(Engine::Bind(this, &HelicopterGunController::OverallWeaponAttackEvent)));
    }
    Engine::Transform* firstRocketPoint = launcherPoints.empty() ? nullptr : launcherPoints.front().Get();
    if (RangedWeapon* launcher = VehicleGuns::Take(LauncherPrefab.Get(), firstRocketPoint, firstRocketPoint, driver)) {
        launcherInstance = launcher;
        subscriptions.push_back(launcher->PerformAttackEvent.Add(Engine::Bind(this, &HelicopterGunController::LauncherAttackEvent)));
        subscriptions.push_back(launcher->PerformAttackEvent.Add(Engine::Bind(this, &HelicopterGunController::OverallWeaponAttackEvent)));
    }
}

void HelicopterGunController::DeInit() {
    for (RangedWeapon* gun : {minigunInstance.Get(), launcherInstance.Get()}) {
        if (!gun) continue;
        // The list does not record which gun or event a token came from, so each token is offered
        // to both events. This has to precede the return: a gun going back to the pool still
        // subscribed would keep calling this controller in its next use.
        for (const Engine::Subscription& s : subscriptions) {
            gun->InflictDamageEvent.Remove(s);
            gun->PerformAttackEvent.Remove(s);
        }
        VehicleGuns::Return(gun);
    }
    subscriptions.clear();
    minigunInstance = launcherInstance = nullptr;
    currentHelicopter = nullptr;
    helicopterController = nullptr;
    vehStatus = nullptr;
    launcherPoints.clear();
}

void HelicopterGunController::FixedUpdate() {
    HelicopterController* controller = helicopterController.Get();
    // On the ground, or before the flight controller is initialised, neither the guns nor the
    // reload display are updated.
    if (!controller || !controller->InitializedGetter() || controller->IsGrounded()) return;
    SetShootIndicator();
    Shooting();
}

void HelicopterGunController::SetShootIndicator() {
    // A scene without the panel shows no reload state; the guns still fire.
    HelicopterControlPanel* panel = HelicopterControlPanel::TryInstance();
    RangedWeapon* launcher = launcherInstance.Get();
    if (panel && launcher) panel->setReloadValue(launcher->GetRechargeStatus());
}

void HelicopterGunController::Shooting() {
    if (Controls::GetButton(MinigunShootStateName)) ShootFromWeapon(minigunInstance.Get());
    if (Controls::GetButton(LauncherShootStateName)) {
        RangedWeapon* launcher = launcherInstance.Get();
        if (launcher && !launcherPoints.empty()) {
            // The muzzle is moved before the attack so that the shot leaves from the current
            // point. The index itself advances in LauncherAttackEvent, so holding the button
            // between shots stays on the same point.
            const std::size_t index = static_cast<std::size_t>(currentLauncherPointIndex) % launcherPoints.size();
            if (Engine::Transform* point = launcherPoints[index].Get()) launcher->Muzzle = point;
        }
        ShootFromWeapon(launcher);
    }
}

void HelicopterGunController::ShootFromWeapon(RangedWeapon* weapon) {
    DrivableHelicopter* helicopter = currentHelicopter.Get();
    if (!weapon || !helicopter) return;
    VehicleStatus* status = vehStatus.Get();
    HitEntity* driver = status ? status->GetVehicleDriver() : nullptr;
    // Without a driver in the vehicle status the shot is credited to the gun's owner.
    if (!driver) driver = weapon->WeaponOwner();
    const Engine::Transform* body = helicopter->transform();
    // A shot aimed behind the helicopter leaves to the front.
    Engine::Vector3 local = body->InverseTransformDirection(VehicleGuns::CameraShot(weapon, weapon->WeaponOwner()));
    // Only the forward part can change sign, in the helicopter's own axes: a local aim of (0.3,
    // 0.1, -0.9) becomes (0.3, 0.1, 0.9), keeping its sideways and vertical parts and its length.
    local.z = std::abs(local.z);
    weapon->Attack(driver, body->TransformDirection(local));
}

void HelicopterGunController::InflictDamageEvent(Weapon* weapon, HitEntity* owner, HitEntity* victim,
                                                 const Engine::Vector3& hitPos, const Engine::Vector3& hitVector,
                                                 float defenceReduction) {
    if (!victim || !weapon) return;
    victim->OnHit(Weapon::DamageType::Bullet, owner, weapon->Damage, hitPos, hitVector, defenceReduction);
}

void HelicopterGunController::OverallWeaponAttackEvent(Weapon* weapon) {
    if (weapon) weapon->PlayAttackSound(audioSource.Get());
}

void HelicopterGunController::LauncherAttackEvent(Weapon* weapon) {
    (void)weapon;
    if (launcherPoints.empty()) return;
    // With four points the index runs 0, 1, 2, 3, 0. The empty check above protects the division
    // by the list size.
    currentLauncherPointIndex = (currentLauncherPointIndex + 1) % static_cast<int>(launcherPoints.size());
}

}  // namespace Game::Vehicle
