/*
 * Loads a scene behind a screen object that outlives the scene change. LoadScene makes the screen,
 * stores the scene name on its loader component and registers that loader in g_current, which also
 * blocks a second load meanwhile. The component's Start then runs the Load routine, which polls
 * the asynchronous operation once a frame, updates the progress and finally destroys the screen.
 */
#include "game/foundation/SceneLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"

#include <algorithm>

namespace Game::GlobalComponent {

namespace {
Engine::Ref<SceneLoader> g_current;
}

void SceneLoader::LoadScene(const std::string& sceneName) {
    if (!Engine::SceneManager::HasScene(sceneName)) {
        // Unknown names fail at the call, naming the scene.
        Engine::SceneManager::LoadSceneAsync(sceneName);
        return;
    }
    if (SceneLoader* running = g_current.Get()) {
        Engine::Log::Warning("SceneLoader: already loading {}; {} is not loaded", running->sceneName, sceneName);
        return;
    }
    Engine::GameObject* screen = nullptr;
    if (const Engine::GameObject* look = Engine::Templates::TryGet(TemplateName)) {
        screen = Engine::Object::Instantiate(look);
        screen->SetName(TemplateName);
    } else {
        screen = Engine::GameObject::Create(TemplateName);
    }
    Engine::DontDestroyOnLoad(screen);
    auto* loader = screen->GetComponent<SceneLoader>();
    if (!loader) loader = screen->AddComponent<SceneLoader>();
    loader->sceneName = sceneName;
    g_current = loader;
}

SceneLoader* SceneLoader::Current() { return g_current.Get(); }

void SceneLoader::ShowProgress(float value) {
    progress = value;
    if (Engine::UI::Image* bar = progressBar.Get()) bar->SetFillAmount(value);
}

void SceneLoader::Start() { StartRoutine(Load()); }

void SceneLoader::OnDestroy() {
    // Clears the reference only for the registered loader, so another loader going away leaves a
    // running load registered.
    if (g_current == this) g_current = nullptr;
}

Engine::Routine SceneLoader::Load() {
    Engine::AsyncOperation operation = Engine::SceneManager::LoadSceneAsync(sceneName);
    while (!operation.isDone()) {
        // A reported 0.45 shows as 0.5, and anything from 0.9 up shows as full.
        ShowProgress(std::clamp(operation.progress() / 0.9f, 0.0f, 1.0f));
        co_await Engine::NextFrame();
    }
    ShowProgress(1.0f);
    Destroy(gameObject());
}

}  // namespace Game::GlobalComponent
