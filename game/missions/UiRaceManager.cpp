#include "game/missions/UiRaceManager.h"

#include "engine/core/Object.h"

namespace Game::Missions {

namespace {
Engine::Ref<UiRaceManager> g_instance;
}

UiRaceManager* UiRaceManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::Object::FindObjectOfType<UiRaceManager>();
    return g_instance.Get();
}

void UiRaceManager::Awake() { g_instance = this; }

void UiRaceManager::OnDestroy() {
    if (g_instance.Get() == this) g_instance = nullptr;
}

void UiRaceManager::AddItemToResultTable(std::shared_ptr<Racer> racer, bool isPlayer) {
    if (racer) resultTable.push_back({std::move(racer), isPlayer});
}

}  // namespace Game::Missions
