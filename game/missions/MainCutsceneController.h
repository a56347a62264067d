#pragma once
// The intro's main timeline and its additive boss scene: the timeline's signals pause it and let the boss scene
// in; the boss scene's end resumes the timeline and unloads the scene a few seconds later.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

namespace Engine {
class PlayableDirector;
}
namespace Game::GlobalComponent {
class AddSceneScript;
}

namespace Game::Missions {

class MainCutsceneController : public Engine::Behaviour {
    ENGINE_COMPONENT(MainCutsceneController)
public:
    static MainCutsceneController* Instance();

    Engine::Ref<Game::GlobalComponent::AddSceneScript> AdditionalScene;
    Engine::Ref<Engine::PlayableDirector> mainTimeline;
    Engine::BindingEvent<> cutsceneStartEvent;

    void cutsceneStarted();
    void pauseTimeline();
    void startBossScene();
    void bossSceneEnded();
    void closeBossScene();
    void skipButtonPressed() { closeBossScene(); }
    void thisCutsceneEnded() {}

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    void OnEnable() override { cutsceneStarted(); }
    void OnDestroy() override;
};

}  // namespace Game::Missions
