/*
 * Each StartLoading message starts a coroutine that rescales the load's progress every frame,
 * keeps it in fillAmount and shows it on the image when there is one.
 */
#include "game/foundation/AsyncLoad.h"

#include "engine/core/SceneManager.h"

#include <algorithm>

namespace Game::GlobalComponent {

void AsyncLoad::DeclareMessages(Engine::MessageTable& table) { table.Add("StartLoading", &AsyncLoad::StartLoading); }

void AsyncLoad::StartLoading(int SceneIndex) { StartRoutine(LoadRoutine(SceneIndex)); }

Engine::Routine AsyncLoad::LoadRoutine(int sceneIndex) {
    Engine::AsyncOperation operation = Engine::SceneManager::LoadSceneAsync(sceneIndex);
    while (!operation.isDone()) {
        // Progress 0.45 gives a half-full bar, and 0.9 already fills it.
        fillAmount = std::clamp(operation.progress() / 0.9f, 0.0f, 1.0f);
        if (Engine::UI::Image* image = fillImage.Get()) image->SetFillAmount(fillAmount);
        co_await Engine::NextFrame();
    }
}

}  // namespace Game::GlobalComponent
