#include "game/missions/TrainingManager.h"

#include "game/foundation/BaseProfile.h"

void TrainingManager::ClearCompletedTrainingsInfo() { BaseProfile::ClearArray(CompletedTrainingsKey); }
