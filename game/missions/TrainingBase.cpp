/*
 * Pauses the game for a training, and at its end resumes it and reports to the manager; a tap goes
 * straight to EndTraining.
 */
#include "game/missions/TrainingBase.h"

#include "game/foundation/GameplayUtils.h"
#include "game/missions/TrainingManager.h"

namespace Game::Missions {

using Game::GlobalComponent::GameplayUtils;

void TrainingBase::DeclareMessages(Engine::MessageTable& table) {
    table.Add("EndTraining", &TrainingBase::EndTraining);
    table.Add("ClickOnPanel", &TrainingBase::ClickOnPanel);
}

std::string TrainingBase::GetContinueMessage() const { return "Tap anywhere to continue."; }

void TrainingBase::StartTraining() {
    // The flag stays unset when something else paused the game, so EndTraining will not resume it.
    if (GameplayUtils::OnPause()) return;
    GameplayUtils::PauseGame();
    timeWasFreezed = true;
}

void TrainingBase::EndTraining() {
    if (timeWasFreezed) {
        timeWasFreezed = false;
        GameplayUtils::ResumeGame();
    }
    if (TrainingManager* manager = TrainingManager::Instance()) manager->TrainingEnd();
}

void TrainingBase::ClickOnPanel() { EndTraining(); }

}  // namespace Game::Missions
