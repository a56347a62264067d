#pragma once
// The cutscene root: which of its cutscenes runs, who is told when it completes, the skip button.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Engine::UI {
class Button;
}

namespace Game::Missions {

class CS_Main_Manager : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_Main_Manager)
public:
    struct CutScene {
        Engine::Ref<Engine::Transform> CutSceneObj;
    };

    std::vector<CutScene> CutScenes;
    Engine::Ref<Engine::UI::Button> skip;
    // Told (through its Interface_CallB_CS) when the running cutscene completes.
    Engine::Ref<Engine::Transform> CurrentcallBack;
    int Index = 0;
    Engine::BindingEvent<> completionEvent;
    bool dontUseSkip = false;
    bool autoPlayCutscene = false;

    void ActivateStartCutScene(int index, Engine::Transform* callBack);
    void CompleteStartCutScene();
    void skipButton();

    static void DeclareMessages(Engine::MessageTable& table);
    void Start() override;

private:
    Engine::Routine StartRoutineBody();
    Engine::Transform* Running() const;
};

}  // namespace Game::Missions
