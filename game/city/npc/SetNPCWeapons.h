#pragma once
// Sits on an NPC template: each time the NPC is enabled it draws one weapon case by weight for its smart
// controller.
#include "game/city/npc/SpecificNPCLinks.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Game::Enemy {
class BaseNPC;
class WeaponForSmartHumanoidNPC;
}  // namespace Game::Enemy

class SetNPCWeapons : public Engine::Behaviour {
    ENGINE_COMPONENT(SetNPCWeapons)
public:
    struct weaponOpt {
        Engine::Ref<Game::Enemy::WeaponForSmartHumanoidNPC> weapon;
        int chance = 0;
    };

    // The NPC whose links get the case; the one at or below this object when not set.
    Engine::Ref<Game::Enemy::BaseNPC> npcLinkObject;
    Engine::Ref<Game::Enemy::WeaponForSmartHumanoidNPC> currentWeapons;
    std::vector<weaponOpt> weaponsList;
    int max = 0;

    void setRandomWeapon();
    // r in [0, 10 x the sum of chances): the first entry with r below 10 x its chance, r lowered past each.
    Game::Enemy::WeaponForSmartHumanoidNPC* getRandomWeapon();
    // The same walk for a given r.
    Game::Enemy::WeaponForSmartHumanoidNPC* PickFor(int r) const;

    void Awake() override;
    void OnEnable() override { setRandomWeapon(); }
};
