#pragma once
// Face of the items and shop for the floors below: the owned items and their counts.
// The shop: the owned-item tables (coins and gems) and their stored lists.
#include "game/ads/PurchaseKinds.h"
#include "game/economy/ShopIcons.h"

#include "engine/core/Behaviour.h"

#include "engine/core/Ref.h"

#include <map>
#include <vector>

namespace Game::Items {
class GameItem;
class GameItemBonus;
class StuffManager;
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

    bool ShowDebug = false;
    // The hero's own powers: given and put in their slots when a profile starts without a saved loadout.
    std::vector<Engine::Ref<Game::Items::GameItem>> FreshProfileItems;

    // Gem-priced money bonus sold by the exchange: its price and value are set before each exchange.
    Engine::Ref<Game::Items::GameItemBonus> ExchangeItem;
    // Price charged and currency of the last purchase.
    int priceAmountTemp = 0;
    Game::Ads::purchaseCurrency currTyp = Game::Ads::purchaseCurrency::cash;
    // The exchange's offer: gems for money, in whole hundreds (1 gem buys 100 money).
    int gems = 0;
    int money = 0;

    // The price after the item's sale, rounded to the nearest (halves to even). The one price the shop shows,
    // tests and charges.
    static int SalePrice(const Game::Items::GameItem* item);
    // Not owned past its limit, the level gates before the first purchase, and the item's own rule.
    bool ItemAvailableForBuy(const Game::Items::GameItem* item);
    // The item's currency covers its sale price.
    static bool EnoughMoneyToBuyItem(const Game::Items::GameItem* item);
    bool ItemAvailableForEquip(const Game::Items::GameItem* item);
    // Charges the sale price and gives the item; refused (nothing charged) when the item is not available or
    // not affordable.
    bool Buy(Game::Items::GameItem* item);
    // The exchange's offer for a money-priced item's shortfall; false (no offer: the gems dialog) for a
    // gem-priced item or when the gems do not cover it.
    bool OpenExchangePanel(const Game::Items::GameItem* item);
    // Pays the offered gems for the offered money.
    bool Exchange();

    // The shop screen is open.
    static bool IsOpen();

    // Raises the owned count by a stack (a single item already owned: nothing at all), equips at once when the
    // item asks for it or the equipment manager allows it on a purchase, then the item's OnBuy and a save.
    void Give(Game::Items::GameItem* item, bool onBuy);
    // The equipment manager's equip (equipOnly false takes off an item in use), then a refresh.
    void Equip(Game::Items::GameItem* item, bool equipOnly);
    // Refreshes what the shop shows of the current entry.
    void UpdateInfo();
    // The slot choice of an item that needs one.
    void OpenDialogPanel(Game::Items::GameItem* item);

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
    // The set-up at the first frame, once the hero and his managers are awake.
    void Start() override;
    // The set-up in its fixed order: item database, equipment (the loadout), ability slots, owned items. Once.
    void Init();
    void OnDestroy() override;

private:
    void GiveFreshProfileItems(Game::Items::StuffManager* stuff);
};

}  // namespace Game::Shop
