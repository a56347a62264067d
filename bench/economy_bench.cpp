// What a purchase costs on a late-game profile: 200 owned items (money and gem tables), a stackable item bought,
// charged and given, and the four owned-item lists written to the device in one save. Target 10 ms.
#include "game/economy/GameItem.h"
#include "game/economy/ShopManager.h"
#include "game/foundation/PlayerInfoManager.h"

#include "engine/core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

using Game::Character::PlayerInfoManager;
using Game::Shop::ShopManager;

static void BM_PurchaseWith200Owned(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("economy-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine::Runtime::Reset();
    Engine::Prefs::Use(Engine::PreferenceStore::Open(dir / "prefs.sqlite"));
    Engine::Log::SetEnabled(false);
    Engine::GameObject* managers = Engine::GameObject::Create("Managers");
    managers->AddComponent<PlayerInfoManager>();
    auto* shop = managers->AddComponent<ShopManager>();
    ShopManager::BoughtItems.clear();
    ShopManager::BoughtItemsGems.clear();
    for (int i = 0; i < 150; ++i) ShopManager::BoughtItems[1000 + i] = 1 + i;
    for (int i = 0; i < 50; ++i) ShopManager::BoughtItemsGems[5000 + i] = 1 + i;
    ShopManager::SaveBI();
    shop->inited = true;  // the set-up's load is done

    auto* item = Engine::GameObject::Create("Ammo", managers->transform())->AddComponent<Game::Items::GameItem>();
    item->ID = 1000;
    item->Type = Game::Items::ItemsTypes::HealthKit;
    item->ShopVariables.price = 1;
    item->ShopVariables.MaxAmount = 0;
    for (auto _ : state) {
        PlayerInfoManager::SetMoney(1000);
        if (!shop->Buy(item)) state.SkipWithError("the purchase was refused");
    }
    state.counters["owned"] = static_cast<double>(ShopManager::BoughtItems.size() + ShopManager::BoughtItemsGems.size());
    Engine::Runtime::Reset();
    Engine::Prefs::UseInMemory();
    Engine::Log::SetEnabled(true);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PurchaseWith200Owned)->Unit(benchmark::kMillisecond);
