#pragma once
// The start scene's component: switches engine logging off, sets the display settings, starts analytics,
// times the first banner and the app-open ad, and hands over to the first-run benchmark or, after 3 s, to the
// loading screen with the next scene.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

#include <string>

namespace Game::GlobalComponent {

class GameStart : public Engine::Behaviour {
    ENGINE_COMPONENT(GameStart)
public:
    int targetFPS = 30;
    std::string sceneName;
    // Optional bar whose fill runs from its editor value to full over timeToFillBar during start-up.
    Engine::Ref<Engine::UI::Image> loadingBar;
    float timeToFillBar = 0.0f;
    // The first-run benchmark's root, activated instead of loading when no benchmark has run.
    Engine::Ref<Engine::GameObject> performanceObject;

    void LoadScene();
    void ShowSmallBanner();
    void ShowMainMenuBanner();
    void ShowBigBanner();
    void LoadAppOpenAd();
    void ShowAppOpenAdd();
    void GA_INIT();

    static void DeclareMessages(Engine::MessageTable& table);

    void Awake() override;
    void Start() override;

private:
    Engine::Routine AppOpenRoutine();
};

// The 80 % render resolution of the start scenes, computed in double precision and truncated toward zero.
void ApplyStartDisplaySettings(int targetFps);

}  // namespace Game::GlobalComponent
