#include "game/missions/TrainingManager.h"

#include "game/foundation/BaseProfile.h"
#include "game/foundation/Hook.h"

namespace Game::Missions {

using Game::GlobalComponent::BaseProfile;

void TrainingManager::ClearCompletedTrainingsInfo() { BaseProfile::ClearArray(CompletedTrainingsKey); }

namespace {
// A progress reset forgets the completed trainings.
const Game::GlobalComponent::HookInstaller resetTrainings(BaseProfile::ProgressResetClears,
                                                          [] { TrainingManager::ClearCompletedTrainingsInfo(); });
}  // namespace

}  // namespace Game::Missions
