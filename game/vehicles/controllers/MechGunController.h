#pragma once
// The mech's guns while the hero drives it: two pooled guns on the laser-gun points ("Fire"), which shoot only
// where DirectionPermittedForShooting allows, and a pooled launcher on the launcher point ("Fire2"), which
// shoots anywhere, all along the camera's aim; the mech panel's fill shows the launcher's recharge.
#include "game/combat/weapons/RangedWeapon.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Game::Vehicle {
class VehicleStatus;
}

namespace Game::Mech {

class DrivableMech;

class MechGunController : public Engine::Behaviour {
    ENGINE_COMPONENT(MechGunController)
public:
    static constexpr const char* GunsButton = "Fire";
    static constexpr const char* LauncherButton = "Fire2";

    bool LimitedShotDirections = false;
    int PermittedAngleForShooting = 25;
    // Gun templates carrying a RangedWeapon.
    Engine::Ref<Engine::GameObject> RangedWeaponPrefab;
    Engine::Ref<Engine::GameObject> LauncherPrefab;

    // The guns are owned by driver: the mech's own driver record is not set yet when the hero gets in.
    void Init(DrivableMech* mech, Game::Character::CharacterController::HitEntity* driver);
    void DeInit();
    bool DirectionPermittedForShooting(const Engine::Vector3& direction) const;

    Game::Weapons::RangedWeapon* Gun(int index) const { return index == 0 ? rangedWeapon1.Get() : rangedWeapon2.Get(); }
    Game::Weapons::RangedWeapon* Launcher() const { return rangeWeaponProjectile.Get(); }

    void Awake() override;
    void Update() override;

private:
    Game::Character::CharacterController::HitEntity* Driver() const;
    void ShootLauncher();
    void ShootGuns();
    void InflictDamageEvent(Game::Weapons::Weapon* weapon, Game::Character::CharacterController::HitEntity* owner,
                            Game::Character::CharacterController::HitEntity* victim, const Engine::Vector3& hitPos,
                            const Engine::Vector3& hitVector, float defenceReduction);
    void GunAttackEvent(Game::Weapons::Weapon* weapon);
    void WeaponAttackEvent(Game::Weapons::Weapon* weapon);

    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Game::Weapons::RangedWeapon> rangedWeapon1;
    Engine::Ref<Game::Weapons::RangedWeapon> rangedWeapon2;
    Engine::Ref<Game::Weapons::RangedWeapon> rangeWeaponProjectile;
    Engine::Ref<Engine::UI::Image> RechargeIndicator;
    Engine::Ref<Game::Vehicle::VehicleStatus> vehStatus;
    Engine::Ref<DrivableMech> currentMech;
    Engine::Ref<Game::Character::CharacterController::HitEntity> driverEntity;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Game::Mech
