/*
 * Gathers the weapons under a pooled case once, then lends them to a controller and takes them
 * back. Init hangs the hand placeholders on the NPC and appends the weapons to the controller's
 * list; DeInit reverses both, so the case is whole again for its next user.
 */
#include "game/city/npc/WeaponForSmartHumanoidNPC.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/SmartHumanoidWeaponController.h"
#include "game/combat/weapons/RangedWeapon.h"

namespace Game::Enemy {

using Game::Weapons::RangedWeapon;
using Game::Weapons::Weapon;

void WeaponForSmartHumanoidNPC::WeaponsInitialize() {
    if (!gathered_) {
        gathered_ = true;
        weaponsInCase.clear();
        weaponsStartAmmo.clear();
        for (Weapon* weapon : gameObject()->GetComponentsInChildren<Weapon>(true)) {
            weaponsInCase.emplace_back(weapon);
            const auto* ranged = dynamic_cast<RangedWeapon*>(weapon);
            // Other weapons store 0 to keep both lists matched by index.
            weaponsStartAmmo.push_back(ranged ? ranged->AmmoOutOfCartridgeCount : 0);
            weapon->gameObject()->SetActive(false);
        }
        return;
    }
    // Later takes restore the reserve: a gun first seen with 30 rounds and returned with 12 starts
    // again at 30.
    for (std::size_t i = 0; i < weaponsInCase.size() && i < weaponsStartAmmo.size(); ++i)
        if (auto* ranged = dynamic_cast<RangedWeapon*>(weaponsInCase[i].Get()))
            ranged->AmmoOutOfCartridgeCount = weaponsStartAmmo[i];
}

// Passing false keeps the local pose, so the placeholder sits relative to its new parent.
void WeaponForSmartHumanoidNPC::MovePlaceholder(Engine::GameObject* placeholder, Engine::Transform* target) {
    if (placeholder && target) placeholder->transform()->SetParent(target, false);
}

void WeaponForSmartHumanoidNPC::Init(BaseNPC* npc, SmartHumanoidWeaponController* controller) {
    // Must precede the moves below: the first gathering searches the case's children, and a weapon
    // under a moved placeholder would be missed.
    WeaponsInitialize();
    if (npc) {
        const SpecificNPCLinks& links = npc->SpecificNpcLinks;
        if (links.RightHand.Get()) MovePlaceholder(RightHandWeaponPlaceholder.Get(), links.RightHand->transform());
        if (links.LeftHand.Get()) MovePlaceholder(LeftHandWeaponPlaceholder.Get(), links.LeftHand->transform());
    }
    currentWeaponController = controller;
    if (controller)
        for (const auto& weapon : weaponsInCase)
            if (weapon.Get()) controller->Weapons.push_back(weapon);
}

void WeaponForSmartHumanoidNPC::DeInit() {
    if (SmartHumanoidWeaponController* controller = currentWeaponController.Get()) controller->Weapons.clear();
    currentWeaponController = nullptr;
    MovePlaceholder(RightHandWeaponPlaceholder.Get(), transform());
    MovePlaceholder(LeftHandWeaponPlaceholder.Get(), transform());
}

}  // namespace Game::Enemy
