#pragma once
// The hand weapons of the game, as the editor authored them: one template per weapon (its model from the
// model kit, its weapon component with the values below, sounds from the sound library), built so a weapon
// slot's placeholder in the hand holds it: the grip at the origin, the barrel or blade along +Z.
//
//   guns:   "Weapon_Pistol", "Weapon_Revolver", "Weapon_Shotgun", "Weapon_SMG", "Weapon_Rifle",
//           "Weapon_EnergyGun", "Weapon_Minigun", each with a "Muzzle" point at the barrel's end, a tracer and
//           its shot effect;
//   melee:  "Weapon_Knife", "Weapon_Bat", "Weapon_BattleAxe", each with the trigger of its moves on the blade
//           or head.
// The fists are no template: they are a character's own hands and feet (AddFists).
#include "game/combat/weapons/WeaponEnums.h"
#include "game/economy/WeaponNameList.h"

#include <span>
#include <string>

namespace Engine {
class GameObject;
}

namespace Content::Weapons {

// One weapon of the kit, with the item that puts it in the loadout.
struct WeaponRow {
    const char* templateName;
    WeaponNameList name;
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
    static std::span<const WeaponRow> Weapons();
    static std::span<const AmmoRow> Ammunition();
    static const WeaponRow& Find(WeaponNameList name);

    static void RegisterTemplates();
    // The fists on a humanoid character: a MeleeWeapon "Fists" under root whose moves punch with the left and
    // the right hand and kick with the right foot, each through a trigger on that bone. Returns the weapon.
    static Engine::GameObject* AddFists(Engine::GameObject& root);
};

}  // namespace Content::Weapons
