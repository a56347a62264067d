#pragma once
// The scene singleton that owns the hero: the current hero and his components, the scene's default hero (to
// come back to after a temporary character was switched in) and the hero's shared ragdoll. It answers which
// hit entity enemies attack and whether an NPC sees the hero.
#include "game/combat/weapons/WeaponController.h"
#include "game/hero/StuffHelper.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"

namespace Game::Character::CharacterController {
class HitEntity;
class Player;
class PlayerSetuperHelper;
}  // namespace Game::Character::CharacterController
namespace Game::Character::Modes {
class CameraMode;
}

namespace Game::Character::CharacterController {

class AnimationController;

class PlayerManager : public Engine::Behaviour {
    ENGINE_COMPONENT(PlayerManager)
public:
    // The driver status the last PlayerAsTarget found under a car-controller body; null otherwise.
    static inline Engine::Ref<HitEntity> driverChaipi;

    // Layers that block a sight line, and the longest sight-line test.
    Engine::LayerMask PlayerSignlineMask = 0;
    float PlayerSignlineRadius = 50.0f;
    // The scene's default hero and his weapon controller.
    Engine::Ref<Game::Character::CharacterController::Player> DefaulPlayer;
    Engine::Ref<Game::Weapons::WeaponController> defaultWeaponController;
    // The current hero and his components.
    Engine::Ref<Game::Character::CharacterController::Player> Player;
    Engine::Ref<Game::Weapons::WeaponController> WeaponController;
    Engine::Ref<Game::Character::CharacterController::AnimationController> AnimationController;
    Engine::Ref<Game::Character::CharacterController::StuffHelper> CurrentStuffHelper;
    Engine::Ref<Engine::GameObject> defaultPlayerInstance;
    Engine::Ref<PlayerSetuperHelper> defaultHelper;
    Engine::Ref<Engine::GameObject> defaultRagdollInstance;
    // The camera's start mode when the default hero was set.
    Engine::Ref<Game::Character::Modes::CameraMode> defaulCameraMode;
    Engine::Ref<Engine::GameObject> currPlayerInstance;
    // The ragdoll the current hero uses.
    Engine::Ref<Engine::GameObject> playerRagdollInstance;

    // The registered manager, else the first one found in the scene (then kept); null when none.
    static PlayerManager* Instance();

    Game::Character::CharacterController::StuffHelper* DefaultStuffHelper() const { return defaultStuffHelper_.Get(); }
    Game::Character::CharacterController::StuffHelper* DefaultRagdollStuffHelper() const {
        return defaultRagdollStuffHelper_.Get();
    }
    Game::Weapons::WeaponController* DefaultWeaponController() const { return defaultWeaponController.Get(); }
    Game::Character::CharacterController::AnimationController* DefaulAnimationController() const;

    bool PlayerIsDefault() const;
    bool IsOriginalPlayer() const;
    // A vehicle get-in or get-out animation plays.
    bool IsGettingInOrOut() const;
    // The current hero's gun is reloading.
    bool WeaponIsRecharging() const;
    // The hero's ragdoll; made from his Ragdoll template on first use, inactive.
    Engine::GameObject* PlayerRagdoll();
    // What enemies attack: his driver status in a vehicle, his ragdoll's status while he lies in it, else him.
    HitEntity* PlayerAsTarget();
    // Nothing of the sight-line layers between the hero and the target.
    bool OnPlayerSignline(const Engine::Transform* target) const;
    bool OnPlayerSignline(const HitEntity* target) const { return OnPlayerSignline(target, PlayerSignlineRadius); }
    // The first `radius` metres towards the target are clear (a farther target counts as seen).
    bool OnPlayerSignline(const HitEntity* target, float radius) const;
    PlayerSetuperHelper* GetDefaultHelper();

    // The hero in Player becomes the default one and is set up.
    void SetDefualtPlayer();
    // Replaces the current hero by a copy of a hero template at his place.
    void SwitchPlayer(Engine::GameObject* newPlayer);
    // Back to the default hero at the current hero's place; nothing when the default hero plays.
    void ResetPlayer();

    void Awake() override;
    void OnDestroy() override;

private:
    // Out of a robot car form, out of a vehicle, out of a ragdoll.
    void ReleaseCurrentHero();
    void SetUpCamera(const PlayerSetuperHelper& helper, bool backToDefault);
    void ResetDefaultSuperKick();

    Engine::Ref<Game::Character::CharacterController::StuffHelper> defaultStuffHelper_;
    Engine::Ref<Game::Character::CharacterController::StuffHelper> defaultRagdollStuffHelper_;
    Engine::Ref<Game::Character::CharacterController::AnimationController> defaulAnimationController_;
};

}  // namespace Game::Character::CharacterController
