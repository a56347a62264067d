#pragma once
// The settings toggle of the training overlays: on means trainings show. Switching it on forgets the completed
// trainings, so each can show again.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace Game::Missions {

class TrainingToggle : public Engine::Behaviour {
    ENGINE_COMPONENT(TrainingToggle)
public:
    Engine::Ref<Engine::UI::Toggle> toggle;

    // Bound to the toggle's value change.
    void ToggleAction(bool isChecked);

    static void DeclareMessages(Engine::MessageTable& table) { table.Add("ToggleAction", &TrainingToggle::ToggleAction); }
    void OnEnable() override;
};

}  // namespace Game::Missions
