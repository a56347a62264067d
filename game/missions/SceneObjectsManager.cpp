/*
 * Activates the scene's objects in Awake and starts a delayed routine for the mission objects if
 * the stored mode contains the manager's mode type. Empty references in either list are skipped.
 */
#include "game/missions/SceneObjectsManager.h"

#include "game/foundation/AppPreferences.h"
#include "game/missions/ST_GameManager.h"

#include "engine/core/GameObject.h"

namespace Game::Missions {

namespace {
void Activate(const std::vector<Engine::Ref<Engine::Transform>>& objects) {
    for (const auto& object : objects)
        if (Engine::Transform* t = object.Get()) t->gameObject()->SetActive(true);
}
}  // namespace

void SceneObjectsManager::Awake() {
    Activate(SceneObjectSpawner);
    const std::string mode = Game::GlobalComponent::AppPreferences::GetString(ModeKey);
    // A substring test, so a longer stored name that contains the mode type also starts the
    // missions.
    if (mode.find(ST_GameManager::Instance().modeType) != std::string::npos) StartRoutine(missionsRoutine());
}

Engine::Routine SceneObjectsManager::missionsRoutine() {
    co_await Engine::WaitSeconds(missionsStartDelay);
    Activate(missions);
}

}  // namespace Game::Missions
