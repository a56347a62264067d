#pragma once
// The loading-screen scene loader: shows its loading screen and loads a scene in place of the current one.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

#include <string>

namespace Game::GlobalComponent {

class SceneLoader : public Engine::Behaviour {
    ENGINE_COMPONENT(SceneLoader)
public:
    // Starts loading `sceneName` behind a loading screen that lives until the new scene is in.
    static void LoadScene(const std::string& sceneName);
    // The loading screen currently shown, or null.
    static SceneLoader* Current();

    std::string sceneName;
    // The load's progress, 0 … 1, as the screen shows it.
    float progress = 0.0f;

    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine Load();
};

}  // namespace Game::GlobalComponent
