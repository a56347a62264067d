/*
 * Registers with the manager, waits, then reports an element that is already active through the
 * tracker component on it.
 */
#include "game/missions/TrainingOffSceneObject.h"

#include "game/missions/TrainingManager.h"
#include "game/missions/TrainingObjectTracker.h"

#include "engine/core/GameObject.h"

namespace Game::Missions {

void TrainingOffSceneObject::Start() { StartRoutine(StartRoutineBody()); }

Engine::Routine TrainingOffSceneObject::StartRoutineBody() {
    if (TrainingManager* manager = TrainingManager::Instance()) manager->InitOffSceneTraining(this);
    co_await Engine::WaitRealSeconds(CheckDelay);
    // Looked up only after the wait, so what counts is the element's state at that moment.
    Engine::RectTransform* element = ObjectForActive.Get();
    if (!element || !element->gameObject()->activeInHierarchy()) co_return;
    if (auto* tracker = element->gameObject()->GetComponent<TrainingObjectTracker>()) tracker->TrackedObjectActivate();
}

}  // namespace Game::Missions
