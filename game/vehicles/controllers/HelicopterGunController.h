#pragma once
// The helicopter's guns while the hero flies it: a pooled minigun on the minigun point ("Fire") and a pooled
// launcher whose muzzle moves from rocket point to rocket point with every shot ("Fire2"), both along the
// camera's aim mirrored to the front of the helicopter, only while the helicopter flies.
#include "game/combat/weapons/RangedWeapon.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Game::Vehicle {

class DrivableHelicopter;
class HelicopterController;
class VehicleStatus;

class HelicopterGunController : public Engine::Behaviour {
    ENGINE_COMPONENT(HelicopterGunController)
public:
    static constexpr const char* MinigunShootStateName = "Fire";
    static constexpr const char* LauncherShootStateName = "Fire2";
    static constexpr float MinigunXMaxAngle = 45.0f;
    static constexpr float MinigunYMaxAngle = 70.0f;
    static constexpr float LauncherXMaxAngle = 10.0f;
    static constexpr float LauncherYMaxAngle = 70.0f;

    // Gun templates, each carrying a RangedWeapon.
    Engine::Ref<Engine::GameObject> MinigunPrefab;
    Engine::Ref<Engine::GameObject> LauncherPrefab;

    void Init(DrivableHelicopter* helicopter, Game::Character::CharacterController::HitEntity* driver);
    void DeInit();

    Game::Weapons::RangedWeapon* Minigun() const { return minigunInstance.Get(); }
    Game::Weapons::RangedWeapon* Launcher() const { return launcherInstance.Get(); }
    int CurrentLauncherPointIndex() const { return currentLauncherPointIndex; }

    void Awake() override;
    void FixedUpdate() override;

private:
    Game::Weapons::RangedWeapon* TakeGun(Engine::GameObject* prefab, Engine::Transform* point,
                                         Game::Character::CharacterController::HitEntity* driver);
    void SetShootIndicator();
    void Shooting();
    void ShootFromWeapon(Game::Weapons::RangedWeapon* weapon);
    void InflictDamageEvent(Game::Weapons::Weapon* weapon, Game::Character::CharacterController::HitEntity* owner,
                            Game::Character::CharacterController::HitEntity* victim, const Engine::Vector3& hitPos,
                            const Engine::Vector3& hitVector, float defenceReduction);
    void OverallWeaponAttackEvent(Game::Weapons::Weapon* weapon);
    void LauncherAttackEvent(Game::Weapons::Weapon* weapon);

    std::vector<Engine::Ref<Engine::Transform>> launcherPoints;
    int currentLauncherPointIndex = 0;
    Engine::Ref<Game::Weapons::RangedWeapon> minigunInstance;
    Engine::Ref<Game::Weapons::RangedWeapon> launcherInstance;
    Engine::Ref<DrivableHelicopter> currentHelicopter;
    Engine::Ref<HelicopterController> helicopterController;
    Engine::Ref<VehicleStatus> vehStatus;
    Engine::Ref<Engine::AudioSource> audioSource;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Game::Vehicle
