#pragma once
// Fires an editor-bound event each time it is enabled, at once or after a delay (game or real time).
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Routine.h"

namespace Game::GlobalComponent {

class genericAction : public Engine::Behaviour {
    ENGINE_COMPONENT(genericAction)
public:
    Engine::BindingEvent<> eventOnEnable;
    bool delay = false;
    float delayTime = 0.0f;
    bool unscaled = false;

    void OnEnable() override;

private:
    Engine::Routine FireLater();
};

}  // namespace Game::GlobalComponent
