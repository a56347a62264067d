#pragma once
// What the hero's second and fourth powers share: the effects on his hands they show and hide, a press of their
// named button that fires their animator trigger and shuts their gate for some seconds of game time, and the gate
// open again at once when he is disabled (hiding the hand effects).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string_view>

namespace Game::Character::CharacterController {
class AnimationController;
}

namespace Game::Character::CharacterController {
class HeroHandPower : public Engine::Behaviour {
    ENGINE_COMPONENT(HeroHandPower)
public:
    Engine::Ref<Engine::GameObject> EffectHandLeft;
    Engine::Ref<Engine::GameObject> EffectHandRight;
    bool PlayFlag = true;
    // Taken from the same object when it starts, if not set.
    Engine::Ref<Game::Character::CharacterController::AnimationController> animationController;

    void Start() override;
    void OnDisable() override;
    void Update() override;

protected:
    virtual std::string_view Button() const = 0;
    virtual const char* Trigger() const = 0;
    virtual float ReadyAfter() const = 0;
    void ShowHands(bool show);

private:
    Engine::Routine Reopen();
};

}  // namespace Game::Character::CharacterController
