#pragma once
// The hero power-ups' scene singleton. Only the binding to the hero, the interrupt and the ads switch exist so
// far; the power-ups themselves come with the combat subsystem.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>

class HitEntity;
namespace Game::Character::CharacterController {
class AnimationController;
}

class HeroRuvoPowerUps : public Engine::Behaviour {
    ENGINE_COMPONENT(HeroRuvoPowerUps)
public:
    // Set when the manager is created.
    static HeroRuvoPowerUps* instance();

    Engine::Ref<Engine::Transform> player;
    Engine::Ref<Game::Character::CharacterController::AnimationController> playerAnimCont;
    Engine::Ref<HitEntity> HEOwner;
    // While true the combo event is raised 1 s after a power-up ends.
    bool canPlayAds = true;

    // Binds the hero: his transform, animation controller and hit entity.
    void Init(Engine::GameObject* currentPlayer);
    // Ends the power-up in progress, when there is one.
    void interuptPowerup() {}
    void animEventMsg(const std::string& msg) { (void)msg; }
    void animEffectMsg(const std::string& msg) { (void)msg; }

    void Awake() override;
    void OnDestroy() override;
};
