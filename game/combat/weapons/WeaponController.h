#pragma once
// A character's weapon holder. It keeps the weapon slots that the loadout fills, makes one slot's weapon the
// weapon in hand, records what the character's physics step asks to attack and performs it when the
// animator's attack state gives the cue; the weapon itself decides whether a shot or blow really happens.
// It connects the weapon in hand to the rest of the game: hits become OnHit calls, performed attacks play
// the attack sound, the muzzle flash and the camera kick, ammunition changes refresh the HUD counter.
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponSet.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace Game::Character::CharacterController {
class HitEntity;
class Player;
}  // namespace Game::Character::CharacterController
namespace Game::Shop {
class PlayerStoreProfile;
}
namespace Game::Items {
class GameItemWeapon;
}

namespace Game::Weapons {

class RangedWeapon;

// The recorded attack request; the cue repeats it until another request overwrites it.
class AttackTargetParameters {
public:
    Weapons::AttackMethod AttackMethod = Weapons::AttackMethod::None;
    Engine::Ref<Game::Character::CharacterController::HitEntity> Victim;
    Engine::Vector3 Direction;
};

class WeaponController : public Engine::Behaviour {
    ENGINE_COMPONENT(WeaponController)
public:
    bool DebugLog = false;
    Engine::Ref<Engine::AudioSource> AudioSource;
    Engine::Ref<Game::Character::CharacterController::HitEntity> Owner;
    Engine::Ref<Engine::UI::Text> AmmoText;
    Engine::Ref<Engine::UI::Image> WeaponImage;
    // Weapons for cycling by list position (the slot model does not use them).
    std::vector<Engine::Ref<Weapon>> Weapons;
    Engine::Ref<Weapon> StartWeapon;
    Weapons::WeaponSet WeaponSet;
    Engine::Ref<Weapon> currentWeapon;
    int currentSlotIndex = 0;
    int currentWeaponIndex = 0;
    AttackTargetParameters attackTargetParameters;
    Engine::Ref<Game::Shop::PlayerStoreProfile> playerProfile;
    Engine::Ref<Game::Character::CharacterController::Player> player;
    // The hero's melee damage stat; 0 until UpdatePlayerStats runs.
    float meleeWeaponDamageMultipler = 0.0f;

    Weapon* CurrentWeapon() const { return currentWeapon.Get(); }

    // Set-up, once per hero set-up: fists in hand, owner, no recorded request.
    void Initialization();
    // Puts the weapon in hand out of use (a gun returns its cartridge to the reserve).
    void Deinitialization();
    // Deinitialization, only for the default hero's controller.
    void OnExitToMenu();

    // Makes the slot's weapon current (nothing while locked).
    void ChooseSlot(int slotIndex);
    // The fists in hand unless the set is locked.
    void ActivateFists();
    // Puts the item's weapon into the slot; returns the item ID the slot held before, or -1 (locked set, or
    // no such slot). A temporary weapon never runs out of ammunition and is never saved.
    int EquipWeapon(Game::Items::GameItemWeapon* item, int slotIndex, bool temporary = false);
    void UnEquipWeapon(int slotIndex);
    // A fresh pooled copy of the slot's template under its placeholder, inactive.
    void UpdateWeaponSlotPlaceholder(int slotIndex);
    static WeaponSlotTypes GetTargetSlot(const Weapon* weapon);
    bool WeaponSlotIsEmpty(int slotIndex) const { return WeaponSet.SlotIsEmpty(slotIndex); }
    void LockWeponSet() { WeaponSet.Locked = true; }
    void UnlockWeponSet() { WeaponSet.Locked = false; }

    // Record what the next cue attacks (only while a weapon is in hand).
    void Attack();
    void Attack(Game::Character::CharacterController::HitEntity* victim);
    void Attack(const Engine::Vector3& direction);
    // The animator's cue: performs the recorded request with the weapon in hand.
    void AttackWithWeapon();
    // The animator's melee cue.
    void MeleeWeaponAttack(int meleeAttackState);
    // Hooks of the humanoid's aim input.
    void Aim() {}
    void Hold() {}
    void LostCurrentWeapon() {}
    void HideWeapon();
    void ShowWeapon();
    bool CheckIsThisWeaponControllerWeapon(const Weapon* weapon) const {
        return weapon && weapon == currentWeapon.Get();
    }
    // A gun with an empty cartridge is refilled at once.
    void CheckReloadOnWakeUp();
    // The hero's melee stats: damage multiplier and the melee slot's attack speed.
    void UpdatePlayerStats();
    // The gun's ammunition text in the HUD counter (hero only).
    void UpdateAmmoText(RangedWeapon* gun);
    void UpdateAmmoText();

    // The weapon list.
    void SwitchWeapon(bool right);
    bool ActivateWeaponByType(WeaponArchetype archetype);
    void AddWeaponInList(Weapon* weapon);
    void RemoveWeaponFromList(Weapon* weapon);
    void InitWeapon(int listPosition);
    // Points the list at the first weapon whose object has that name (position 0 when none), without
    // switching the weapon in hand.
    void GetWeapon(std::string_view objectName);

    void OnDestroy() override;

private:
    // The weapon in hand goes into use: icon, activation, Init, events, ammunition text.
    void InitWeapon();
    void DeInitWeapon(Weapon* weapon);
    void MakeCurrent(Weapon* weapon);
    bool OwnerIsHero() const;
    void SaveLoadout();

    void OnAttackPerformed(Weapon* weapon);
    void OnInflictDamage(Weapon* weapon, Game::Character::CharacterController::HitEntity* owner,
                         Game::Character::CharacterController::HitEntity* victim, const Engine::Vector3& hitPosition,
                         const Engine::Vector3& hitVector, float defenceReduction);
    void OnAmmoChanged(Weapon* weapon);
    void OnRechargeStarted(Weapon* weapon);
    void CameraKick(float strength);

    Engine::Subscription exitToMenu_;
};

}  // namespace Game::Weapons
