#pragma once
// The hero power-ups' scene singleton: binds them to the hero chosen at start-up, starts one at a time from the
// power-up buttons and keys, forwards the hero's animation events to the selected one, and sets off the two
// scene explosions they cause (reused for every blast; the hero is never hit by his own).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

#include <string>
#include <vector>

namespace Game::Character::CharacterController {
class HitEntity;
}
namespace Game::Character::CharacterController {
class RuvoBodyRefs;
}  // namespace Game::Character::CharacterController
namespace Game::Character::CharacterController {
class RuvoPowerUpPar;
}  // namespace Game::Character::CharacterController
namespace Game::Character::CharacterController {
class SuperPowersCountManager;
}  // namespace Game::Character::CharacterController
namespace Game::Character::CharacterController {
class AnimationController;
}
namespace Game::Effects {
class Explosion;
}

namespace Game::Character::CharacterController {
class HeroRuvoPowerUps : public Engine::Behaviour {
    ENGINE_COMPONENT(HeroRuvoPowerUps)
public:
    // Set when the manager is created.
    static HeroRuvoPowerUps* instance();

    Engine::Ref<Engine::Transform> player;
    Engine::Ref<Game::Character::CharacterController::AnimationController> playerAnimCont;
    Engine::Ref<Game::Character::CharacterController::RuvoBodyRefs> bodyRefs;
    Engine::Ref<Game::Character::CharacterController::HitEntity> HEOwner;
    // The scene's main camera when not set.
    Engine::Ref<Engine::Camera> mainCamera;
    // A release of key i starts power-up i.
    std::vector<Engine::KeyCode> keycodesPU;
    std::vector<Engine::Ref<Game::Character::CharacterController::RuvoPowerUpPar>> powerUpsArray;
    // The power-up selected last; cleared when one ends.
    Engine::Ref<Game::Character::CharacterController::RuvoPowerUpPar> currentCombo;
    Engine::Ref<Game::Effects::Explosion> damageExplosion;
    Engine::Ref<Game::Effects::Explosion> grenadeExplosion;
    Engine::Ref<Game::Character::CharacterController::SuperPowersCountManager> spCountManager;
    // Raised 1 s after the last end of a power-up while canPlayAds.
    Engine::BindingEvent<> eventOnComboCall;
    bool canPlayAds = true;

    // Binds the hero: his transform, animation controller, body references (added when missing) and hit entity.
    void Init(Engine::GameObject* currentPlayer);
    // The power-up buttons.
    void callForCombo(int index) { newComboFunc(index); }
    // Ignored while the selected power-up runs; index 3 is served by 0.
    void newComboFunc(int index);
    // Ends the selected power-up at once.
    void interuptPowerup();
    // The hero's animation events, for the selected power-up.
    void animEventMsg(const std::string& msg);
    void animEffectMsg(const std::string& msg);
    // A blast 1 m above the hero, and one at a point (the mask is the caller's, not the explosion's).
    void damageFunction(int damage, int range, int mask);
    void grenadeDamageFunction(const Engine::Vector3& position, int damage, int range, int mask);
    void powerUpEndedFunc();

    Engine::Camera* MainCamera();

    static void DeclareMessages(Engine::MessageTable& m);
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Blast(Game::Effects::Explosion* explosion, const Engine::Vector3& at, int damage, int range);
    Engine::Routine EndRoutine();
    Engine::RoutineHandle endRoutine_;
};

}  // namespace Game::Character::CharacterController
