#pragma once
// The loading-screen scene loader: shows its loading screen and loads a scene in place of the current one. The
// screen is the object template "LoadingScreen" when the content has one (its root holds this component, with
// the bar to fill); otherwise an empty object that keeps the progress only.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"

#include <string>

namespace Game::GlobalComponent {

class SceneLoader : public Engine::Behaviour {
    ENGINE_COMPONENT(SceneLoader)
public:
    // Starts loading `sceneName` behind a loading screen that lives until the new scene is in.
    static void LoadScene(const std::string& sceneName);
    // The loading screen currently shown, or null.
    static SceneLoader* Current();

    // The template the screen is made from.
    static constexpr const char* TemplateName = "LoadingScreen";

    std::string sceneName;
    // The load's progress, 0 … 1, as the screen shows it.
    float progress = 0.0f;
    // Optional bar whose fill amount follows the progress.
    Engine::Ref<Engine::UI::Image> progressBar;

    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine Load();
    void ShowProgress(float value);
};

}  // namespace Game::GlobalComponent
