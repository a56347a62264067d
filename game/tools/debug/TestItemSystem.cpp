/*
 * Logs or empties the item manager's collection on request by message. Both commands fetch the
 * manager anew through Database() and do nothing more when there is none.
 */
#include "game/tools/debug/TestItemSystem.h"

#include "game/economy/GameItem.h"
#include "game/economy/ItemsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Game::Tools {

namespace {
// Null comes back only after the warning is logged, so callers just return.
Game::Items::ItemsManager* Database() {
    auto* items = Game::Items::ItemsManager::Instance();
    if (!items) Engine::Log::Warning("TestItemSystem: no item database in this scene");
    return items;
}
}  // namespace

void TestItemSystem::DeclareMessages(Engine::MessageTable& table) {
    table.Add("ShowAllItems", &TestItemSystem::ShowAllItems);
    table.Add("ClearAllItems", &TestItemSystem::ClearAllItems);
}

void TestItemSystem::ShowAllItems() {
    Game::Items::ItemsManager* items = Database();
    if (!items) return;
    // This count includes entries whose reference is empty, which the loop below skips, so it can
    // exceed the number of names.
    Engine::Log::Info("{}", items->Items.size());
    for (const auto& [id, ref] : items->Items) {
        if (const Game::Items::GameItem* item = ref.Get()) Engine::Log::Info("name {} ID {}", item->gameObject()->name(), item->ID);
    }
}

void TestItemSystem::ClearAllItems() {
    Game::Items::ItemsManager* items = Database();
    if (!items) return;
    // This clears the manager's own collection, not a copy.
    items->Items.clear();
    Engine::Log::Info("{}", items->Items.size());
}

}  // namespace Game::Tools
