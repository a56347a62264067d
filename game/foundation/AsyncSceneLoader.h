#pragma once
// Loads a scene asynchronously and mirrors its progress on a slider.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Slider.h"

#include <memory>

#include <string>

namespace Game::GlobalComponent {

class AsyncSceneLoader : public Engine::Behaviour {
    ENGINE_COMPONENT(AsyncSceneLoader)
public:
    // The spinner-and-bar loading view's sprites (no operation draws that view).
    std::shared_ptr<Engine::Sprite> Spinner;
    std::shared_ptr<Engine::Sprite> Back;
    std::shared_ptr<Engine::Sprite> Bar;
    // Optional slider that mirrors the load's progress.
    Engine::Ref<Engine::UI::Slider> ProgressBar;
    std::shared_ptr<Engine::Sprite> spinner;
    std::shared_ptr<Engine::Sprite> back;
    std::shared_ptr<Engine::Sprite> bar;
    float progress = 0.0f;
    // True while a load runs.
    bool loading = false;
    // The spinner's angle (turned by −5 every 0.1 s from 0.5 s after a load starts; no view draws it).
    float angle = 0.0f;

    // Starts an asynchronous load of scene, replacing the current one, 0.5 s from now.
    void LoadScene(const std::string& scene);

    static void DeclareMessages(Engine::MessageTable& table);

private:
    Engine::Routine LoadRoutine(std::string scene);
    void TurnSpinner() { angle -= 5.0f; }
};

}  // namespace Game::GlobalComponent
