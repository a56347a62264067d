#pragma once
// The weapon cases smart NPCs are armed from: each a pooled template with a placeholder for each hand, the
// right one holding the case's weapons (kit weapons and the NPC's fists), and the animator-state components
// the smart NPC controller's combat states name.
namespace Content::City {

class NpcWeaponCases {
public:
    static constexpr const char* kFists = "NpcWeapons_Fists";
    static constexpr const char* kPolice = "NpcWeapons_Police";  // pistol and fists
    static constexpr const char* kBat = "NpcWeapons_Bat";
    static constexpr const char* kKnife = "NpcWeapons_Knife";
    static constexpr const char* kMilitary = "NpcWeapons_Military";  // rifle and fists
    // The smart NPC's animator: locomotion, the get-out of a car, aim, shoot, recharge, melee moves and smash.
    static constexpr const char* kSmartController = "Animation/SmartNpc";

    static void RegisterTemplates();
};

}  // namespace Content::City
