// libFuzzer target of the owned-item tables (coins and gems; the ammunition reserves are owned amounts too), as
// the shop and the hero's guns read them: whatever the four stored lists hold, a load never raises, and a save of
// what was loaded loads back the same tables.
#include "tests/fuzz/FuzzProfile.h"

#include "game/economy/ShopManager.h"

#include <map>

using Game::Shop::ShopManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::StoreInput(Fuzz::Text(data, size));
    auto* shop = Engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
    // Before set-up every read of an amount reloads both tables, as the guns' reserves are read at start.
    for (int id : {0, 1, 7, 100, 329}) {
        (void)shop->GetBIValue(id, false);
        (void)shop->GetBIValue(id, true);
    }
    const std::map<int, int> coins = ShopManager::BoughtItems;
    const std::map<int, int> gems = ShopManager::BoughtItemsGems;
    ShopManager::SaveBI();
    ShopManager::LoadBI();
    if (ShopManager::BoughtItems != coins || ShopManager::BoughtItemsGems != gems) __builtin_trap();
    shop->SetBIValue(500, 9, false);
    ShopManager::LoadBI();
    if (ShopManager::BoughtItems.size() != coins.size() + (coins.count(500) ? 0 : 1)) __builtin_trap();
    Engine::Runtime::Reset();
    return 0;
}
