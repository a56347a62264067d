/*
 * Runs a launcher and two guns while a mech is set. Init takes the weapons and subscribes, Update
 * polls the buttons every frame, and the event handlers turn attacks and hits into sound, effects,
 * recharge and damage. The guns are held to the permitted angle, the launcher is not.
 * DirectionPermittedForShooting also serves the animation controller, so the shooting pose and the
 * guns follow the same rule. DeInit has to run before a second Init, which would append to the
 * subscriptions.
 */
#include "game/vehicles/controllers/MechGunController.h"

#include "game/camera/Controls.h"
#include "game/camera/MechControlPanel.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/hero/damage/HitEntity.h"
#include "game/interface/audio/PointSoundManager.h"
#include "game/vehicles/DrivableMech.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/controllers/VehicleGuns.h"

#include "engine/math/Mathf.h"

#include <cmath>

using Game::Character::Controls;
using Game::Character::MechControlPanel;
using Game::Character::CharacterController::HitEntity;

namespace Game::Mech {

using Game::Weapons::RangedWeapon;
using Game::Weapons::Weapon;

void MechGunController::Awake() { audioSource = GetComponent<Engine::AudioSource>(); }

void MechGunController::Init(DrivableMech* mech, HitEntity* driver) {
    currentMech = mech;
    driverEntity = driver;
    // Without a mech nothing is taken, and Update stays idle.
    if (!mech) return;
    vehStatus = mech->GetComponentInChildren<Game::Vehicle::VehicleStatus>(true);
    // Raises the panel's error in a scene without it.
    RechargeIndicator = MechControlPanel::Instance()->ReloadIndicator;

    Engine::Transform* launcherPoint = mech->LauncherPoint1.Get();
    Engine::Transform* launcherParent = launcherPoint ? launcherPoint->parent() : nullptr;
    if (RangedWeapon* launcher = Game::Vehicle::VehicleGuns::Take(LauncherPrefab.Get(), launcherParent, launcherPoint, driver)) {
        rangeWeaponProjectile = launcher;
        subscriptions.push_back(launcher->PerformAttackEvent.Add(Engine::Bind(this, &MechGunController::WeaponAttackEvent)));
    }
    Engine::Transform* points[2] = {mech->LasergunPoint1.Get(), mech->LasergunPoint2.Get()};
    Engine::Ref<RangedWeapon>* slots[2] = {&rangedWeapon1, &rangedWeapon2};
    for (int i = 0; i < 2; ++i) {
        RangedWeapon* gun = Game::Vehicle::VehicleGuns::Take(RangedWeaponPrefab.Get(), points[i], nullptr, driver);
        *slots[i] = gun;
        if (!gun) continue;
        subscriptions.push_back(gun->InflictDamageEvent.Add(Engine::Bind(this, &MechGunController::InflictDamageEvent)));
        // Both guns fire on the same button, so only the first one plays the sound; hits are
        // handled for both.
        if (i == 0) subscriptions.push_back(gun->PerformAttackEvent.Add(Engine::Bind(this, &MechGunController::GunAttackEvent)));
    }
}

void MechGunController::DeInit() {
    for (RangedWeapon* gun : {rangeWeaponProjectile.Get(), rangedWeapon1.Get(), rangedWeapon2.Get()}) {
        if (!gun) continue;
        // Tokens are kept in one list without their gun or event, so each is removed from both
        // events of a weapon before that weapon goes back to the pool and can serve someone else.
        for (const Engine::Subscription& s : subscriptions) {
            gun->InflictDamageEvent.Remove(s);
            gun->PerformAttackEvent.Remove(s);
        }
        Game::Vehicle::VehicleGuns::Return(gun);
    }
    subscriptions.clear();
    rangeWeaponProjectile = rangedWeapon1 = rangedWeapon2 = nullptr;
    RechargeIndicator = nullptr;
    vehStatus = nullptr;
    currentMech = nullptr;
    driverEntity = nullptr;
}

HitEntity* MechGunController::Driver() const {
    // The entity given to Init comes first; the vehicle status is the fallback, and the result can
    // still be null.
    if (HitEntity* driver = driverEntity.Get()) return driver;
    const Game::Vehicle::VehicleStatus* status = vehStatus.Get();
    return status ? status->GetVehicleDriver() : nullptr;
}

bool MechGunController::DirectionPermittedForShooting(const Engine::Vector3& direction) const {
    if (!LimitedShotDirections) return true;
    const DrivableMech* mech = currentMech.Get();
    // A zero direction has no angle and is refused.
    if (!mech || direction.sqrMagnitude() <= 0.0f) return false;
    const Engine::Vector3 d = direction.normalized();
    const Engine::Vector3 f = mech->transform()->forward();
    // The permitted side lies opposite the mech's forward axis. The sine below cannot tell front
    // from back: with forward (0, 0, 1) an aim of (0, 0, 1) would also give 0 degrees, and only
    // this test refuses it.
    if (Engine::Vector3::Dot(f, d) > -0.2f) return false;
    // For forward (0, 0, 1) and aim (0.5, 0, -0.866) the cross product's y is -0.5, so the angle
    // is 30 degrees. The clamp keeps rounding from pushing the value outside asin's range.
    const float s = std::clamp(Engine::Vector3::Cross(d, f).y, -1.0f, 1.0f);
    return std::abs(std::asin(s) * Engine::Mathf::Rad2Deg) <= static_cast<float>(PermittedAngleForShooting);
}

void MechGunController::Update() {
    if (!currentMech.Get()) return;
    if (Controls::GetButton(LauncherButton)) ShootLauncher();
    if (Controls::GetButton(GunsButton)) ShootGuns();
    Engine::UI::Image* fill = RechargeIndicator.Get();
    RangedWeapon* launcher = rangeWeaponProjectile.Get();
    if (fill && launcher) fill->SetFillAmount(launcher->GetRechargeStatus());
}

void MechGunController::ShootLauncher() {
    RangedWeapon* launcher = rangeWeaponProjectile.Get();
    if (!launcher) return;
    HitEntity* driver = Driver();
    launcher->Attack(driver, Game::Vehicle::VehicleGuns::CameraShot(launcher, driver));
}

void MechGunController::ShootGuns() {
    HitEntity* driver = Driver();
    for (RangedWeapon* gun : {rangedWeapon1.Get(), rangedWeapon2.Get()}) {
        if (!gun) continue;
        const Engine::Vector3 direction = Game::Vehicle::VehicleGuns::CameraShot(gun, driver);
        // Each gun is tested with its own direction, so near the limit one can fire while the
        // other holds.
        if (DirectionPermittedForShooting(direction)) gun->Attack(driver, direction);
    }
}

void MechGunController::InflictDamageEvent(Weapon* weapon, HitEntity* owner, HitEntity* victim, const Engine::Vector3& hitPos,
                                           const Engine::Vector3& hitVector, float defenceReduction) {
    if (!victim || !weapon) return;
    victim->OnHit(Weapon::DamageType::Bullet, owner, weapon->Damage, hitPos, hitVector, defenceReduction);
}

void MechGunController::GunAttackEvent(Weapon* weapon) {
    if (weapon) weapon->PlayAttackSound(audioSource.Get());
}

void MechGunController::WeaponAttackEvent(Weapon* weapon) {
    auto* launcher = dynamic_cast<RangedWeapon*>(weapon);
    if (!launcher) return;
    if (auto* sounds = Game::GlobalComponent::PointSoundManager::TryInstance())
        sounds->PlayCustomClipAtPoint(launcher->transform()->position(), launcher->SoundAttack);
    if (auto* effects = Game::Weapons::WeaponManager::Instance()) effects->StartShootSFX(launcher->Muzzle.Get(), launcher->ShotSfx);
    // Reached even when the sound or effects manager is missing, so recharging does not depend on
    // them.
    launcher->RechargeCall();
}

}  // namespace Game::Mech
