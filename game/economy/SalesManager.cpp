/*
 * Chooses a few discounted items per day and answers what discount an item has. Init reads the day
 * of the last pick and calls UpdateSales, which either draws a new set and stores it or reloads
 * the stored one. Both GetSale lookups read only the map in memory, so they report no sales until
 * Init has run.
 */
#include "game/economy/SalesManager.h"

#include "game/economy/GameItem.h"
#include "game/economy/ItemsManager.h"
#include "game/economy/ShopManager.h"
#include "game/economy/TimeManager.h"
#include "game/foundation/BaseProfile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/math/Random.h"

#include <vector>

using Game::GlobalComponent::BaseProfile;

namespace Game::Shop {

namespace {
Engine::Ref<SalesManager> g_instance;

// Items the sales may pick: not owned, no category, listed, not free. The database's first item never is.
std::vector<int> Eligible(const Game::Items::ItemsManager& database) {
    std::vector<int> ids;
    ShopManager* shop = ShopManager::Instance();
    bool first = true;
    for (const auto& [id, entry] : database.Items) {
        const Game::Items::GameItem* item = entry.Get();
        if (first) {
            // Cleared before the null test, so the first entry is passed over even when it is
            // empty.
            first = false;
            continue;
        }
        if (!item) continue;
        const auto& shopValues = item->ShopVariables;
        if (shopValues.isDivision || shopValues.HideInShop || shopValues.price == 0) continue;
        // Without a shop manager no item counts as owned.
        if (shop && shop->BoughtAlredy(item)) continue;
        ids.push_back(id);
    }
    return ids;
}
}  // namespace

SalesManager* SalesManager::Instance() {
    // Finds the component by search when asked before its Awake has registered it.
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<SalesManager>();
    return g_instance.Get();
}

void SalesManager::Awake() {
    // The first one keeps the slot; a later one stays alive but unregistered.
    if (!g_instance.Get()) g_instance = this;
}

void SalesManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void SalesManager::Init() {
    if (inited) return;
    try {
        lastSalesUpdateTime = BaseProfile::ResolveValue<std::int64_t>(lastSalesUpdateKey, 0);
    } catch (const Engine::Error&) {
        lastSalesUpdateTime = 0;  // a garbled day: a new pick
    }
    // Only the stored day is set here. The member stays 0, and that is what UpdateSales compares.
    if (lastSalesUpdateTime == 0) BaseProfile::StoreValue(TimeManager::StartOfToday(), lastSalesUpdateKey);
    UpdateSales();
    // Set last, so an Init that throws can be called again.
    inited = true;
}

void SalesManager::UpdateSales() {
    Game::Items::ItemsManager* database = Game::Items::ItemsManager::Instance();
    if (TimeManager::AnotherDay(lastSalesUpdateTime)) {
        currentSales.clear();
        // Drawn among the eligible items only: fewer sales when fewer are left, and the pick always ends.
        std::vector<int> pool = database ? Eligible(*database) : std::vector<int>{};
        // A stream of the day's own: the pick leaves the game's shared random numbers (the city's) untouched.
        const std::int64_t today = TimeManager::StartOfToday();
        // The seed is the whole number of days: a start of day 259200 seconds after zero gives 3.
        // The same day with the same pool and percentages therefore gives the same sales.
        Engine::Rng draw(static_cast<std::uint32_t>(today / TimeManager::TicksPerSecond / 86400));
        for (int i = 0; i < SalesCount && !pool.empty() && !SalesValues.empty(); ++i) {
            const int at = draw.Range(0, static_cast<int>(pool.size()));
            // Each sale takes two numbers from the stream, item first and then percentage;
            // changing that order changes the day's result.
            const int percent = SalesValues[draw.Range(0, static_cast<int>(SalesValues.size()))];
            currentSales[pool[at]] = percent;
            // Removing the item keeps it from being drawn twice, so each pass adds a new entry to
            // the map.
            pool.erase(pool.begin() + at);
        }
        BaseProfile::StoreValue(currentSales, currentSalesKey);
        // The day advances only after the sales are stored; if that write throws, the next update
        // picks again.
        lastSalesUpdateTime = today;
        BaseProfile::StoreValue(lastSalesUpdateTime, lastSalesUpdateKey);
    } else {
        try {
            currentSales = BaseProfile::ResolveValue<std::map<int, int>>(currentSalesKey, {});
        } catch (const Engine::Error&) {
            // A garbled list means no sales until another day brings a new pick.
            currentSales.clear();
        }
        // A sale of an item this game does not have is dropped.
        for (auto it = currentSales.begin(); it != currentSales.end();) {
            // Erasing returns the next valid position, so the loop advances in one branch only.
            // Without a database every sale is dropped, but only in memory, as the stored list is
            // not rewritten.
            if (!database || !database->GetItem(it->first)) it = currentSales.erase(it);
            else ++it;
        }
    }
    if (DebugLog) {
        for (const auto& [id, percent] : currentSales) {
            const Game::Items::GameItem* item = database ? database->GetItem(id) : nullptr;
            Engine::Log::Info("{} sale for item {}", percent, item ? item->ShopVariables.Name : std::to_string(id));
        }
    }
}

float SalesManager::GetSale(int itemID) {
    const auto it = currentSales.find(itemID);
    return it == currentSales.end() ? 0.0f : static_cast<float>(it->second);
}

int SalesManager::GetSale(int itemID, std::shared_ptr<Engine::Sprite>& sprite) const {
    // Cleared first, so a caller reusing the pointer does not keep the previous item's badge.
    sprite = nullptr;
    const auto it = currentSales.find(itemID);
    if (it == currentSales.end()) return 0;
    // Badges exist for three percentages: 20 gives index 1, used if the list has at least two
    // sprites. Another value, such as 25, gives no sprite but is still returned as the discount.
    const int badge = it->second == 10 ? 0 : it->second == 20 ? 1 : it->second == 30 ? 2 : -1;
    if (badge >= 0 && badge < static_cast<int>(SalesSprites.size())) sprite = SalesSprites[badge];
    return it->second;
}

}  // namespace Game::Shop
