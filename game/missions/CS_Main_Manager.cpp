/*
 * Switches a cutscene's root object on by index and off again on completion. Activation stores the
 * index and the object to call back; completion, by message or from the start routine, works from
 * that stored state. The skip button passes a message to the running root and does not itself
 * complete anything.
 */
#include "game/missions/CS_Main_Manager.h"

#include "game/missions/Interface_CallB_CS.h"

#include "game/foundation/STATICS.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace Game::Missions {

void CS_Main_Manager::DeclareMessages(Engine::MessageTable& table) {
    table.Add("CompleteStartCutScene", &CS_Main_Manager::CompleteStartCutScene);
    table.Add("skipButton", &CS_Main_Manager::skipButton);
}

void CS_Main_Manager::Start() { StartRoutine(StartRoutineBody()); }

Engine::Routine CS_Main_Manager::StartRoutineBody() {
    if (dontUseSkip && skip.Get()) skip->gameObject()->SetActive(false);
    if (autoPlayCutscene) ActivateStartCutScene(0, nullptr);
    co_await Engine::WaitSeconds(1.1f);
    // Completes whatever Index names 1.1 seconds in, so the completion event is raised here even
    // if autoPlayCutscene was off.
    if (Game::GlobalComponent::STATICS::skipCutscene()) CompleteStartCutScene();
}

// Null for an index outside CutScenes or an entry with no object; with two entries only 0 and 1
// pass.
Engine::Transform* CS_Main_Manager::Running() const {
    if (Index < 0 || Index >= static_cast<int>(CutScenes.size())) return nullptr;
    return CutScenes[static_cast<std::size_t>(Index)].CutSceneObj.Get();
}

void CS_Main_Manager::ActivateStartCutScene(int index, Engine::Transform* callBack) {
    CurrentcallBack = callBack;
    Index = index;
    if (Engine::Transform* root = Running()) {
        root->gameObject()->SetActive(true);
    } else {
        Engine::Log::Error("Cutscenes: no cutscene {}", index);
    }
}

void CS_Main_Manager::CompleteStartCutScene() {
    if (Engine::Transform* root = Running()) root->gameObject()->SetActive(false);
    Engine::Transform* callBack = CurrentcallBack.Get();
    Engine::Log::Info("Cutscene complete, callback {}", callBack ? callBack->gameObject()->name() : std::string("none"));
    if (callBack) {
        for (Engine::Component* c : callBack->gameObject()->components()) {
            if (auto* listener = dynamic_cast<Interface_CallB_CS*>(c)) {
                listener->CutsceneEndCall();
                // Only the first listener among the components is called.
                break;
            }
        }
    }
    completionEvent.Invoke();
}

void CS_Main_Manager::skipButton() {
    if (Engine::Transform* root = Running()) root->gameObject()->SendMessage("skipButtonPressed");
}

}  // namespace Game::Missions
