/*
 * Passes its object's enabling and destruction on to the live manager, which finds the training by
 * that object; with no manager nothing happens.
 */
#include "game/missions/TrainingObjectTracker.h"

#include "game/missions/TrainingManager.h"

namespace Game::Missions {

void TrainingObjectTracker::TrackedObjectActivate() {
    if (TrainingManager* manager = TrainingManager::Instance()) manager->TrackedObjectActivated(this);
}

void TrainingObjectTracker::OnEnable() { TrackedObjectActivate(); }

void TrainingObjectTracker::OnDestroy() {
    if (TrainingManager* manager = TrainingManager::Instance()) manager->TrackedObjectDestroyed(this);
}

}  // namespace Game::Missions
