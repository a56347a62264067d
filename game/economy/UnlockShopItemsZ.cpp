/*
 * Hands out reward sets that were registered earlier through stored preferences. registerThisItem
 * writes a flag per index; at Start, checkForDailyRewards looks for such flags, marks each set it
 * can serve as given and passes it to unlockThisSet. The preferences are the only link between the
 * two halves, so they can run in different scenes.
 */
#include "game/economy/UnlockShopItemsZ.h"

#include "game/ads/analytics/GameUtils.h"
#include "game/economy/GameItem.h"
#include "game/economy/ShopManager.h"
#include "game/foundation/AppPreferences.h"

#include "engine/core/Log.h"

namespace Game::Shop {

using Game::GlobalComponent::AppPreferences;

void UnlockShopItemsZ::registerThisItem(int index) {
    // Index 2 writes 10 under "unlockItemReward2". Registering an index already at 20 puts it back
    // to 10, so the set is given again at the next start.
    AppPreferences::SetInt(std::string(unlockItemReward) + indexString(index), Registered);
    AppPreferences::Save();
}

void UnlockShopItemsZ::checkForDailyRewards() {
    for (int i = 0; i < ServedSets; ++i) {
        const std::string key = std::string(unlockItemReward) + indexString(i);
        // A missing entry reads as 0 and one already given as 20, so both are passed over.
        if (AppPreferences::GetInt(key, 0) != Registered) continue;
        // A set the scene lacks stays registered until a scene that has it gives it.
        if (i >= static_cast<int>(toUnlock.size())) {
            Engine::Log::Error("UnlockShopItemsZ: reward set {} is registered but the scene has {} sets; it stays registered", i,
                               toUnlock.size());
            continue;
        }
        // Marked before giving, so a failure while giving never gives the set twice.
        AppPreferences::SetInt(key, Given);
        // Saved inside the loop, so each mark is stored before its own set is handed out.
        AppPreferences::Save();
        const rewardSet& set = toUnlock[static_cast<std::size_t>(i)];
        unlockThisSet(set.name, set.itemsArray);
    }
}

void UnlockShopItemsZ::unlockThisSet(const std::string& name, const std::vector<Engine::Ref<Game::Items::GameItem>>& itemsArray) {
    ShopManager* shop = shopManager.Get();
    if (!shop) {
        Engine::Log::Error("UnlockShopItemsZ: no shop manager to give reward set \"{}\"", name);
        return;
    }
    for (const Engine::Ref<Game::Items::GameItem>& ref : itemsArray) {
        Game::Items::GameItem* item = ref.Get();
        // An empty reference in the set is skipped and the rest is still given.
        if (!item) continue;
        shop->Give(item, true);
        tempItem = item;
        Game::Ads::GameUtils::LogPurchase(item->Type, item->ShopVariables.Name, Game::Ads::purchaseType::dailyRewardOrChest,
                                          item->ShopVariables.gemPrice ? Game::Ads::purchaseCurrency::gems : Game::Ads::purchaseCurrency::cash,
                                          item->ShopVariables.price);
    }
}

}  // namespace Game::Shop
