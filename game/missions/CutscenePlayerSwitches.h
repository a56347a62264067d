#pragma once
// Small switches of the cutscenes: heroes hidden or shown while a shot's object is on, and the continue button
// that comes up a moment after its panel (in real time, so also while the game is paused).
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Game::Missions {

class DisablePlayerOnEnable : public Engine::Behaviour {
    ENGINE_COMPONENT(DisablePlayerOnEnable)
public:
    Engine::Ref<Engine::GameObject> heroes;

    void OnEnable() override;
    void OnDisable() override;
};

class EnbaleDisablePlayer : public Engine::Behaviour {
    ENGINE_COMPONENT(EnbaleDisablePlayer)
public:
    Engine::Ref<Engine::GameObject> Heroes;

    void OnEnable() override;
    void OnDisable() override;
};

class EnablePlayerWithDelay : public Engine::Behaviour {
    ENGINE_COMPONENT(EnablePlayerWithDelay)
public:
    Engine::Ref<Engine::GameObject> heroes;

    void enablePlayer();

    static void DeclareMessages(Engine::MessageTable& table);
    void OnEnable() override;
    void OnDisable() override;
};

class EnableContinueButton : public Engine::Behaviour {
    ENGINE_COMPONENT(EnableContinueButton)
public:
    Engine::Ref<Engine::GameObject> continueButton;

    void OnEnable() override { StartRoutine(EnableButton()); }
    void OnDisable() override;

private:
    Engine::Routine EnableButton();
};

}  // namespace Game::Missions
