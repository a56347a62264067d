/*
 * Start begins an additive load at once and the LoadSceneAsync message begins another, both
 * through one coroutine that stores its operation in asyncLoad with activation withheld. OpenScene
 * releases the operation stored there, after which the coroutine can finish and log.
 */
#include "game/foundation/AddSceneScript.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Game::GlobalComponent {

void AddSceneScript::DeclareMessages(Engine::MessageTable& table) {
    table.Add("LoadSceneAsync", &AddSceneScript::LoadSceneAsync);
    table.Add("OpenScene", &AddSceneScript::OpenScene);
    table.Add("UnloadSceneAsync", &AddSceneScript::UnloadSceneAsync);
}

void AddSceneScript::Start() { StartRoutine(LoadSceneAsyncCoroutine()); }

void AddSceneScript::LoadSceneAsync() { StartRoutine(LoadSceneAsyncCoroutine()); }

Engine::Routine AddSceneScript::LoadSceneAsyncCoroutine() {
    asyncLoad = Engine::SceneManager::LoadSceneAsync(sceneNameToLoad, Engine::LoadSceneMode::Additive);
    asyncLoad.SetAllowSceneActivation(false);
    // The loop polls its own copy because a later LoadSceneAsync overwrites asyncLoad, and reading
    // the member would switch this wait to the newer load.
    Engine::AsyncOperation load = asyncLoad;
    while (!load.isDone()) co_await Engine::NextFrame();
    Engine::Log::Info("Scene {} loaded asynchronously!", sceneNameToLoad);
}

void AddSceneScript::OpenScene() {
    if (asyncLoad) asyncLoad.SetAllowSceneActivation(true);
}

void AddSceneScript::UnloadSceneAsync() { StartRoutine(UnloadSceneAsyncCoroutine()); }

Engine::Routine AddSceneScript::UnloadSceneAsyncCoroutine() {
    Engine::AsyncOperation unload = Engine::SceneManager::UnloadSceneAsync(sceneNameToLoad);
    while (!unload.isDone()) {
        // A progress of 0.45 is logged as 50 %, and 0.9 or more as 100 %.
        float percent = std::clamp(unload.progress() / 0.9f, 0.0f, 1.0f) * 100.0f;
        Engine::Log::Info("Unloading progress: {}%", percent);
        co_await Engine::NextFrame();
    }
    Engine::Log::Info("Scene {} unloaded asynchronously!", sceneNameToLoad);
}

}  // namespace Game::GlobalComponent
