#pragma once
// A showroom of weapons in the world: the weapon looked at slides forward and the camera focuses on it. Only
// leaving the display is wired to a control: it slides the last weapon back and gives the camera back its mode
// and target.
#include "game/combat/weapons/WeaponEnums.h"
#include "game/hero/damage/WeaponNameList.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"

#include <vector>

namespace Game::Character::Modes {
class CameraMode;
}
namespace Game::Character::CharacterController {
class Player;
}

namespace Game::Shop {

class PlayerStoreProfile;

struct WeaponInSale {
    Game::Character::CharacterController::WeaponNameList WeaponName{};
    Game::Weapons::WeaponArchetype WeaponArchetype = Game::Weapons::WeaponArchetype::Ranged;
    Engine::Ref<Engine::GameObject> WeaponObject;
    Engine::Ref<Engine::GameObject> BulletsObject;
    float Damage = 0.0f;
    float AttackSpeed = 0.0f;
    int Price = 0;
    int BulletPrice = 0;
};

class AmmoShop : public Engine::Behaviour {
    ENGINE_COMPONENT(AmmoShop)
public:
    std::vector<WeaponInSale> Weapons;
    int PushStrength = -1;
    float PushSpeed = 0.1f;
    int currentWeapIndex = 0;
    Engine::Ref<Game::Character::Modes::CameraMode> cameraMode;
    Engine::Ref<Engine::GameObject> lastMovableObject;
    Engine::Ref<Game::Character::Modes::CameraMode> oldCameraMode;
    Engine::Ref<Engine::Transform> oldCameraTarget;
    Engine::Ref<PlayerStoreProfile> playerProfile;
    Engine::Ref<Game::Character::CharacterController::Player> playerController;
    Engine::Color textColor = Engine::Color::white;

    void DeInitShop();
    // Slides the model along its local x to PushStrength (forward) or 0, at most PushSpeed a frame.
    Engine::Routine MoveWeapon(Engine::Ref<Engine::GameObject> weaponGameObject, bool forward);
    void MoveWeaponImmediatly(Engine::GameObject* weaponGameObject, bool forward);
    void InitCamera();
    void DeInitCamera();

    static void DeclareMessages(Engine::MessageTable& table) {
        table.Add("DeInitShop", &AmmoShop::DeInitShop);
        table.Add("InitCamera", &AmmoShop::InitCamera);
    }
};

}  // namespace Game::Shop
