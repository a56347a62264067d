#include "game/economy/ShopManager.h"

#include "game/economy/GameItem.h"
#include "game/ads/GameUtils.h"
#include "game/economy/GameItemAbility.h"
#include "game/economy/GameItemBonus.h"
#include "game/economy/DailyBonusesManager.h"
#include "game/economy/SalesManager.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/quests/GameEventManager.h"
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

#include <cmath>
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
    int repeated = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!keys[i]) continue;
        const bool hasAmount = i < values.size() && values[i];
        // The shop never writes an identifier twice; a list that holds one keeps its first entry.
        if (!table.emplace(*keys[i], hasAmount ? *values[i] : 0).second) {
            ++repeated;
            continue;
        }
        if (!hasAmount) ++withoutAmount;
    }
    if (repeated > 0) Engine::Log::Warning("ShopManager: {} repeated identifiers in {} kept their first amount", repeated, keysName);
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
    if (SalesManager* sales = SalesManager::Instance()) sales->Init();
    if (DailyBonusesManager* bonuses = DailyBonusesManager::Instance()) bonuses->Init();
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

int ShopManager::SalePrice(const Game::Items::GameItem* item) {
    if (!item) return 0;
    const float sale = SalesManager::GetSale(item->ID);
    const float price = static_cast<float>(item->ShopVariables.price);
    // Single precision as the shop always figured it, then to the nearest, halves to even.
    const float sold = price - (sale / 100.0f) * price;
    return static_cast<int>(std::nearbyint(static_cast<double>(sold)));
}

bool ShopManager::ItemAvailableForBuy(const Game::Items::GameItem* item) {
    if (!item) return false;
    const auto& shop = item->ShopVariables;
    if (BoughtAlredy(item)) {
        if (shop.MaxAmount == 1) return false;
        if (shop.MaxAmount >= 2 && GetBIValue(item->ID, shop.gemPrice) + shop.PerStackAmount >= shop.MaxAmount) return false;
    } else if (Game::Character::PlayerInfoManager::Level() < shop.playerLvl ||
               Game::Character::PlayerInfoManager::VipLevel() < shop.VipLvl) {
        return false;
    }
    return item->CanBeBought();
}

bool ShopManager::EnoughMoneyToBuyItem(const Game::Items::GameItem* item) {
    if (!item) return false;
    const int held = item->ShopVariables.gemPrice ? Game::Character::PlayerInfoManager::Gems() : Game::Character::PlayerInfoManager::Money();
    return held >= SalePrice(item);
}

bool ShopManager::ItemAvailableForEquip(const Game::Items::GameItem* item) {
    return item && BoughtAlredy(item) && !item->ShopVariables.InstantEquip && item->CanBeEquiped();
}

bool ShopManager::Buy(Game::Items::GameItem* item) {
    using Game::Character::PlayerInfoManager;
    if (!item) return false;
    if (ShowDebug) Engine::Log::Info("try buy item {}", item->gameObject()->name());
    if (!ItemAvailableForBuy(item) || !EnoughMoneyToBuyItem(item)) {
        Engine::Log::Warning("ShopManager: {} cannot be bought now; nothing was charged", item->ShopVariables.Name);
        return false;
    }
    const int price = SalePrice(item);
    if (item->ShopVariables.gemPrice) {
        PlayerInfoManager::SetGems(PlayerInfoManager::Gems() - price);
        currTyp = Game::Ads::purchaseCurrency::gems;
    } else {
        PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - price);
        if (PlayerInfoManager* info = PlayerInfoManager::Instance()) info->AddSpendMoney(-price);
        currTyp = Game::Ads::purchaseCurrency::cash;
    }
    priceAmountTemp = price;
    using Game::GlobalComponent::Qwest::GameEventManager;
    if (GameEventManager::HasInstance() && GameEventManager::Instance().Event) GameEventManager::Instance().Event->GetShopEvent();
    Give(item, true);
    // The quest tasks waiting for a purchase hear of it.
    if (GameEventManager::HasInstance()) {
        if (auto* events = dynamic_cast<GameEventManager::GameEvent*>(GameEventManager::Instance().Event.get())) events->BuyItemEvent(item);
    }
    Game::Ads::GameUtils::LogPurchase(item->Type, item->ShopVariables.Name, Game::Ads::purchaseType::gameCurrPurchase, currTyp, price);
    return true;
}

bool ShopManager::OpenExchangePanel(const Game::Items::GameItem* item) {
    if (!item || item->ShopVariables.gemPrice) return false;
    const int shortfall = SalePrice(item) - Game::Character::PlayerInfoManager::Money();
    const int needed = static_cast<int>(std::ceil(static_cast<float>(shortfall) / 100.0f));
    gems = needed;
    money = 100 * needed;
    return shortfall > 0 && Game::Character::PlayerInfoManager::Gems() >= needed;
}

bool ShopManager::Exchange() {
    Game::Items::GameItemBonus* exchange = ExchangeItem.Get();
    if (!exchange || gems <= 0 || Game::Character::PlayerInfoManager::Gems() < gems) return false;
    exchange->ShopVariables.price = gems;
    exchange->BonusValue = money;
    return Buy(exchange);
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
