#include "game/missions/TrainingToggle.h"

#include "game/foundation/BaseProfile.h"
#include "game/missions/TrainingManager.h"

#include "engine/core/GameObject.h"

namespace Game::Missions {

using Game::GlobalComponent::BaseProfile;

void TrainingToggle::OnEnable() {
    if (!toggle) toggle = gameObject()->GetComponent<Engine::UI::Toggle>();
    // Shown as stored, without calling ToggleAction: showing the settings must not forget the completed trainings.
    if (toggle) toggle->SetIsOnWithoutNotify(!BaseProfile::SkipTraining());
}

void TrainingToggle::ToggleAction(bool isChecked) {
    BaseProfile::SetSkipTraining(!isChecked);
    if (isChecked) TrainingManager::ClearCompletedTrainingsInfo();
    if (TrainingManager* manager = TrainingManager::Instance()) {
        manager->trainingSkipped = !isChecked;
        manager->ClearLocalCompletedTrainingsInfo();
    }
}

}  // namespace Game::Missions
