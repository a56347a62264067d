/*
 * Runs the shop: keeps the owned-item tables, sells and hands out items, and drives the shop
 * screen. Init loads the stored tables and indexes the scene's entries in ShopStuff, which the
 * lookups and jumps read. Choosing an entry goes through SelectItem to UpdateInfo, which redraws
 * price and buttons for currentItem. A purchase goes through Buy, which checks and charges, then
 * Give, which counts the item, equips it when due, saves and refreshes. The exchange is a purchase
 * too: OpenExchangePanel works out the offer and Exchange sells it through Buy.
 */
#include "game/economy/ShopManager.h"

#include "game/economy/PreviewManager.h"

#include "game/economy/GameItem.h"
#include "game/ads/analytics/GameUtils.h"
#include "game/camera/CameraManager.h"
#include "game/economy/GameItemHider.h"
#include "game/economy/GameItemSkin.h"
#include "game/economy/ShopDialogPanel.h"
#include "game/economy/ShopElement.h"
#include "game/economy/ShopInfoPanelManager.h"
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
#include "game/foundation/Debugg.h"
#include "game/foundation/ExtensionMethods.h"
#include "game/foundation/Hook.h"
#include "game/interface/hud/PlayerInfoDisplayBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace Game::Shop {

using Game::GlobalComponent::BaseProfile;

namespace {
// Filled by Instance, Awake or Init, whichever comes first, and emptied when the registered shop
// is destroyed or reset.
Engine::Ref<ShopManager> g_instance;

// Joins two stored lists by position: the identifier at index i owns the amount at index i. Keys
// 5, 7, 5 with values 2, 3, 9 give 5 → 2 and 7 → 3, with one repeat counted.
void LoadTable(std::map<int, int>& table, std::string_view keysName, std::string_view valuesName) {
    table.clear();
    // Whatever can be read is kept: a list left half written, or an element of another kind, costs only its own
    // entries (the reads log them), never the whole table, which the next save would write back as it is.
    const auto keys = BaseProfile::ResolveArrayElements<int>(keysName);
    // No identifiers means nothing is owned, whatever the value list holds. ClearBI relies on this
    // when it clears the identifiers alone.
    if (keys.empty()) return;
    const auto values = BaseProfile::ResolveArrayElements<int>(valuesName);
    int withoutAmount = 0;
    int repeated = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!keys[i]) continue;
        // An identifier without a readable amount is still entered, with 0, because ownership is
        // decided by the key and not by the amount.
        const bool hasAmount = i < values.size() && values[i];
        // The shop never writes an identifier twice; a list that holds one keeps its first entry.
        if (!table.emplace(*keys[i], hasAmount ? *values[i] : 0).second) {
            ++repeated;
            continue;
        }
        if (!hasAmount) ++withoutAmount;
    }
    if (repeated > 0) Engine::Log::Warning("ShopManager: {} repeated identifiers in {} kept their first amount", repeated, keysName);
    // Reported here when the value list is the shorter one. An unreadable element inside a list of
    // full length has already been logged by the read.
    if (withoutAmount > 0 && values.size() < keys.size()) {
        Engine::Log::Error("ShopManager: {} owned items of {} have no stored amount and count 0", withoutAmount,
                           keysName);
    }
}

// Writes the table as two parallel lists in ascending identifier order. Both are filled in the
// same pass, so equal positions belong together, which is what LoadTable depends on.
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
    // The scene is searched while nothing is registered, so a call made before Awake still finds
    // the shop. The result can be null when the scene has none.
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<ShopManager>();
    return g_instance.Get();
}

// Unlike Instance, this never searches the scene: a shop that exists but has not registered yet
// counts as absent.
bool ShopManager::HasInstance() { return g_instance.Get() != nullptr; }

void ShopManager::Awake() {
    // The first shop to register stays; a later one takes over when its own Init runs.
    if (!g_instance.Get()) g_instance = this;
}

void ShopManager::Start() { Init(); }

void ShopManager::Init() {
    if (inited) return;
    g_instance = this;
    using Game::Character::Superpowers::PlayerAbilityManager;
    if (Game::Items::ItemsManager* items = Game::Items::ItemsManager::Instance()) items->Init();
    // Read before the equipment is set up, so the answer describes the profile as it was stored
    // and not what the set-up may have made of it.
    const bool fresh = !BaseProfile::HasKey(PlayerStoreProfile::loadoutSavingKey);
    Game::Items::StuffManager* stuff = Game::Items::StuffManager::Instance();
    if (stuff) stuff->Init();
    else PlayerStoreProfile::LoadLoadout();
    PlayerAbilityManager::LoadAbilities();
    PlayerAbilityManager::EnableEbilities();
    if (ShopInfoPanelManager* panels = Links.InfoPanelManager.Get()) panels->Init();
    LoadBI();
    if (SalesManager* sales = SalesManager::Instance()) sales->Init();
    if (DailyBonusesManager* bonuses = DailyBonusesManager::Instance()) bonuses->Init();
    // Must be set before the fresh profile's items are given. While it is false, BoughtAlredy and
    // GetBIValue reload the stored tables, which would drop an item that Give has entered but not
    // yet saved.
    inited = true;
    FillShopStuffDictionary();
    if (fresh) GiveFreshProfileItems(stuff);
}

// Rebuilds the index from the scene: children of Categories give the categories, children of their
// content give the entries. It is a snapshot, so entries added to the scene later are not found
// until it is filled again.
void ShopManager::FillShopStuffDictionary() {
    ShopStuff.clear();
    Engine::GameObject* categories = Links.Categories.Get();
    if (!categories) return;
    for (int i = 0; i < categories->transform()->childCount(); ++i) {
        auto* category = categories->transform()->GetChild(i)->gameObject()->GetComponent<ShopCategory>();
        if (!category || !category->GameItem.Get()) continue;
        // The index operator creates the category's record even if it turns out to have no
        // content, so GetShopCategores still lists an empty category. The kind is that of the
        // category's own item, not of the entries under it.
        std::vector<Engine::Ref<ShopItem>>& entries = ShopStuff[category->GameItem->Type][Engine::Ref<ShopCategory>(category)];
        Engine::GameObject* content = category->Content();
        if (!content) continue;
        for (int e = 0; e < content->transform()->childCount(); ++e) {
            if (auto* entry = content->transform()->GetChild(e)->gameObject()->GetComponent<ShopItem>()) entries.emplace_back(entry);
        }
    }
}

// Hands out the starting items and puts the abilities among them in slots. Items are given with
// onBuy false, so no money is charged and the equipment manager is not asked about equipping at
// once.
void ShopManager::GiveFreshProfileItems(Game::Items::StuffManager* stuff) {
    using Game::Character::Superpowers::PlayerAbilityManager;
    for (const auto& itemRef : FreshProfileItems) {
        Game::Items::GameItem* item = itemRef.Get();
        if (!item) continue;
        Give(item, false);
        auto* ability = dynamic_cast<Game::Items::GameItemAbility*>(item);
        // Give may already have equipped the ability, through InstantEquip. The test keeps it from
        // taking a second slot.
        if (!ability || !stuff || PlayerAbilityManager::IsAbilityAdded(ability)) continue;
        // The next free slot of its kind.
        const auto place = [&](auto& slots) {
            for (std::size_t i = 0; i < slots.size(); ++i) {
                if (!slots[i].Get()) return static_cast<int>(i);
            }
            return -1;
        };
        const int slot = ability->IsActive ? place(PlayerAbilityManager::ActiveAbilities) : place(PlayerAbilityManager::PasiveAbilities);
        // With the slots of its kind full, place returns -1: the ability stays owned but is not
        // equipped.
        if (slot >= 0) stuff->EquipAbility(ability, slot);
    }
}

// Half-way results go to the even neighbour: a price of 25 with a sale of 50 gives 12.5 and is
// sold at 12, while 27 gives 13.5 and is sold at 14. Any code that shows or tests a price has to
// come through here, or it can differ from the charge by one.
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
        // A MaxAmount of 1 marks a single item, 2 and up a counted limit, and 0 or less no limit
        // at all.
        if (shop.MaxAmount == 1) return false;
        if (shop.MaxAmount >= 2 && GetBIValue(item->ID, shop.gemPrice) + shop.PerStackAmount >= shop.MaxAmount) return false;
    } else if (Game::Character::PlayerInfoManager::Level() < shop.playerLvl ||
               Game::Character::PlayerInfoManager::VipLevel() < shop.VipLvl) {
        return false;
    }
    // The item's own rule is asked last, after the shop's limits and level gates have let it
    // through.
    return item->CanBeBought();
}

bool ShopManager::EnoughMoneyToBuyItem(const Game::Items::GameItem* item) {
    if (!item) return false;
    const int held = item->ShopVariables.gemPrice ? Game::Character::PlayerInfoManager::Gems() : Game::Character::PlayerInfoManager::Money();
    // Exactly the price is enough, and an item reduced to 0 can be afforded with an empty purse.
    return held >= SalePrice(item);
}

bool ShopManager::ItemAvailableForEquip(const Game::Items::GameItem* item) {
    // Items with InstantEquip never qualify, since Give equips them as they are handed over.
    return item && BoughtAlredy(item) && !item->ShopVariables.InstantEquip && item->CanBeEquiped();
}

// The tests all come before the first change, so a refusal leaves money, gems and tables
// untouched. After the charge nothing can turn the purchase back, and Give has to follow.
bool ShopManager::Buy(Game::Items::GameItem* item) {
    using Game::Character::PlayerInfoManager;
    if (!item) return false;
    if (ShowDebug) Engine::Log::Info("try buy item {}", item->gameObject()->name());
    // A price below 0 is an authoring slip: selling at it would pay the player.
    if (item->ShopVariables.price < 0) {
        Engine::Log::Error("ShopManager: {} has the price {}; it is not sold", item->ShopVariables.Name, item->ShopVariables.price);
        return false;
    }
    if (!ItemAvailableForBuy(item) || !EnoughMoneyToBuyItem(item)) {
        Engine::Log::Warning("ShopManager: {} cannot be bought now; nothing was charged", item->ShopVariables.Name);
        return false;
    }
    // Taken once, before the balance changes, and used for the charge, the record of the last
    // purchase and the purchase log, so the three agree.
    const int price = SalePrice(item);
    if (item->ShopVariables.gemPrice) {
        PlayerInfoManager::SetGems(PlayerInfoManager::Gems() - price);
        currTyp = Game::Ads::purchaseCurrency::gems;
    } else {
        PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - price);
        // Spending is reported as a negative amount: a price of 300 passes -300. Gem purchases are
        // not reported here.
        if (PlayerInfoManager* info = PlayerInfoManager::Instance()) info->AddSpendMoney(-price);
        currTyp = Game::Ads::purchaseCurrency::cash;
    }
    priceAmountTemp = price;
    using Game::GlobalComponent::Qwest::GameEventManager;
    // This event goes out after the charge but before the item is owned. Listeners that need the
    // item in the tables have to use BuyItemEvent below, which follows Give.
    if (GameEventManager::HasInstance() && GameEventManager::Instance().Event) GameEventManager::Instance().Event->GetShopEvent();
    Give(item, true);
    // The quest tasks waiting for a purchase hear of it.
    if (GameEventManager::HasInstance()) {
        // BuyItemEvent belongs to GameEvent, so an Event object of another type is passed over.
        if (auto* events = dynamic_cast<GameEventManager::GameEvent*>(GameEventManager::Instance().Event.get())) events->BuyItemEvent(item);
    }
    Game::Ads::GameUtils::LogPurchase(item->Type, item->ShopVariables.Name, Game::Ads::purchaseType::gameCurrPurchase, currTyp, price);
    return true;
}

// The shortfall is rounded up to whole hundreds. An item at 1000 with 750 money held is short by
// 250: 2.5 rounds up to 3, so the offer is 3 gems for 300 money, and 50 is left over after the
// item is bought.
bool ShopManager::OpenExchangePanel(const Game::Items::GameItem* item) {
    if (!item || item->ShopVariables.gemPrice) {
        OpenGemsPanel();
        return false;
    }
    const int shortfall = SalePrice(item) - Game::Character::PlayerInfoManager::Money();
    const int needed = static_cast<int>(std::ceil(static_cast<float>(shortfall) / 100.0f));
    // The offer is stored before it is tested, so a refused one stays in gems and money. Exchange
    // therefore checks the gems again and does not count on this method having returned true.
    gems = needed;
    money = 100 * needed;
    // A player who already has enough money gets the gems dialog too, because there is nothing to
    // exchange.
    if (shortfall <= 0 || Game::Character::PlayerInfoManager::Gems() < needed) {
        OpenGemsPanel();
        return false;
    }
    if (NeedMoneyText.Get()) NeedMoneyText->SetText("To buy this product you need " + std::to_string(shortfall) + " money more");
    if (MoneyText.Get()) MoneyText->SetText(std::to_string(money));
    if (GemText.Get()) GemText->SetText(std::to_string(gems));
    if (Links.ExchangePanel.Get()) Links.ExchangePanel->SetActive(true);
    return true;
}

void ShopManager::OpenExchangePanel() {
    if (ShopItem* entry = currentItem.Get()) OpenExchangePanel(entry->GameItem.Get());
}

void ShopManager::CloseExchangePanel() {
    if (Links.ExchangePanel.Get()) Links.ExchangePanel->SetActive(false);
}

bool ShopManager::Exchange() {
    Game::Items::GameItemBonus* exchange = ExchangeItem.Get();
    // The balance may have changed since the offer was shown, so it is compared again at the
    // moment of the exchange.
    if (gems > 0 && Game::Character::PlayerInfoManager::Gems() < gems) {
        OpenGemsPanel();
        return false;
    }
    // An offer of 0 gems or less is turned away here; passed on, it would set a price of 0 or
    // below on the exchange item.
    if (!exchange || gems <= 0) return false;
    // Price and value are written into the shared exchange item before Buy, because Buy reads the
    // price to charge and Give calls the item's OnBuy within the same call. The item keeps these
    // numbers until the next exchange.
    exchange->ShopVariables.price = gems;
    exchange->BonusValue = money;
    return Buy(exchange);
}

// Reads the registered shop without searching the scene, so it is cheap to ask, and no registered
// shop means closed.
bool ShopManager::IsOpen() {
    ShopManager* shop = g_instance.Get();
    return shop && shop->Links.Categories.Get() && shop->Links.Categories->activeInHierarchy();
}

Engine::Subscription ShopManager::addSOpenEvent(vDelg func) { return ShopOpeningEvent.Add(std::move(func)); }

Engine::Subscription ShopManager::addSCloseEvent(vDelg func) { return ShopCloseningEvent.Add(std::move(func)); }

void ShopManager::resetEvents() {
    ShopOpeningEvent.Clear();
    ShopCloseningEvent.Clear();
    // Deregistered before the destroy is requested, so HasInstance is false at once and does not
    // depend on when the object actually goes.
    if (g_instance == this) g_instance = nullptr;
    Engine::Destroy(gameObject());
}

void ShopManager::Enable() {
    // Listeners hear of the opening before the first category is chosen. That choice can itself
    // select an entry and hand over a free item, so they must not expect a settled selection yet.
    ShopOpeningEvent.Invoke();
    if (Engine::GameObject* categories = Links.Categories.Get()) {
        if (auto* first = categories->GetComponentInChildren<ShopCategory>(false)) ChangeCategory(first);
    }
    if (auto* camera = Game::Character::CameraManager::Instance()) camera->SetCameraStatus(false);
}

void ShopManager::Disable() {
    ShopCloseningEvent.Invoke();
    Game::GlobalComponent::Debugg::Log("Disable ShopM **************");
    if (auto* camera = Game::Character::CameraManager::Instance()) camera->SetCameraStatus(true);
}

void ShopManager::BuyCurrent() {
    if (ShopItem* entry = currentItem.Get()) Buy(entry->GameItem.Get());
}

void ShopManager::EquipCurrent() {
    if (ShopItem* entry = currentItem.Get()) Equip(entry->GameItem.Get(), false);
}

// Switches the visible list and then selects the first entry of the new one, which runs the whole
// of SelectItem, including its handing over of free items.
void ShopManager::ChangeCategory(ShopCategory* category) {
    if (!category) return;
    // The old category is switched off before the new one is switched on. When both are the same
    // category, the reverse order would leave its list hidden.
    if (ShopCategory* previous = activeCategory.Get()) {
        if (previous->Container.Get()) previous->Container->SetActive(false);
        if (previous->Back.Get() && ShopIcons.ShopCategoryOff) previous->Back->SetSprite(ShopIcons.ShopCategoryOff);
    }
    if (category->Container.Get()) category->Container->SetActive(true);
    activeCategory = category;
    if (category->Back.Get() && ShopIcons.ShopCategoryOn) category->Back->SetSprite(ShopIcons.ShopCategoryOn);
    // An empty category shows what it shows: nothing is selected.
    if (category->Container.Get()) {
        if (auto* first = category->Container->GetComponentInChildren<ShopItem>(false)) SelectItem(first);
    }
}

// Makes the entry current, updates the preview and refreshes the screen. An entry without an item
// can still become current; UpdateInfo then leaves the panels as they were.
void ShopManager::SelectItem(ShopItem* entry) {
    if (!entry) return;
    // Compared before currentItem is overwritten below; afterwards the two would be equal on every
    // call.
    const bool same = currentItem == entry;
    if (ShopItem* previous = currentItem.Get()) {
        // Switched off first for the same reason as in ChangeCategory: an entry selected again
        // must end with its sprite on.
        if (previous->Back.Get() && ShopIcons.ShopButtonOff) previous->Back->SetSprite(ShopIcons.ShopButtonOff);
    }
    currentItem = entry;
    Game::Items::GameItem* item = entry->GameItem.Get();
    if (item) {
        if (entry->Back.Get() && ShopIcons.ShopItemOn) entry->Back->SetSprite(ShopIcons.ShopItemOn);
        item->UpdateItem();
    }
    // Tapping a shown outfit again alternates between the item and the hero's own look in the preview room.
    PreviewManager* preview = PreviewManager::Instance();
    // For an outfit the first tap shows the item and sets selected. The second finds both flags
    // true, passes true to ShowItem and clears selected. The third finds selected false and shows
    // the item again. Other kinds of item always take the else branch.
    if (same && selected && dynamic_cast<GameItemSkin*>(item)) {
        if (preview) preview->ShowItem(entry, true);
        selected = false;
    } else {
        if (preview) preview->ShowItem(entry, false);
        selected = true;
    }
    if (ShowDebug) Engine::Log::Info("item selected {}", entry->gameObject()->name());
    // Free items are handed over by selecting them.
    if (item && item->ShopVariables.price == 0 && ItemAvailableForBuy(item)) Give(item, false);
    else UpdateInfo();
}

// The one place where items enter the tables, for purchases, free items and the starting set
// alike. With a PerStackAmount of 30 the first call stores 30 and the second 60. No price or limit
// is tested here; that is up to the caller.
void ShopManager::Give(Game::Items::GameItem* item, bool onBuy) {
    if (!item) return;
    // The currency flag picks the table, and BoughtAlredy picks it the same way. An item whose
    // gemPrice changed would be looked for in the other table.
    std::map<int, int>& table = item->ShopVariables.gemPrice ? BoughtItemsGems : BoughtItems;
    auto owned = table.find(item->ID);
    if (owned != table.end()) {
        // Leaves before the equip, OnBuy and the save, so the effect of a single item cannot be
        // granted twice.
        if (item->ShopVariables.MaxAmount == 1) return;
        owned->second += item->ShopVariables.PerStackAmount;
    } else {
        table.emplace(item->ID, item->ShopVariables.PerStackAmount);
    }
    Game::Items::StuffManager* stuff = Game::Items::StuffManager::Instance();
    // Passing equipOnly as true matters: with false, an item already in use would be taken off.
    // The equipment manager is asked on purchases alone, while InstantEquip applies to gifts as
    // well.
    if (item->ShopVariables.InstantEquip || (stuff && onBuy && stuff->CanEquipInstantly(item, onBuy))) Equip(item, true);
    // Runs after the count is in the table, so an OnBuy that asks for the owned amount sees the
    // new one.
    item->OnBuy();
    if (ShowDebug) Engine::Log::Info("Saving player info");
    SaveBI();
    // Refreshes the current entry, which need not be the item just given: the exchange item, for
    // example, changes the balance and with it the colour and buttons of the entry on screen.
    UpdateInfo();
}

void ShopManager::Equip(Game::Items::GameItem* item, bool equipOnly) {
    if (!item) return;
    if (Game::Items::StuffManager* stuff = Game::Items::StuffManager::Instance()) stuff->EquipItem(item, equipOnly);
    // The refresh runs even without an equipment manager, and it is what changes the button's
    // label between EQUIP and UNEQUIP.
    UpdateInfo();
}

// Works out the state of the current item once and then sets the widgets from it. Widgets without
// a link are skipped one by one, so a partly wired screen still works.
void ShopManager::UpdateInfo() {
    ShopItem* entry = currentItem.Get();
    Game::Items::GameItem* item = entry ? entry->GameItem.Get() : nullptr;
    if (!item) return;
    const bool available = ItemAvailableForBuy(item);
    const bool equipped = Game::Items::StuffManager::AlredyEquiped(item);
    const bool hidden = item->ShopVariables.Hider && item->ShopVariables.Hider->IsHide();
    const bool enough = EnoughMoneyToBuyItem(item);
    if (Links.BuyPanel.Get()) Links.BuyPanel->SetActive(available && !hidden);
    // The buy button and the exchange button exclude each other: enough money shows the first, a
    // shortfall the second. Both are set whether or not the buy panel is shown.
    if (Links.BuyButton.Get()) Links.BuyButton->SetActive(enough);
    if (Links.OpenExchangePanelButton.Get()) Links.OpenExchangePanelButton->SetActive(!enough);
    if (Engine::UI::Text* price = Links.Price.Get()) {
        price->SetColor(enough ? ShopIcons.AvailablePriceColor : ShopIcons.NotAvailablePriceColor);
        // The one price the shop charges (a shown price that truncated let a purchase through short of money).
        price->SetText(std::to_string(SalePrice(item)));
    }
    if (Links.PriceIcon.Get()) Links.PriceIcon->SetSprite(item->ShopVariables.gemPrice ? ShopIcons.Gems : ShopIcons.Money);
    if (Engine::GameObject* equip = Links.EquipButton.Get()) {
        if (auto* label = equip->GetComponentInChildren<Engine::UI::Text>(true)) label->SetText(equipped ? "UNEQUIP" : "EQUIP");
        // Buying comes before equipping: an owned item that can still be bought, such as a stack
        // below its limit, shows the buy panel and not the equip button. A hidden item shows
        // neither.
        equip->SetActive(!hidden && ItemAvailableForEquip(item) && !available);
    }
    if (ShopInfoPanelManager* panels = Links.InfoPanelManager.Get()) panels->ShowItemInfo(item, BoughtAlredy(item));
}

void ShopManager::OpenDialogPanel(Game::Items::GameItem* item) {
    if (!item) return;
    ShopDialogPanel* panel = nullptr;
    for (const auto& candidate : Links.DialogPanelPrefabs) {
        ShopDialogPanel* p = candidate.Get();
        // The panels are tried in list order, so when two serve the same kind the earlier one is
        // used.
        if (p && std::find(p->DialogPanelTypes.begin(), p->DialogPanelTypes.end(), item->Type) != p->DialogPanelTypes.end()) {
            panel = p;
            break;
        }
    }
    if (!panel) return;
    // The parent has to be active as well, or the panel stays invisible although it is switched on
    // itself.
    if (Links.DialogPanelPlaceholder.Get()) Links.DialogPanelPlaceholder->gameObject()->SetActive(true);
    currDialogPanel = panel;
    panel->gameObject()->SetActive(true);
    CanvasToOverlay();
    // Filled after currDialogPanel is set, since UpdateDialogPanel writes to whatever panel that
    // names.
    UpdateDialogPanel(item);
}

void ShopManager::UpdateDialogPanel(Game::Items::GameItem* item) {
    if (ShopDialogPanel* panel = currDialogPanel.Get()) panel->UpdatePanel(item);
}

// Closes whichever dialog is open and gives the canvas back to the preview camera. currDialogPanel
// keeps naming the closed panel until another one is opened.
void ShopManager::CloseDialogPanel() {
    if (ShopDialogPanel* panel = currDialogPanel.Get()) panel->gameObject()->SetActive(false);
    // Hidden separately because currDialogPanel is null when the gems object carries no
    // ShopDialogPanel, and the line above would then miss it.
    if (BuyGemsPanel.Get()) BuyGemsPanel->SetActive(false);
    if (Links.DialogPanelPlaceholder.Get()) Links.DialogPanelPlaceholder->gameObject()->SetActive(false);
    CanvasToCameraSpace();
}

void ShopManager::OpenGemsPanel() {
    if (!BuyGemsPanel.Get()) return;
    if (Links.DialogPanelPlaceholder.Get()) Links.DialogPanelPlaceholder->gameObject()->SetActive(true);
    currDialogPanel = BuyGemsPanel->GetComponent<ShopDialogPanel>();
    BuyGemsPanel->SetActive(true);
    ShopItem* entry = currentItem.Get();
    // With no current entry the panel is updated with a null item, so the UpdatePanel of the gems
    // dialog has to accept one.
    UpdateDialogPanel(entry ? entry->GameItem.Get() : nullptr);
    CanvasToOverlay();
}

void ShopManager::CloseGemsPanel() {
    CloseDialogPanel();
    CanvasToCameraSpace();
}

void ShopManager::OpenShopDilog() { CanvasToCameraSpace(); }

void ShopManager::ReverseCameraProperties() {
    // The canvas leaves the camera's space before the shop object is hidden, so the interface goes
    // on drawing as an overlay without the preview room.
    CanvasToOverlay();
    if (shopObject.Get()) shopObject->SetActive(false);
}

void ShopManager::CanvasToOverlay() {
    if (uiCanvas.Get()) uiCanvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
}

// The preview room gives the canvas its camera; without one the canvas draws as an overlay still.
void ShopManager::CanvasToCameraSpace() {
    if (uiCanvas.Get()) uiCanvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
}

std::vector<ShopCategory*> ShopManager::GetShopCategores() const {
    std::vector<ShopCategory*> categories;
    for (const auto& [kind, entries] : ShopStuff) {
        for (const auto& [category, items] : entries) {
            // A category destroyed since the index was filled leaves an empty reference, which is
            // passed over.
            if (category.Get()) categories.push_back(category.Get());
        }
    }
    return categories;
}

// Walks the whole index and stops at the first entry with the identifier. Both outputs are written
// in either case, null when nothing matches, so a caller need not clear them first.
bool ShopManager::GetShopItem(int id, ShopItem*& item, ShopCategory*& category) const {
    for (const auto& [kind, entries] : ShopStuff) {
        for (const auto& [categoryRef, items] : entries) {
            for (const auto& entry : items) {
                if (entry.Get() && entry->GameItem.Get() && entry->GameItem->ID == id) {
                    item = entry.Get();
                    category = categoryRef.Get();
                    return true;
                }
            }
        }
    }
    item = nullptr;
    category = nullptr;
    return false;
}

// Looks only in categories whose own item is of the given kind, and takes the first entry that the
// predicate accepts. The outputs are cleared at the start and filled together on a match, so they
// are both set or both null.
Game::Items::GameItem* ShopManager::FindShopItem(Game::Items::ItemsTypes itemType,
                                                 const std::function<bool(Game::Items::GameItem*)>& matches,
                                                 ShopCategory*& category, ShopItem*& item) const {
    category = nullptr;
    item = nullptr;
    const auto kind = ShopStuff.find(itemType);
    if (kind == ShopStuff.end()) return nullptr;
    for (const auto& [categoryRef, items] : kind->second) {
        for (const auto& entry : items) {
            Game::Items::GameItem* candidate = entry.Get() ? entry->GameItem.Get() : nullptr;
            // A parameter of another kind is a mismatch, not a failure of the lookup.
            bool match = false;
            // Only Engine::Error counts as a mismatch and lets the search go on to the next entry;
            // another exception still reaches the caller.
            try {
                match = candidate && matches(candidate);
            } catch (const Engine::Error&) {
                match = false;
            }
            if (match) {
                category = categoryRef.Get();
                item = entry.Get();
                return candidate;
            }
        }
    }
    return nullptr;
}

void ShopManager::Jump(ShopCategory* category, ShopItem* item) {
    if (!category || !item) return;
    // The order matters: ChangeCategory selects the first entry of the list, and SelectItem then
    // replaces it with the wanted one. Reversed, the wanted entry would be lost.
    ChangeCategory(category);
    SelectItem(item);
}

void ShopManager::JumpToMoneyCategory() {
    ShopCategory* category = nullptr;
    ShopItem* item = nullptr;
    // Looks for a bonus whose parameter is Money. When the catalogue has none, the screen stays
    // where it is.
    if (GetShopItemByType<Game::Items::GameItemBonus>(Game::Items::ItemsTypes::Bonus, {std::any(Game::Items::BonusTypes::Money)},
                                                      category, item))
        Jump(category, item);
}

// Rebuilds the catalogue in the scene: a division item becomes a button and a list, and the items
// under it become entries in that list. ShopStuff is not touched, so the index shows the new
// entries once FillShopStuffDictionary has run.
void ShopManager::GenerateUI() {
    Engine::GameObject* categories = Links.Categories.Get();
    Engine::GameObject* elements = Links.Elements.Get();
    // The database under the shop, else the registered one: while a scene is built the registered one may
    // still be the last scene's, whose items are about to go.
    Game::Items::ItemsManager* database = gameObject()->GetComponentInChildren<Game::Items::ItemsManager>(true);
    if (!database) database = Game::Items::ItemsManager::Instance();
    if (!categories || !elements || !database || !BlankCategory.Get() || !BlankContainer.Get() || !BlankElement.Get()) {
        Engine::Log::Warning("ShopManager: the catalogue needs its links, its templates and the item database");
        return;
    }
    // Old children are destroyed immediately because the loop waits for the child count to fall;
    // with a delayed destroy it would never end. This happens after the check above, so missing
    // templates do not cost the existing catalogue.
    for (Engine::GameObject* parent : {categories, elements}) {
        while (parent->transform()->childCount() > 0) Engine::DestroyImmediate(parent->transform()->GetChild(0)->gameObject());
    }
    auto* elementsRect = elements->GetComponent<Engine::RectTransform>();
    for (const auto& [id, itemRef] : database->AssembleGameitems()) {
        Game::Items::GameItem* division = itemRef.Get();
        if (!division || division->ShopVariables.HideInShop || !division->ShopVariables.isDivision) continue;
        const std::string name = division->gameObject()->name();
        Engine::GameObject* button = Engine::Instantiate(BlankCategory.Get(), categories->transform());
        button->SetName(name);
        button->transform()->SetLocalScale(Engine::Vector3::one);
        Engine::GameObject* list = Engine::Instantiate(BlankContainer.Get(), elements->transform());
        list->SetName(name);
        // The list is cloned at the template's own place, so it takes position, size and rotation
        // from Elements to cover the same area.
        if (auto* rect = list->GetComponent<Engine::RectTransform>(); rect && elementsRect) {
            rect->SetAnchoredPosition(elementsRect->anchoredPosition());
            rect->SetSizeDelta(elementsRect->sizeDelta());
            rect->transform()->SetLocalRotation(elementsRect->localRotation());
        }
        list->transform()->SetLocalScale(Engine::Vector3::one);
        auto* category = button->GetComponent<ShopCategory>();
        if (!category) continue;
        // The item and the list are linked before SetUP and Content are called, so both can work
        // from them.
        category->GameItem = division;
        category->Container = list;
        category->SetUP();
        Engine::GameObject* content = category->Content();
        if (!content) continue;
        for (Game::Items::GameItem* item : Game::Items::ItemsManager::ItemsUnder(division->gameObject())) {
            // Divisions found below this one are left out as entries; they get a button of their
            // own from the outer loop unless they are hidden.
            if (item->ShopVariables.isDivision || item->ShopVariables.HideInShop) continue;
            Engine::GameObject* element = Engine::Instantiate(BlankElement.Get(), content->transform());
            element->SetName(item->gameObject()->name());
            element->transform()->SetLocalScale(Engine::Vector3::one);
            if (auto* entry = element->GetComponent<ShopItem>()) {
                entry->GameItem = item;
                entry->SetUP();
            }
        }
    }
    Engine::Log::Info("Shop UI is generated");
}

void ShopManager::OnDestroy() {
    // Compared first, so that an old shop going away does not erase the registration of one that
    // has already taken over.
    if (g_instance == this) g_instance = nullptr;
}

// The list names have to stay the same as in SaveBI, and the two identifier lists the same as in
// ClearBI.
void ShopManager::LoadBI() {
    LoadTable(BoughtItems, "BoughtItemsKeys", "BoughtItemsValues");
    LoadTable(BoughtItemsGems, "GemsBoughtItemsKeys", "GemsBoughtItemsValues");
}

void ShopManager::SaveBI() {
    // The four lists in one save: identifiers and amounts must never reach the device one without the other.
    Game::GlobalComponent::AppPreferences::SaveBatch batch;
    // Both tables are written in full from memory, so they must have been loaded before, or the
    // stored items would be replaced by what little is there.
    SaveTable(BoughtItems, "BoughtItemsKeys", "BoughtItemsValues");
    SaveTable(BoughtItemsGems, "GemsBoughtItemsKeys", "GemsBoughtItemsValues");
}

// A result of 0 can also belong to an owned item whose amount is 0. Whether an item is owned is a
// question for BoughtAlredy.
int ShopManager::GetBIValue(int ID, bool inGems) {
    // Until Init has finished, each call reads the profile again, so an early caller gets the
    // stored state and not empty tables.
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

bool ShopManager::BoughtAlredy(int gameItemID) {
    Game::Items::ItemsManager* database = Game::Items::ItemsManager::Instance();
    // The item is needed, not just its number, because its currency decides which table is
    // searched.
    return database && BoughtAlredy(database->GetItem(gameItemID));
}

// A value of 0 does not take the item away: its key stays in the table, and BoughtAlredy goes on
// returning true.
void ShopManager::SetBIValue(int ID, int value, bool inGems) {
    (inGems ? BoughtItemsGems : BoughtItems)[ID] = value;
    SaveBI();
}

// Clearing the identifiers is enough, since LoadTable stops at an empty identifier list and never
// reads the amounts. The tables in memory are left alone: they keep their items until LoadBI runs,
// and a SaveBI before that would store them again.
void ShopManager::ClearBI(bool coinsOnly) {
    BaseProfile::ClearArray("BoughtItemsKeys");
    if (!coinsOnly) BaseProfile::ClearArray("GemsBoughtItemsKeys");
}

namespace {
// A progress reset forgets what was bought, with coins and with gems.
const Game::GlobalComponent::HookInstaller resetBoughtItems(BaseProfile::ProgressResetClears,
                                                            [] { ShopManager::ClearBI(false); });
// The HUD's VIP badge shows the shop's VIP bonus item of the player's level.
const Game::GlobalComponent::HookInstaller vipBadge(Game::UI::PlayerVipLevelDisplay::VipBonusIcon,
                                                    [](int level) -> std::shared_ptr<Engine::Sprite> {
    // The HUD may ask before the shop's Init has filled ShopStuff. The lookup then finds nothing
    // and the badge gets a null icon, as it does for a level without a matching VIP bonus.
    ShopManager* shop = ShopManager::Instance();
    const auto* item = shop ? shop->GetShopItemByType<Game::Items::GameItemBonus>(
                                  Game::Items::ItemsTypes::Bonus, {std::any(Game::Items::BonusTypes::VIP), std::any(level)})
                            : nullptr;
    return item ? item->ShopVariables.ItemIcon : nullptr;
});
}  // namespace

}  // namespace Game::Shop
