#pragma once
// The weapon side of a humanoid NPC's combat controller: it hides and shows the weapon in hand.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::Enemy {

class SmartHumanoidWeaponController : public Engine::Behaviour {
    ENGINE_COMPONENT(SmartHumanoidWeaponController)
public:
    Engine::Ref<Engine::GameObject> CurrentWeapon;

    void HideWeapon() {
        if (Engine::GameObject* weapon = CurrentWeapon.Get()) weapon->SetActive(false);
    }
    void ShowWeapon() {
        if (Engine::GameObject* weapon = CurrentWeapon.Get()) weapon->SetActive(true);
    }
};

}  // namespace Game::Enemy
