#include "game/economy/ShopManager.h"

#include "game/economy/GameItem.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/BaseProfile.h"
#include "game/foundation/Hook.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace Game::Shop {

using Game::GlobalComponent::BaseProfile;

namespace {
Engine::Ref<ShopManager> g_instance;

void LoadTable(std::map<int, int>& table, std::string_view keysName, std::string_view valuesName) {
    table.clear();
    // Whatever can be read is kept: a list left half written, or an element of another kind, costs only its own
    // entries (the reads log them), never the whole table, which the next save would write back as it is.
    const auto keys = BaseProfile::ResolveArrayElements<int>(keysName);
    if (keys.empty()) return;
    const auto values = BaseProfile::ResolveArrayElements<int>(valuesName);
    int withoutAmount = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!keys[i]) continue;
        const bool hasAmount = i < values.size() && values[i];
        if (!hasAmount) ++withoutAmount;
        table[*keys[i]] = hasAmount ? *values[i] : 0;
    }
    if (withoutAmount > 0 && values.size() < keys.size()) {
        Engine::Log::Error("ShopManager: {} owned items of {} have no stored amount and count 0", withoutAmount,
                           keysName);
    }
}

void SaveTable(const std::map<int, int>& table, std::string_view keysName, std::string_view valuesName) {
    std::vector<int> keys;
    std::vector<int> values;
    for (const auto& [id, amount] : table) {
        keys.push_back(id);
        values.push_back(amount);
    }
    BaseProfile::StoreArray(keys, keysName);
    BaseProfile::StoreArray(values, valuesName);
}
}  // namespace

ShopManager* ShopManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<ShopManager>();
    return g_instance.Get();
}

bool ShopManager::HasInstance() { return g_instance.Get() != nullptr; }

void ShopManager::Awake() {
    if (!g_instance.Get()) g_instance = this;
}

void ShopManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void ShopManager::LoadBI() {
    LoadTable(BoughtItems, "BoughtItemsKeys", "BoughtItemsValues");
    LoadTable(BoughtItemsGems, "GemsBoughtItemsKeys", "GemsBoughtItemsValues");
}

void ShopManager::SaveBI() {
    // The four lists in one save: identifiers and amounts must never reach the device one without the other.
    Game::GlobalComponent::AppPreferences::SaveBatch batch;
    SaveTable(BoughtItems, "BoughtItemsKeys", "BoughtItemsValues");
    SaveTable(BoughtItemsGems, "GemsBoughtItemsKeys", "GemsBoughtItemsValues");
}

int ShopManager::GetBIValue(int ID, bool inGems) {
    if (!inited) LoadBI();
    const std::map<int, int>& table = inGems ? BoughtItemsGems : BoughtItems;
    const auto it = table.find(ID);
    return it == table.end() ? 0 : it->second;
}

bool ShopManager::BoughtAlredy(const Game::Items::GameItem* item) {
    if (!item) return false;
    if (!inited) LoadBI();
    const std::map<int, int>& table = item->ShopVariables.gemPrice ? BoughtItemsGems : BoughtItems;
    return table.count(item->ID) != 0;
}

void ShopManager::SetBIValue(int ID, int value, bool inGems) {
    (inGems ? BoughtItemsGems : BoughtItems)[ID] = value;
    SaveBI();
}

void ShopManager::ClearBI(bool coinsOnly) {
    BaseProfile::ClearArray("BoughtItemsKeys");
    if (!coinsOnly) BaseProfile::ClearArray("GemsBoughtItemsKeys");
}

namespace {
// A progress reset forgets what was bought, with coins and with gems.
const Game::GlobalComponent::HookInstaller resetBoughtItems(BaseProfile::ProgressResetClears,
                                                            [] { ShopManager::ClearBI(false); });
}  // namespace

}  // namespace Game::Shop
