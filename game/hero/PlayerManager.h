#pragma once
// Owner of the current and the default hero and of the hero's shared ragdoll. Only the hero link, the ragdoll
// and the target that enemies attack exist so far; the hero switch and the sight-line tests come with the
// hero's own work.
#include "game/combat/weapons/WeaponController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class HitEntity;
class Player;

namespace Game::Character::CharacterController {

class AnimationController;

class PlayerManager : public Engine::Behaviour {
    ENGINE_COMPONENT(PlayerManager)
public:
    // The current hero, his weapon controller and animation controller.
    Engine::Ref<::Player> Player;
    Engine::Ref<Weapons::WeaponController> WeaponController;
    Engine::Ref<Game::Character::CharacterController::AnimationController> AnimationController;
    // The default hero and his weapon controller.
    Engine::Ref<::Player> DefaulPlayer;
    Engine::Ref<Weapons::WeaponController> defaultWeaponController;
    // The ragdoll the current hero uses.
    Engine::Ref<Engine::GameObject> playerRagdollInstance;

    // The registered manager, else the first one found in the scene (then kept); null when none.
    static PlayerManager* Instance();

    Weapons::WeaponController* DefaultWeaponController() const { return defaultWeaponController.Get(); }
    bool PlayerIsDefault() const;
    // The current hero's gun is reloading.
    bool WeaponIsRecharging() const;
    // The hero's ragdoll; made from his Ragdoll template on first use, inactive.
    Engine::GameObject* PlayerRagdoll();
    // What enemies attack: his driver status in a vehicle, his ragdoll's status while he lies in it, else him.
    HitEntity* PlayerAsTarget();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Character::CharacterController
