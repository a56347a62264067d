/*
 * Runs a scene load behind a gate: Start launches a coroutine that polls the load once a frame,
 * and StartLoading merely raises startFlag for it to read. With useBLSceneLoader set, Start
 * launches nothing and StartLoading passes the scene name to SceneLoader instead.
 */
#include "game/foundation/ADV_Async_Load.h"

#include "game/foundation/SceneLoader.h"

#include "engine/core/SceneManager.h"

namespace Game::GlobalComponent {

void ADV_Async_Load::DeclareMessages(Engine::MessageTable& table) {
    table.Add("StartLoading", &ADV_Async_Load::StartLoading);
}

void ADV_Async_Load::Start() {
    if (!useBLSceneLoader) StartRoutine(LoadRoutine());
}

void ADV_Async_Load::StartLoading() {
    if (useBLSceneLoader) {
        Game::GlobalComponent::SceneLoader::LoadScene(SceneIndex);
        return;
    }
    startFlag = true;
}

Engine::Routine ADV_Async_Load::LoadRoutine() {
    co_await Engine::WaitSeconds(1.5);
    Engine::AsyncOperation operation = Engine::SceneManager::LoadSceneAsync(SceneIndex);
    operation.SetAllowSceneActivation(false);
    while (!operation.isDone()) {
        // A confirmation that comes before the load reaches 0.9 is not lost, because the flag
        // stays raised.
        if (operation.progress() >= 0.9f && startFlag) {
            // Twenty steps of 0.05 on real time, so a paused game still fills the bar.
            while (progress < 1.0f) {
                co_await Engine::WaitRealSeconds(0.01);
                progress += 0.05f;
                if (Engine::UI::Image* image = fillImage.Get()) image->SetFillAmount(progress);
            }
            // On later passes progress is already full, so the bar loop is skipped and this call
            // just repeats until the load is done.
            operation.SetAllowSceneActivation(true);
        }
        co_await Engine::NextFrame();
    }
}

}  // namespace Game::GlobalComponent
