#pragma once
// Face of the items and shop for the floors below: the owned items and their counts.
// The shop: the owned-item tables (coins and gems) and their stored lists.
#include "game/economy/ShopIcons.h"

#include "engine/core/Behaviour.h"

#include <map>

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {
class ShopManager : public Engine::Behaviour {
    ENGINE_COMPONENT(ShopManager)
public:
    // Owned items by item ID: the money table and the gems table.
    static inline std::map<int, int> BoughtItems;
    static inline std::map<int, int> BoughtItemsGems;

    bool inited = false;
    Game::Shop::ShopIcons ShopIcons;

    // The cached instance, else the first one in the scene (then cached).
    static ShopManager* Instance();
    static bool HasInstance();

    // The owned count of the item (0 when never bought); before set-up the tables are reloaded first.
    int GetBIValue(int ID, bool inGems);
    // The item is owned: its ID is a key of its table, whatever the amount.
    bool BoughtAlredy(const Game::Items::GameItem* item);
    // Stores the count (adding the item when absent) and saves both tables.
    void SetBIValue(int ID, int value, bool inGems);
    // Replaces both tables by the stored ones.
    static void LoadBI();
    static void SaveBI();

    // Clears the profile list "BoughtItemsKeys" and, unless coinsOnly, "GemsBoughtItemsKeys"; the value lists
    // stay as they are.
    static void ClearBI(bool coinsOnly);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Shop
