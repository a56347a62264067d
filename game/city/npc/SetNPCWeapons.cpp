/*
 * Draws one weapon case by weight and writes it both to this component and to the linked NPC's
 * links, replacing the earlier draw.
 */
#include "game/city/npc/SetNPCWeapons.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/WeaponForSmartHumanoidNPC.h"

#include "engine/math/Random.h"

using Game::Enemy::WeaponForSmartHumanoidNPC;

void SetNPCWeapons::Awake() {
    if (!npcLinkObject.Get()) npcLinkObject = GetComponentInChildren<Game::Enemy::BaseNPC>(true);
}

WeaponForSmartHumanoidNPC* SetNPCWeapons::PickFor(int r) const {
    for (const weaponOpt& option : weaponsList) {
        // With chances 1 and 3, r runs from 0 to 39: 0 to 9 give the first entry, the rest drop by
        // 10 and give the second.
        if (r < 10 * option.chance) return option.weapon.Get();
        r -= 10 * option.chance;
    }
    return nullptr;
}

WeaponForSmartHumanoidNPC* SetNPCWeapons::getRandomWeapon() {
    max = 0;
    for (const weaponOpt& option : weaponsList) max += option.chance;
    if (max <= 0) return nullptr;
    return PickFor(Engine::Random::Range(0, 10 * max));
}

void SetNPCWeapons::setRandomWeapon() {
    currentWeapons = getRandomWeapon();
    if (Game::Enemy::BaseNPC* npc = npcLinkObject.Get()) npc->SpecificNpcLinks.UsingWeapons = currentWeapons;
}
