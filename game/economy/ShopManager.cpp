#include "game/economy/ShopManager.h"

#include "game/economy/GameItem.h"
#include "game/economy/GameItemAbility.h"
#include "game/economy/ItemsManager.h"
#include "game/economy/PlayerAbilityManager.h"
#include "game/economy/PlayerStoreProfile.h"
#include "game/economy/StuffManager.h"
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

void ShopManager::Start() { Init(); }

void ShopManager::Init() {
    if (inited) return;
    g_instance = this;
    using Game::Character::Superpowers::PlayerAbilityManager;
    if (Game::Items::ItemsManager* items = Game::Items::ItemsManager::Instance()) items->Init();
    const bool fresh = !BaseProfile::HasKey(PlayerStoreProfile::loadoutSavingKey);
    Game::Items::StuffManager* stuff = Game::Items::StuffManager::Instance();
    if (stuff) stuff->Init();
    else PlayerStoreProfile::LoadLoadout();
    PlayerAbilityManager::LoadAbilities();
    PlayerAbilityManager::EnableEbilities();
    LoadBI();
    inited = true;
    if (fresh) GiveFreshProfileItems(stuff);
}

void ShopManager::GiveFreshProfileItems(Game::Items::StuffManager* stuff) {
    using Game::Character::Superpowers::PlayerAbilityManager;
    for (const auto& itemRef : FreshProfileItems) {
        Game::Items::GameItem* item = itemRef.Get();
        if (!item) continue;
        Give(item, false);
        auto* ability = dynamic_cast<Game::Items::GameItemAbility*>(item);
        if (!ability || !stuff || PlayerAbilityManager::IsAbilityAdded(ability)) continue;
        // The next free slot of its kind.
        const auto place = [&](auto& slots) {
            for (std::size_t i = 0; i < slots.size(); ++i) {
                if (!slots[i].Get()) return static_cast<int>(i);
            }
            return -1;
        };
        const int slot = ability->IsActive ? place(PlayerAbilityManager::ActiveAbilities) : place(PlayerAbilityManager::PasiveAbilities);
        if (slot >= 0) stuff->EquipAbility(ability, slot);
    }
}

bool ShopManager::IsOpen() { return false; }

void ShopManager::Give(Game::Items::GameItem* item, bool onBuy) {
    if (!item) return;
    std::map<int, int>& table = item->ShopVariables.gemPrice ? BoughtItemsGems : BoughtItems;
    auto owned = table.find(item->ID);
    if (owned != table.end()) {
        if (item->ShopVariables.MaxAmount == 1) return;
        owned->second += item->ShopVariables.PerStackAmount;
    } else {
        table.emplace(item->ID, item->ShopVariables.PerStackAmount);
    }
    Game::Items::StuffManager* stuff = Game::Items::StuffManager::Instance();
    if (item->ShopVariables.InstantEquip || (stuff && onBuy && stuff->CanEquipInstantly(item, onBuy))) Equip(item, true);
    item->OnBuy();
    if (ShowDebug) Engine::Log::Info("Saving player info");
    SaveBI();
    UpdateInfo();
}

void ShopManager::Equip(Game::Items::GameItem* item, bool equipOnly) {
    if (!item) return;
    if (Game::Items::StuffManager* stuff = Game::Items::StuffManager::Instance()) stuff->EquipItem(item, equipOnly);
    UpdateInfo();
}

void ShopManager::UpdateInfo() {}

void ShopManager::OpenDialogPanel(Game::Items::GameItem*) {}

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
