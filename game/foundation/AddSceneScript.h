#pragma once
// Loads an extra scene additively (the boss scene of a cutscene), holds it until allowed, and unloads it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

#include <string>

namespace Game::GlobalComponent {

class AddSceneScript : public Engine::Behaviour {
    ENGINE_COMPONENT(AddSceneScript)
public:
    Engine::Ref<Engine::GameObject> DLObject;
    std::string sceneNameToLoad;
    bool openSceneAfterLoad = false;
    float delay = 1.0f;
    // The current additive load, empty until the first load starts.
    Engine::AsyncOperation asyncLoad;

    void LoadSceneAsync();
    // Allows the current load's activation (nothing before any load).
    void OpenScene();
    void UnloadSceneAsync();
    Engine::Routine UnloadSceneAsyncCoroutine();

    static void DeclareMessages(Engine::MessageTable& table);
    void Start() override;

private:
    Engine::Routine LoadSceneAsyncCoroutine();
};

}  // namespace Game::GlobalComponent
