#pragma once
// Item rewards of the menu's daily calendar: the calendar registers a reward set by index ("unlockItemReward" +
// index = 10) where no shop runs; this component of "GamePlay" gives every registered set of indexes 0 to 4
// through the shop before its first frame and marks it given (20).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

class ShopManager;

class UnlockShopItemsZ : public Engine::Behaviour {
    ENGINE_COMPONENT(UnlockShopItemsZ)
public:
    struct rewardSet {
        std::string name;
        std::vector<Engine::Ref<Game::Items::GameItem>> itemsArray;
    };

    static constexpr const char* unlockItemReward = "unlockItemReward";
    static constexpr int Registered = 10;
    static constexpr int Given = 20;
    // The sets the start gives, whatever the length of toUnlock.
    static constexpr int ServedSets = 5;

    std::vector<rewardSet> toUnlock;
    Engine::Ref<ShopManager> shopManager;
    Engine::Ref<Game::Items::GameItem> tempItem;

    static void registerThisItem(int index);
    static std::string indexString(int index) { return std::to_string(index); }
    void checkForDailyRewards();
    void unlockThisSet(const std::string& name, const std::vector<Engine::Ref<Game::Items::GameItem>>& itemsArray);

    void Start() override { checkForDailyRewards(); }
};

}  // namespace Game::Shop
