#pragma once
// The hand weapons of the game, as the editor authored them: one template per weapon (its model from the
// model kit, its weapon component with the values below, sounds from the sound library), built so a weapon
// slot's placeholder in the hand holds it: the grip at the origin, the barrel or blade along +Z.
//
//   guns:   "Weapon_Pistol", "Weapon_Revolver", "Weapon_Shotgun", "Weapon_SMG", "Weapon_Rifle",
//           "Weapon_EnergyGun" (its laser beam drawn by a tracer), "Weapon_Minigun", each with a "Muzzle" point
//           at the barrel's end, a tracer and its shot effect;
//   launchers: "Weapon_RocketLauncher", "Weapon_GrenadeLauncher" (lobbing), "Weapon_HomingLauncher", firing
//           the projectiles of ProjectileTemplates from the "Muzzle" at the tube's end;
//   melee:  "Weapon_Knife", "Weapon_Bat", "Weapon_BattleAxe", each with the trigger of its moves on the blade
//           or head.
// The fists are no template: they are a character's own hands and feet (AddFists).
#include "game/combat/weapons/WeaponEnums.h"
#include "game/hero/damage/WeaponNameList.h"

#include <span>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
}
namespace Game::Items {
class GameItem;
}
namespace Game::Weapons {
class WeaponController;
}

namespace Content::Weapons {

// One weapon of the kit, with the item that puts it in the loadout.
struct WeaponRow {
    const char* templateName;
    Game::Character::CharacterController::WeaponNameList name;
    Game::Weapons::WeaponTypes type;
    Game::Weapons::AmmoTypes ammo;  // None for melee weapons
    int itemId;
};

// One kind of ammunition and its item.
struct AmmoRow {
    Game::Weapons::AmmoTypes type;
    int itemId;
    int perStack;
};

class WeaponKit {
public:
    // The combat layer of a hero's animator: the shooting state (clip at "ShootSpeed", cued by the shooting
    // assistant while "Shooting" is on) and one state per melee move used (entered by the "MeleeAttack" trigger
    // with the move in "Melee", cued by the melee hit assistant), with punch, jab, kick, stab, swing, chop and
    // shoot clips under "Animation/HeroCombat/".
    static constexpr const char* kCombatController = "Animation/HeroCombat";
    // The item that unlocks a hero's universal weapon slot.
    static constexpr int kUniversalSlotItem = 301;

    static std::span<const WeaponRow> Weapons();
    static std::span<const AmmoRow> Ammunition();
    static const WeaponRow& Find(Game::Character::CharacterController::WeaponNameList name);

    static void RegisterTemplates();
    // A weapon's model alone (no weapon, no triggers) under root, for the menu's displays; "Fists" is a fist.
    static void AddModel(Engine::GameObject& root, std::string_view templateName);
    // The fists on a humanoid character: a MeleeWeapon "Fists" under root whose moves punch with the left and
    // the right hand and kick with the right foot, each through a trigger on that bone. Returns the weapon.
    static Engine::GameObject* AddFists(Engine::GameObject& root);
    // A humanoid hero's weapon holder on `hero` (with its audio source): the game's slot layout, 0 the fists on
    // `model` (AddFists), 1 Melee, 2 Additional, 3 Main, 4 Heavy, 5 Universal (to be bought with
    // `universalSlotItem` when one is given), each slot's placeholder in the right hand of `model`, a held
    // weapon pointing along the arm.
    static Game::Weapons::WeaponController* Arm(Engine::GameObject& hero, Engine::GameObject& model,
                                                Game::Items::GameItem* universalSlotItem);
};

}  // namespace Content::Weapons
