#pragma once
// Face of the items and shop for the floors below: the owned items and their counts.
// The shop: the owned-item tables (coins and gems) and their stored lists.
#include "game/ads/PurchaseKinds.h"
#include "game/economy/GameItem.h"
#include "game/economy/ShopIcons.h"
#include "game/economy/ShopLinks.h"
#include "game/foundation/OrderedTable.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <any>
#include <functional>
#include <map>
#include <vector>

namespace Game::Items {
class GameItem;
class GameItemBonus;
class StuffManager;
}

namespace Game::Shop {
class ShopCategory;
class ShopDialogPanel;
class ShopItem;

class ShopManager : public Engine::Behaviour {
    ENGINE_COMPONENT(ShopManager)
public:
    // Owned items by item ID: the money table and the gems table.
    static inline std::map<int, int> BoughtItems;
    static inline std::map<int, int> BoughtItemsGems;

    using vDelg = std::function<void()>;
    // The catalogue index: item kind of the category's item → category → its entries, each in screen order.
    using CategoryEntries = Game::GlobalComponent::OrderedTable<Engine::Ref<ShopCategory>, std::vector<Engine::Ref<ShopItem>>>;

    // The shop's root object, hidden by ReverseCameraProperties.
    Engine::Ref<Engine::GameObject> shopObject;
    bool ShowDebug = false;
    // Switched between the screen overlay and the preview camera's space.
    Engine::Ref<Engine::Canvas> uiCanvas;
    ShopLinks Links;
    Game::Shop::ShopIcons ShopIcons;
    Engine::Ref<Engine::GameObject> GameItemsHierarhy;
    // Cloned by GenerateUI: an entry, a category button, a category's list.
    Engine::Ref<Engine::GameObject> BlankElement;
    Engine::Ref<Engine::GameObject> BlankCategory;
    Engine::Ref<Engine::GameObject> BlankContainer;
    // The gems dialog.
    Engine::Ref<Engine::GameObject> BuyGemsPanel;
    Engine::Ref<ShopCategory> activeCategory;
    Engine::Ref<ShopItem> currentItem;
    Engine::Event<> ShopOpeningEvent;
    Engine::Event<> ShopCloseningEvent;
    // The exchange panel's texts.
    Engine::Ref<Engine::UI::Text> NeedMoneyText;
    Engine::Ref<Engine::UI::Text> MoneyText;
    Engine::Ref<Engine::UI::Text> GemText;
    bool inited = false;
    // Alternates when an outfit entry is selected again (the item, then the hero's own look).
    bool selected = false;
    Engine::Ref<ShopDialogPanel> currDialogPanel;
    Game::GlobalComponent::OrderedTable<Game::Items::ItemsTypes, CategoryEntries> ShopStuff;

    // The cached instance, else the first one in the scene (then cached).
    static ShopManager* Instance();
    static bool HasInstance();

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
    // The exchange's offer for a money-priced item's shortfall, shown on the exchange panel; false (the gems
    // dialog instead) for a gem-priced item or when the gems do not cover it.
    bool OpenExchangePanel(const Game::Items::GameItem* item);
    // The same for the current entry (the exchange button).
    void OpenExchangePanel();
    void CloseExchangePanel();
    // Pays the offered gems for the offered money; the gems dialog when the gems fall short.
    bool Exchange();

    // The shop screen is open.
    static bool IsOpen();
    // The subscription is kept by listeners that leave before the shop does.
    Engine::Subscription addSOpenEvent(vDelg func);
    Engine::Subscription addSCloseEvent(vDelg func);
    // The interface root leaves or restarts the scene: listeners and registration dropped, the shop destroyed.
    void resetEvents();
    // The screen opened (the first category shown, the game camera hidden) and closed.
    void Enable();
    void Disable();

    // Buys or equips the current entry's item (the buy and equip buttons).
    void BuyCurrent();
    void EquipCurrent();
    void ChangeCategory(ShopCategory* category);
    void SelectItem(ShopItem* entry);

    // Raises the owned count by a stack (a single item already owned: nothing at all), equips at once when the
    // item asks for it or the equipment manager allows it on a purchase, then the item's OnBuy and a save.
    void Give(Game::Items::GameItem* item, bool onBuy);
    // The equipment manager's equip (equipOnly false takes off an item in use), then a refresh.
    void Equip(Game::Items::GameItem* item, bool equipOnly);
    // Refreshes the buy panel, the equip button and the information panel of the current entry.
    void UpdateInfo();
    // The slot choice of an item that needs one: the first dialog panel serving its kind (none: nothing).
    void OpenDialogPanel(Game::Items::GameItem* item);
    void UpdateDialogPanel(Game::Items::GameItem* item);
    void CloseDialogPanel();
    void OpenGemsPanel();
    void CloseGemsPanel();
    void OpenShopDilog();
    void ReverseCameraProperties();

    // Lookups in the catalogue index.
    std::vector<ShopCategory*> GetShopCategores() const;
    bool GetShopItem(int id, ShopItem*& item, ShopCategory*& category) const;
    // The first entry among the categories of that kind whose item is a T of those parameters; null when none.
    template <typename T>
    T* GetShopItemByType(Game::Items::ItemsTypes itemType, const std::vector<std::any>& parametrs, ShopCategory*& category,
                         ShopItem*& item) const {
        Game::Items::GameItem* found = FindShopItem(
            itemType, [&](Game::Items::GameItem* candidate) {
                auto* typed = dynamic_cast<T*>(candidate);
                return typed && typed->SameParametrWithOther(parametrs);
            },
            category, item);
        return dynamic_cast<T*>(found);
    }
    template <typename T>
    T* GetShopItemByType(Game::Items::ItemsTypes itemType, const std::vector<std::any>& parametrs) const {
        ShopCategory* category = nullptr;
        ShopItem* item = nullptr;
        return GetShopItemByType<T>(itemType, parametrs, category, item);
    }
    template <typename T>
    void JumpToCategory(Game::Items::ItemsTypes itemsTypes) {
        ShopCategory* category = nullptr;
        ShopItem* item = nullptr;
        if (GetShopItemByType<T>(itemsTypes, {}, category, item)) Jump(category, item);
    }
    void JumpToMoneyCategory();
    // Builds the category buttons, lists and entries from the item database.
    void GenerateUI();

    // The owned count of the item (0 when never bought); before set-up the tables are reloaded first.
    int GetBIValue(int ID, bool inGems);
    // The item is owned: its ID is a key of its table, whatever the amount.
    bool BoughtAlredy(const Game::Items::GameItem* item);
    // The same by identifier, through the item database; an identifier it does not hold is not owned.
    bool BoughtAlredy(int gameItemID);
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

    static void DeclareMessages(Engine::MessageTable& m) {
        m.Add("Buy", &ShopManager::BuyCurrent);
        m.Add("Equip", &ShopManager::EquipCurrent);
        m.Add("Enable", &ShopManager::Enable);
        m.Add("Disable", &ShopManager::Disable);
        m.Add("OpenExchangePanel", static_cast<void (ShopManager::*)()>(&ShopManager::OpenExchangePanel));
        m.Add("CloseExchangePanel", &ShopManager::CloseExchangePanel);
        m.Add("Exchange", &ShopManager::ExchangeFromButton);
        m.Add("CloseDialogPanel", &ShopManager::CloseDialogPanel);
        m.Add("OpenGemsPanel", &ShopManager::OpenGemsPanel);
        m.Add("CloseGemsPanel", &ShopManager::CloseGemsPanel);
        m.Add("JumpToMoneyCategory", &ShopManager::JumpToMoneyCategory);
    }

private:
    void GiveFreshProfileItems(Game::Items::StuffManager* stuff);
    void FillShopStuffDictionary();
    Game::Items::GameItem* FindShopItem(Game::Items::ItemsTypes itemType, const std::function<bool(Game::Items::GameItem*)>& matches,
                                        ShopCategory*& category, ShopItem*& item) const;
    void Jump(ShopCategory* category, ShopItem* item);
    void CanvasToOverlay();
    void CanvasToCameraSpace();
    void ExchangeFromButton() { Exchange(); }
};

}  // namespace Game::Shop
