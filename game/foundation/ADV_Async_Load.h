#pragma once
// The menu's loader of the gameplay scene: loads it in the background, holds it at 90 % until the player
// confirms, then runs its bar to full on real time and lets the scene in. Or hands the scene to the
// loading-screen scene loader.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

#include <string>

namespace Game::GlobalComponent {

class ADV_Async_Load : public Engine::Behaviour {
    ENGINE_COMPONENT(ADV_Async_Load)
public:
    Engine::Ref<Engine::UI::Image> fillImage;
    bool startFlag = false;
    // The name of the scene to load.
    std::string SceneIndex;
    bool useBLSceneLoader = false;
    // The bar's fill, from 0.
    float progress = 0.0f;

    void StartLoading();

    static void DeclareMessages(Engine::MessageTable& table);
    void Start() override;

private:
    Engine::Routine LoadRoutine();
};

}  // namespace Game::GlobalComponent
