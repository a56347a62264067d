#pragma once
// One training overlay: the interface element it explains and the text shown over it. Its object is active
// only while it is shown. A plain training pauses the game and closes on a tap anywhere.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Game::Missions {

class TrainingBase : public Engine::Behaviour {
    ENGINE_COMPONENT(TrainingBase)
public:
    // The key in the completed list.
    std::string TrainingName;
    // The element explained; its becoming active queues the training.
    Engine::Ref<Engine::RectTransform> ObjectForActive;
    std::string ObjectDescription;
    // How much larger than the element the pointer frames are (0.2: a fifth larger).
    float AdditionalPointerScalling = 0.0f;
    // This training paused the game.
    bool timeWasFreezed = false;

    virtual std::string GetContinueMessage() const;
    // Pauses the game unless it is paused already.
    virtual void StartTraining();
    // Resumes the game if this training paused it, then tells the manager.
    virtual void EndTraining();
    virtual void ClickOnPanel();

    static void DeclareMessages(Engine::MessageTable& table);
};

}  // namespace Game::Missions
