/*
 * LoadScene marks the load as running, starts the repeating spinner turn and leaves the rest to a
 * coroutine, which feeds the slider and ends both when the load is done.
 */
#include "game/foundation/AsyncSceneLoader.h"

#include "engine/core/SceneManager.h"

namespace Game::GlobalComponent {

void AsyncSceneLoader::DeclareMessages(Engine::MessageTable& table) {
    table.Add("TurnSpinner", &AsyncSceneLoader::TurnSpinner);
}

void AsyncSceneLoader::LoadScene(const std::string& scene) {
    loading = true;
    spinner = Spinner;
    back = Back;
    bar = Bar;
    InvokeRepeating("TurnSpinner", 0.5f, 0.1f);
    StartRoutine(LoadRoutine(scene));
}

// The scene name is taken by value because it is used after the first wait, when the caller's
// string may be gone.
Engine::Routine AsyncSceneLoader::LoadRoutine(std::string scene) {
    co_await Engine::WaitSeconds(0.5);
    Engine::AsyncOperation operation = Engine::SceneManager::LoadSceneAsync(scene);
    while (!operation.isDone()) {
        progress = operation.progress();
        if (Engine::UI::Slider* slider = ProgressBar.Get()) slider->SetValue(progress);
        co_await Engine::NextFrame();
    }
    loading = false;
    CancelInvoke("TurnSpinner");
}

}  // namespace Game::GlobalComponent
