/*
 * Builds a quest hub in memory, gives it the quest table and lets it export that table to a text
 * file.
 */
#include "app/gametools/QuestsCommand.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/MissionsV.h"

#include <fmt/format.h>

#include <filesystem>

namespace GameTools {

using Game::GlobalComponent::Qwest::GameEventManager;
using Game::GlobalComponent::Qwest::MissionsV;

int RunQuests(const OutputFolder& out) {
    const std::filesystem::path file = out.Resolve("Test.txt");
    Engine::Prefs::UseInMemory();
    auto* hub = Engine::GameObject::Create("Quests")->AddComponent<GameEventManager>();
    // The table has to be assigned, and the data path set, before GenerateLevels runs.
    hub->allQwests = MissionsV::GetNewLevels();
    std::filesystem::create_directories(file.parent_path());
    Engine::Application::SetDataPath(file.parent_path().string());
    hub->GenerateLevels();
    // The counts are read after the export, from allQwest and allBaseTask rather than from the
    // allQwests list assigned above.
    fmt::print("quests: {} quests, {} tasks appended to {}\n", hub->allQwest.size(), hub->allBaseTask.size(), file.string());
    return 0;
}

}  // namespace GameTools
