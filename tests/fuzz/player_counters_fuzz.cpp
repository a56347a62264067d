// libFuzzer target of the player counters as the manager loads them when it is created, and of the old weapon
// flags the stored-data migration reads: whatever the stored texts, the manager loads all ten counters within
// their bounds and registers itself, a full write reads back the same, and the progress reset goes through.
#include "tests/fuzz/FuzzProfile.h"

#include "game/economy/PlayerStoreProfile.h"
#include "game/foundation/PlayerInfoManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <map>

using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;

namespace {

// The counters of a freshly created manager; traps unless every counter loaded within its bounds.
std::map<PlayerInfoType, int> Load() {
    Engine::GameObject* object = Engine::GameObject::Create("PlayerInfo");
    auto* manager = object->AddComponent<PlayerInfoManager>();
    if (PlayerInfoManager::Instance() != manager || manager->InfoItems.size() != 10) __builtin_trap();
    std::map<PlayerInfoType, int> values;
    for (const auto& [type, item] : manager->InfoItems) {
        if (item.currentValue < item.minValue || item.currentValue > item.maxValue) __builtin_trap();
        values[type] = item.currentValue;
    }
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::StoreInput(Fuzz::Text(data, size));
    const auto loaded = Load();
    PlayerInfoManager::Instance()->SaveAllInfoValues();
    Engine::Runtime::Reset();
    if (Load() != loaded) __builtin_trap();  // the full write holds what was loaded

    auto* store = Engine::GameObject::Create("Store")->AddComponent<Game::Shop::PlayerStoreProfile>();
    for (const char* weapon : {"Fists", "Knife", "Minigun", "RocketLauncher"}) (void)store->GetOldWeapon(weapon);
    PlayerInfoManager::ClearPlayerInfo();
    Engine::Runtime::Reset();
    return 0;
}
