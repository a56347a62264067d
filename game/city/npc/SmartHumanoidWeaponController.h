#pragma once
// The weapon side of a humanoid NPC's combat controller. Only hiding and showing the weapon in hand exist so
// far; the shooting comes with the city subsystem.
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
