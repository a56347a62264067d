#pragma once
// A gun: a cartridge and a reserve of ammunition, a timed recharge, a scatter cone, pellets for shotguns, an
// optional trace and visual projectile, and a shoot alarm that wakes the NPCs around. Every state query
// decides whether the owner may shoot now (cooldown, recharge, ammunition, a friendly in the line of fire);
// a shot spends one unit and casts one ray per pellet through the targeting manager, handing every enemy hit
// to the weapon's damage event. The hero's reserve lives in the shared container of the gun's ammunition
// type; other owners keep theirs in the gun.
#include "game/combat/weapons/Weapon.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <string>

namespace Game::Character::CharacterController {
class Player;
}

namespace Game::Weapons {

class CastResult;
class JointAmmoContainer;

class RangedWeapon : public Weapon {
    ENGINE_COMPONENT(RangedWeapon)
public:
    // The name of the child that is the muzzle when none is set.
    static constexpr const char* MuzzleName = "Muzzle";

    bool debugGun = false;
    // End point of the last pellet shot straight ahead; the visual projectile turns towards it.
    Engine::Vector3 TempCast;
    float ProjectileSpeed = 3000.0f;
    Engine::Ref<Engine::GameObject> Projectile;
    Engine::Ref<Engine::Camera> cameraMain;
    Weapons::RangedWeaponType RangedWeaponType = Weapons::RangedWeaponType::Pistol;
    // Shows every weapon object when a recharge starts.
    bool BigGun = false;
    ShotSFXType ShotSfx = ShotSFXType::Gun;
    // When set, every pellet shows a trace.
    Engine::Ref<Engine::GameObject> Tracer;
    std::shared_ptr<Engine::AudioClip> RechargeSound;
    int ShotgunBulletsCount = 8;
    float RechargeDelay = 1.0f;
    // Half-angle of the scatter cone in degrees; 0 shoots straight.
    float ScatterAngle = 0.0f;
    float FireKickPower = 0.0f;
    // False: the cartridge refills without reserve and the reserve is never counted down.
    bool IsFiniteAmmo = true;
    float ShootAlarmRange = 10.0f;
    Engine::Ref<Engine::Transform> Muzzle;
    // False: a camera shot that would leave the muzzle backwards goes along the camera's forward.
    bool IgnoreMuzzleDirection = false;
    bool IsRecharging = false;
    Engine::Ref<JointAmmoContainer> AmmoContainer;
    // Distance from which an NPC holding this gun opens fire.
    float RangedFireDistanceNPC = 15.0f;
    int AmmoCartridgeCapacity = 1;
    // The reserve of a gun without container.
    int AmmoOutOfCartridgeCount = 0;
    int ammoInCartridgeCount = 0;
    // Stamina per shot when the hero holds the gun; 0 means the gun uses ammunition.
    float EnergyCost = 0.0f;
    Engine::Vector3 LastHitDirectionVector;
    Engine::Vector3 LastHitPosition;
    float LastGetStateTime = 0.0f;
    // The layer "Character" and its mask, shared by all guns; -1 until the first gun is taken into use.
    static inline int characterLayerMask = 0;
    static inline int charactetLayerNumber = -1;
    float rechargeStartTime = 0.0f;
    float saveAmmoTimer = 5.0f;
    bool scatterCalculateFromMuzzle = false;
    Engine::Ref<Game::Character::CharacterController::Player> player;
    float maxScatterRadius = 0.0f;
    AttackEvent AmmoChangedEvent;
    AttackEvent RechargeStartedEvent;
    AttackEvent RechargeSuccessfullEvent;
    AttackEvent AfterAttackEvent;

    RangedWeapon() { Archetype = WeaponArchetype::Ranged; }

    void Start() override;
    void Init() override;
    void DeInit() override;
    // Straight ahead from the camera through the crosshair.
    void Attack(Game::Character::CharacterController::HitEntity* owner) override;
    void Attack(Game::Character::CharacterController::HitEntity* owner, const Engine::Vector3& direction) override;
    void Attack(Game::Character::CharacterController::HitEntity* owner,
                Game::Character::CharacterController::HitEntity* victim) override;

    virtual int AmmoInCartridgeCount() const;
    virtual void SetAmmoInCartridgeCount(int count) { ammoInCartridgeCount = count; }
    // Reserve and cartridge together.
    virtual int AmmoCount() const;
    virtual std::string AmmoCountText() const;
    virtual RangedAttackState GetRangedAttackState();
    // Spends (0 or less) from the cartridge or stamina, or adds (1 or more) to the reserve.
    virtual void ChangeAmmo(int amount);

    bool IsCartridgeEmpty() const { return AmmoInCartridgeCount() < 1; }
    // The container's count, else AmmoOutOfCartridgeCount.
    int Reserve() const;
    // State check and the spending of one shot; true when a shot may be fired now.
    bool PrepareAttack();
    Engine::Vector3 ScatterVector() { return GetScatterVector(); }
    float GetRechargeStatus() const;
    // Starts a recharge whatever the cartridge holds (vehicle guns).
    void RechargeCall();
    // An empty cartridge: starts a recharge when there is ammunition, offers help when there is none.
    void CheckRecharge();
    // The cartridge takes what the reserve can give (all of it for an infinite gun).
    void RechargeFinish();
    // The cartridge goes back to the reserve.
    void Discharge();
    void PlayRechargeSound(Engine::AudioSource* source) const { PlaySound(source, RechargeSound); }
    void OnShootAlarm(Game::Character::CharacterController::HitEntity* owner,
                      Game::Character::CharacterController::HitEntity* victim);
    void SetScatterCalculateFromMuzzle() { scatterCalculateFromMuzzle = true; }

protected:
    // The hero's stamina per shot; with no stamina stat the hero has none to spend.
    float HeroStamina() const;
    void ChangeHeroStamina(float amount) const;
    // A new random offset inside the scatter cone, in the plane of the muzzle (or the owner).
    Engine::Vector3 GetScatterVector();
    // The first collider on the "Character" layer along the owner's line of fire is friendly to him.
    bool FriendlyInLineOfFire(bool needsHuman) const;
    void EnsureCharacterLayer();

private:
    Engine::Routine RechargeRoutine();
    void RechargeStart();
    void AddToReserve(int amount);
    // The result of one pellet: damage, trace, the last-hit record, the after-attack event and the alarm.
    void HandlePellet(Game::Character::CharacterController::HitEntity* owner, const CastResult& result,
                      const Engine::Vector3& direction);
    void LaunchProjectile();
    bool OwnerIsDefaultHero() const;
    void SaveContainer() const;
};

}  // namespace Game::Weapons
