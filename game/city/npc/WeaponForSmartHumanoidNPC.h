#pragma once
// A smart NPC's weapon case: a pooled template whose children are the weapons, with a placeholder for each
// hand. Its guns keep their magazines in the pool; their reserve is set back at every take.
#include "game/combat/weapons/Weapon.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Game::Enemy {

class BaseNPC;
class SmartHumanoidWeaponController;

class WeaponForSmartHumanoidNPC : public Engine::Behaviour {
    ENGINE_COMPONENT(WeaponForSmartHumanoidNPC)
public:
    Engine::Ref<Engine::GameObject> RightHandWeaponPlaceholder;
    Engine::Ref<Engine::GameObject> LeftHandWeaponPlaceholder;
    std::vector<Engine::Ref<Game::Weapons::Weapon>> weaponsInCase;
    std::vector<int> weaponsStartAmmo;
    Engine::Ref<SmartHumanoidWeaponController> currentWeaponController;

    // Placeholders onto the NPC's hands and the weapons into the layer's list.
    void Init(BaseNPC* npc, SmartHumanoidWeaponController* controller);
    // Weapons out of the layer's list and the placeholders back into the case.
    void DeInit();
    void WeaponsInitialize();
    static void MovePlaceholder(Engine::GameObject* placeholder, Engine::Transform* target);

private:
    bool gathered_ = false;
};

}  // namespace Game::Enemy
