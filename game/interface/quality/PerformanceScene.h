#pragma once
// The first-run benchmark's controller. It runs no measurement: it concludes at once, marks the benchmark done
// and goes on to the menu.
#include "game/foundation/LoadSceneController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::GlobalComponent {

class PerformanceScene : public Engine::Behaviour {
    ENGINE_COMPONENT(PerformanceScene)
public:
    Engine::Ref<LoadSceneController> MainMenuLoader;
    Engine::Ref<LoadSceneController> BonusGameLoader;
    bool testEnd = false;

    // Ends the run: stores "firstTimePerformance123" = 10 and the profile flag "PerformanceDetected", then
    // starts the menu loader.
    void Conclude();
    // The result panel's button: the same without a measured result.
    void PlayAnyway();

    void Start() override { Conclude(); }
};

}  // namespace Game::GlobalComponent
