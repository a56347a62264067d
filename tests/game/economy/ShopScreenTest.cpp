// The shop screen on the small game play world of the equipment tests: the catalogue GenerateUI builds and the
// set-up indexes, selection and the buy panel, the info panels and the blocked overlay, the lookups and jumps.
#include "tests/game/economy/EquipmentWorld.h"

#include "game/combat/weapons/RangedWeapon.h"
#include "game/economy/GameItemAmmo.h"
#include "game/economy/GameItemBonus.h"
#include "game/economy/GameItemHealth.h"
#include "game/economy/GameItemHider.h"
#include "game/economy/GameItemVehicle.h"
#include "game/economy/GameItemWeapon.h"
#include "game/economy/ShopElement.h"
#include "game/economy/ShopInfoPanel.h"
#include "game/economy/ShopInfoPanelManager.h"
#include "game/economy/ShopInfoPanelVehicles.h"
#include "game/economy/StatView.h"
#include "game/economy/UIHighlightsManager.h"
#include "game/foundation/BaseProfile.h"

#include "engine/core/Templates.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace EquipmentTesting;
using Engine::Testing::LogCapture;
using Game::Character::PlayerInfoManager;
using Game::Items::ItemsTypes;
using Game::Shop::SalesManager;
using Game::Shop::ShopCategory;
using Game::Shop::ShopInfoPanel;
using Game::Shop::ShopInfoPanelManager;
using Game::Shop::ShopItem;
using Game::Shop::ShopManager;

namespace {

// Runs the shop screen on a hand-built catalogue and canvas. SetUp makes the item tree, the linked
// widgets and the templates; Open then generates the catalogue from the tree and starts the game,
// whose set-up indexes the generated entries. Tests look an entry up by item ID, select or buy it,
// and read the result from widget states and static player, sale and ownership tables. Items added
// after Open have no entry, so tests hand them straight to the shop or the info panels.
std::shared_ptr<Engine::Sprite> Sprite() { return Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(2, 2)); }

// Makes a child object with a text component, which is enough where a test reads just the string
// or its colour.
Engine::UI::Text* Text(Engine::GameObject* parent, const std::string& name) {
    return Engine::GameObject::Create(name, parent->transform())->AddComponent<Engine::UI::Text>();
}

// Makes a child object with a slider, whose value and maximum the weapon panel test reads back.
Engine::UI::Slider* Bar(Engine::GameObject* parent, const std::string& name) {
    return Engine::GameObject::Create(name, parent->transform())->AddComponent<Engine::UI::Slider>();
}

// Extends the equipment world with a catalogue, the screen's widgets and the info panels. The
// member pointers are set in SetUp and refer to scene objects that the tests do not delete.
class ShopScreenTest : public EquipmentWorld {
protected:
    // The order matters: the base world supplies the shop, the database and the clothes, the
    // categories must exist before the screen is generated, and the templates come last because
    // nothing clones them until Open.
    void SetUp() override {
        EquipmentWorld::SetUp();
        // The tree: two categories over the equipment world's items, and a hidden one.
        clothesCategory = Category("Clothes", 9001, ItemsTypes::Clothes);
        // Moves the base world's clothes under the new category, since a category lists the items
        // that are its children. They are added in the order shirt, gloves, suit, which makes the
        // shirt the first entry.
        for (GameItem* item : {static_cast<GameItem*>(shirt), static_cast<GameItem*>(gloves), static_cast<GameItem*>(suit)})
            item->transform()->SetParent(clothesCategory->transform(), false);
        stuffCategory = Category("Stuff", 9002, ItemsTypes::HealthKit);
        kit = Priced<Game::Items::GameItemHealth>(stuffCategory, 20, "Health kit", ItemsTypes::HealthKit, 15);
        // A maximum of 0 does not limit the kit in these tests: with 2 owned, another can still be
        // given to make 3.
        kit->ShopVariables.MaxAmount = 0;
        // The price of 0 is what makes this item be given as soon as it is selected.
        free = Priced<GameItem>(stuffCategory, 22, "Free map", ItemsTypes::Pack, 0);
        // A hidden item in a shown category. The hidden category below holds an item that is not
        // hidden itself, so the two ways of leaving something out are covered separately.
        Priced<GameItem>(stuffCategory, 23, "Secret", ItemsTypes::Pack, 5)->ShopVariables.HideInShop = true;
        Engine::GameObject* hiddenCategory = Category("Hidden", 9003, ItemsTypes::Pack);
        hiddenCategory->GetComponent<GameItem>()->ShopVariables.HideInShop = true;
        Priced<GameItem>(hiddenCategory, 24, "Unlisted", ItemsTypes::Pack, 5);
        vipCategory = Category("Bonuses", 9004, ItemsTypes::Bonus);
        // Makes items 61 to 63 for VIP levels 1 to 3, so level 2 is item 62 and level 3 is item
        // 63. Each has its own sprite, which lets the overlay test tell which bonus is pictured.
        for (int level = 1; level <= 3; ++level) {
            auto* vip = Priced<Game::Items::GameItemBonus>(vipCategory, 60 + level, "VIP " + std::to_string(level), ItemsTypes::Bonus, 100);
            vip->BonusType = Game::Items::BonusTypes::VIP;
            vip->BonusValue = level;
            vip->ShopVariables.ItemIcon = Sprite();
        }

        // The screen.
        Engine::GameObject* canvas = CreateObject("ShopCanvas");
        canvas->AddComponent<Engine::RectTransform>();
        shop->Links.Categories = UiObject("Categories", canvas);
        shop->Links.Elements = UiObject("Elements", canvas);
        shop->Links.BuyPanel = UiObject("BuyPanel", canvas);
        // The two buttons share the buy panel and take turns: the buy button when the money covers
        // the price, the exchange button when it does not.
        shop->Links.BuyButton = UiObject("BuyButton", shop->Links.BuyPanel.Get());
        shop->Links.OpenExchangePanelButton = UiObject("ExchangeButton", shop->Links.BuyPanel.Get());
        shop->Links.Price = Text(shop->Links.BuyPanel.Get(), "Price");
        shop->Links.PriceIcon = UiObject("PriceIcon", shop->Links.BuyPanel.Get())->AddComponent<Engine::UI::Image>();
        shop->Links.EquipButton = UiObject("EquipButton", canvas);
        // The label must be a child of the button, because the equip test finds it by searching
        // the button's children.
        Text(shop->Links.EquipButton.Get(), "Label");
        shop->Links.ExchangePanel = UiObject("ExchangePanel", canvas);
        // Starts hidden, so the exchange test sees it opened by the call and not left on.
        shop->Links.ExchangePanel->SetActive(false);
        shop->NeedMoneyText = Text(shop->Links.ExchangePanel.Get(), "Need");
        // Four separate sprites, so a pointer comparison tells the money icon from the gems icon
        // and a selected background from a normal one.
        shop->ShopIcons.Money = Sprite();
        shop->ShopIcons.Gems = Sprite();
        shop->ShopIcons.ShopItemOn = Sprite();
        shop->ShopIcons.ShopButtonOff = Sprite();

        Engine::GameObject* panels = UiObject("InfoPanels", canvas);
        infoPanels = panels->AddComponent<ShopInfoPanelManager>();
        shop->Links.InfoPanelManager = infoPanels;
        defaultPanel = Panel<ShopInfoPanel>(panels, "Default", ItemsTypes::None);
        // The default panel is linked on its own and left out of the list of panels by kind. It
        // serves kinds without a panel, such as clothes.
        infoPanels->DefaultInfoPanelPrefab = defaultPanel;
        kitPanel = Panel<Game::Shop::ShopInfoPanelHealthKit>(panels, "Kits", ItemsTypes::HealthKit);
        kitPanel->CurrHealthKitAmountText = Text(kitPanel->gameObject(), "Amount");
        // Pure green, which the kit panel writes into its text as 00FF00.
        kitPanel->m_AmountColor = Engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
        weaponPanel = Panel<Game::Shop::ShopInfoPanelWeapons>(panels, "Weapons", ItemsTypes::Weapon);
        weaponPanel->DamageSlider = Bar(weaponPanel->gameObject(), "Damage");
        weaponPanel->AttackSpeedSlider = Bar(weaponPanel->gameObject(), "Speed");
        weaponPanel->DefenceIgnorenceText = Text(weaponPanel->gameObject(), "Ignorence");
        weaponPanel->DamageTypeText = Text(weaponPanel->gameObject(), "DamageType");
        weaponPanel->AmmoTypeContainer = UiObject("Ammo", weaponPanel->gameObject());
        infoPanels->InfoPanelsPrefabs = {kitPanel, weaponPanel};
        // The overlay holds a picture of the VIP item and a level group as separate children, so
        // either can be hidden while the overlay itself stays on.
        infoPanels->BlockedItemPanel = UiObject("Blocked", panels);
        infoPanels->VIPImage = UiObject("Vip", infoPanels->BlockedItemPanel.Get())->AddComponent<Engine::UI::Image>();
        infoPanels->LvlGO = UiObject("Level", infoPanels->BlockedItemPanel.Get());
        infoPanels->LvlText = Text(infoPanels->LvlGO.Get(), "LevelText");

        // The templates GenerateUI clones.
        shop->BlankCategory = Template<ShopCategory>("BlankCategory");
        shop->BlankElement = Template<ShopItem>("BlankElement");
        // Generated lists have this shape: container, then viewport, then content holding the
        // entries. The catalogue test walks the same path by child index, so a change of nesting
        // here breaks it.
        Engine::GameObject* list = Engine::Templates::CreateDetached("BlankContainer");
        list->AddComponent<Engine::RectTransform>();
        UiObject("Content", UiObject("Viewport", list));
        shop->BlankContainer = list;
    }

    // Makes a child object with a RectTransform, for the interface parts that a plain object would
    // not serve.
    Engine::GameObject* UiObject(const std::string& name, Engine::GameObject* parent) {
        Engine::GameObject* object = Engine::GameObject::Create(name, parent->transform());
        object->AddComponent<Engine::RectTransform>();
        return object;
    }
    // Builds a detached entry or category template with the parts both share, a background and an
    // icon. Being detached keeps the template itself out of the lists whose children are counted.
    template <typename T>
    Engine::GameObject* Template(const std::string& name) {
        Engine::GameObject* object = Engine::Templates::CreateDetached(name);
        object->AddComponent<Engine::RectTransform>();
        auto* element = object->AddComponent<T>();
        element->Back = object->AddComponent<Engine::UI::Image>();
        element->Icon = UiObject("Icon", object)->AddComponent<Engine::UI::Image>();
        // Compiled for ShopItem alone, since the sale image belongs to entries and not to the
        // category buttons.
        if constexpr (std::is_same_v<T, ShopItem>) element->SaleImage = UiObject("Sale", object)->AddComponent<Engine::UI::Image>();
        return object;
    }
    // Makes a hidden info panel for one item kind, with the three texts the panels have in common.
    // Specific panels get their further widgets in SetUp. It starts inactive, so an active panel
    // is one that was chosen.
    template <typename T>
    T* Panel(Engine::GameObject* parent, const std::string& name, ItemsTypes type) {
        Engine::GameObject* object = UiObject(name, parent);
        object->SetActive(false);
        auto* panel = object->AddComponent<T>();
        panel->Type = type;
        panel->ItemName = Text(object, "Name");
        panel->LvlRequirement = Text(object, "Level");
        panel->VipRequirement = Text(object, "Vip");
        return panel;
    }
    // A category is itself an item in the database, marked as a division, with its goods as child
    // objects. Categories are listed in the order they are created here, and the kind on this item
    // is what the set-up indexes them by.
    Engine::GameObject* Category(const std::string& name, int id, ItemsTypes kind) {
        Engine::GameObject* category = Engine::GameObject::Create(name, database->transform());
        auto* item = category->AddComponent<GameItem>();
        item->ID = id;
        item->Type = kind;
        item->ShopVariables.isDivision = true;
        item->ShopVariables.Name = name;
        return category;
    }
    // Adds an item of the given class under a category. Called before Open it becomes an entry of
    // the catalogue; called afterwards it is just an item in the tree.
    template <typename T>
    T* Priced(Engine::GameObject* parent, int id, const std::string& name, ItemsTypes type, int price) {
        auto* item = Engine::GameObject::Create(name, parent->transform())->AddComponent<T>();
        item->ID = id;
        item->Type = type;
        item->ShopVariables.Name = name;
        item->ShopVariables.price = price;
        return item;
    }
    // The catalogue generated, then the game's set-up at the first frame.
    void Open() {
        // Generation has to come before Start, because the set-up run by Start indexes the entries
        // that already exist.
        shop->GenerateUI();
        Start();
    }
    // Finds the entry for an item ID and drops the category that the lookup also returns. An
    // unknown ID gives null, as the lookup clears both results when it fails.
    ShopItem* Entry(int id) {
        ShopItem* entry = nullptr;
        ShopCategory* category = nullptr;
        shop->GetShopItem(id, entry, category);
        return entry;
    }
    // Lists the children's names in order, so one comparison checks which entries exist, how many
    // there are and how they are sorted.
    std::vector<std::string> Names(Engine::GameObject* parent) {
        std::vector<std::string> names;
        for (int i = 0; i < parent->transform()->childCount(); ++i) names.push_back(parent->transform()->GetChild(i)->gameObject()->name());
        return names;
    }
    // Reads the object's own flag and ignores its parents, so a button counts as shown even inside
    // a hidden panel.
    bool Shown(const Engine::Ref<Engine::GameObject>& object) const { return object->activeSelf(); }

    Engine::GameObject* clothesCategory = nullptr;
    Engine::GameObject* stuffCategory = nullptr;
    Engine::GameObject* vipCategory = nullptr;
    Game::Items::GameItemHealth* kit = nullptr;
    GameItem* free = nullptr;
    ShopInfoPanelManager* infoPanels = nullptr;
    ShopInfoPanel* defaultPanel = nullptr;
    Game::Shop::ShopInfoPanelHealthKit* kitPanel = nullptr;
    Game::Shop::ShopInfoPanelWeapons* weaponPanel = nullptr;
};

// Checks the generated lists first and then the indexes built over them: names in order, lookup by
// ID, and lookup by kind with extra parameters.
TEST_F(ShopScreenTest, TheCatalogueListsShownCategoriesAndTheirItemsInDatabaseOrder) {
    LogCapture log;
    Open();
    EXPECT_TRUE(log.Contains("Shop UI is generated"));
    EXPECT_EQ(Names(shop->Links.Categories.Get()), (std::vector<std::string>{"Clothes", "Stuff", "Bonuses"}))
        << "a hidden category is left out";
    EXPECT_EQ(Names(shop->Links.Elements.Get()), (std::vector<std::string>{"Clothes", "Stuff", "Bonuses"}));
    // Child 1 is the Stuff list, second after Clothes. The two further steps go through its
    // viewport to the content.
    auto* stuffList = shop->Links.Elements->transform()->GetChild(1)->gameObject();
    EXPECT_EQ(Names(stuffList->transform()->GetChild(0)->GetChild(0)->gameObject()), (std::vector<std::string>{"Health kit", "Free map"}))
        << "a hidden item is left out";

    // The set-up indexed them by the kind of the category's item.
    std::vector<std::string> categories;
    for (ShopCategory* category : shop->GetShopCategores()) categories.push_back(category->gameObject()->name());
    EXPECT_EQ(categories, (std::vector<std::string>{"Clothes", "Stuff", "Bonuses"}));
    ShopItem* entry = nullptr;
    ShopCategory* category = nullptr;
    ASSERT_TRUE(shop->GetShopItem(20, entry, category));
    EXPECT_EQ(entry->GameItem.Get(), kit);
    EXPECT_EQ(category->gameObject()->name(), "Stuff");
    // The two variables still hold the kit and its category from the lookup above, so the null
    // checks prove that a failed lookup clears them.
    EXPECT_FALSE(shop->GetShopItem(777, entry, category)) << "an unknown identifier";
    EXPECT_EQ(entry, nullptr);
    EXPECT_EQ(category, nullptr);

    // The VIP bonus of level 2, and parameters of another kind finding nothing rather than failing.
    auto* vip = shop->GetShopItemByType<Game::Items::GameItemBonus>(ItemsTypes::Bonus, {std::any(Game::Items::BonusTypes::VIP), std::any(2)});
    // The parameters are matched against the bonus type and its value: VIP with 2 picks item 62
    // out of the three. A string in place of the bonus type matches nothing and must not throw.
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->ID, 62);
    EXPECT_EQ(shop->GetShopItemByType<Game::Items::GameItemBonus>(ItemsTypes::Bonus, {std::any(std::string("VIP"))}), nullptr);
    EXPECT_EQ(shop->GetShopItemByType<Game::Items::GameItemAmmo>(ItemsTypes::PatronContainer, {}), nullptr) << "a kind not listed";
}

// Follows one price through the panel. The kit costs 15 with 10 percent off, which is 13.5 and is
// charged as 14, so 14 money buys it and 13 falls short by 1.
TEST_F(ShopScreenTest, TheBuyPanelShowsTheChargedPriceAndOffersTheExchangeWhenShort) {
    Open();
    // Sales are kept by item ID as a percentage, so this discounts the kit alone.
    SalesManager::currentSales[20] = 10;
    PlayerInfoManager::SetMoney(14);
    PlayerInfoManager::SetGems(0);
    shop->SelectItem(Entry(20));
    EXPECT_EQ(shop->currentItem.Get(), Entry(20));
    EXPECT_EQ(Entry(20)->Back->sprite(), shop->ShopIcons.ShopItemOn);
    EXPECT_TRUE(Shown(shop->Links.BuyPanel));
    EXPECT_EQ(shop->Links.Price->text(), "14") << "15 at 10 %: the price charged, never a truncated 13";
    EXPECT_EQ(shop->Links.PriceIcon->sprite(), shop->ShopIcons.Money);
    EXPECT_TRUE(Shown(shop->Links.BuyButton));
    EXPECT_FALSE(Shown(shop->Links.OpenExchangePanelButton));
    EXPECT_FALSE(Shown(shop->Links.EquipButton)) << "an item that can still be bought shows no equip button";

    PlayerInfoManager::SetMoney(13);
    // The same entry stays selected; this call redraws the panel for the money now held.
    shop->UpdateInfo();
    EXPECT_FALSE(Shown(shop->Links.BuyButton)) << "13 does not cover 14";
    EXPECT_TRUE(Shown(shop->Links.OpenExchangePanelButton));
    EXPECT_EQ(shop->Links.Price->color(), shop->ShopIcons.NotAvailablePriceColor);
    PlayerInfoManager::SetGems(1);
    shop->OpenExchangePanel();
    EXPECT_TRUE(Shown(shop->Links.ExchangePanel));
    // The text names the gap and not the price: 14 - 13 = 1.
    EXPECT_EQ(shop->NeedMoneyText->text(), "To buy this product you need 1 money more");

    // Selecting another entry turns the last one's background off.
    shop->SelectItem(Entry(1));
    EXPECT_EQ(Entry(20)->Back->sprite(), shop->ShopIcons.ShopButtonOff);
}

// Takes a single-copy item from purchase through unequipping, then checks that selecting a free
// item gives it once and takes no money.
TEST_F(ShopScreenTest, OwnedClothesOfferEquipAndUnequipAndFreeItemsAreGivenBySelecting) {
    Open();
    PlayerInfoManager::SetMoney(1000);
    suit->ShopVariables.price = 100;
    shop->SelectItem(Entry(4));
    // An assertion, because the panel and label checks that follow mean nothing unless the suit is
    // owned.
    ASSERT_TRUE(shop->Buy(suit));
    EXPECT_FALSE(Shown(shop->Links.BuyPanel)) << "a single item owned";
    EXPECT_TRUE(Shown(shop->Links.EquipButton));
    auto* label = shop->Links.EquipButton->GetComponentInChildren<Engine::UI::Text>(true);
    EXPECT_EQ(label->text(), "UNEQUIP") << "clothes are put on as they are bought";
    // Toggles by the current state: the suit was put on when bought, so this call takes it off and
    // the label offers to equip it again.
    shop->EquipCurrent();
    EXPECT_EQ(label->text(), "EQUIP");
    EXPECT_FALSE(StuffManager::AlredyEquiped(suit));

    const int money = PlayerInfoManager::Money();
    shop->SelectItem(Entry(22));
    EXPECT_TRUE(shop->BoughtAlredy(free));
    EXPECT_EQ(PlayerInfoManager::Money(), money);
    shop->SelectItem(Entry(22));
    // The amount staying at 1 shows that the second selection did not give another copy.
    EXPECT_EQ(shop->GetBIValue(22, false), 1) << "selected again: only refreshed";
}

// Opening the shop activates the first category and selects its first entry. Clicking another
// category swaps the visible list and moves the selection to that list's first entry.
TEST_F(ShopScreenTest, ACategoryChangeShowsItsListAndSelectsItsFirstEntry) {
    Open();
    // IsOpen follows the active state of the category bar, so the test opens and closes the screen
    // through that object.
    shop->Links.Categories->SetActive(true);
    EXPECT_TRUE(ShopManager::IsOpen());
    shop->Enable();
    auto categories = shop->GetShopCategores();
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(shop->activeCategory.Get(), categories[0]);
    EXPECT_TRUE(categories[0]->Container->activeSelf());
    EXPECT_EQ(shop->currentItem->GameItem.Get(), shirt);

    categories[1]->OnClick();
    EXPECT_FALSE(categories[0]->Container->activeSelf());
    EXPECT_TRUE(categories[1]->Container->activeSelf());
    EXPECT_EQ(shop->currentItem->GameItem.Get(), kit);
    shop->Links.Categories->SetActive(false);
    EXPECT_FALSE(ShopManager::IsOpen());
}

TEST_F(ShopScreenTest, InfoPanelsFollowTheItemKind) {
    Open();
    EXPECT_TRUE(defaultPanel->gameObject()->activeSelf()) << "the default panel at set-up";
    // The last argument picks the table: false for items bought with money, true for those bought
    // with gems. The amount is set before selecting, because the panel writes its text when it is
    // shown.
    shop->SetBIValue(20, 3, false);
    shop->SelectItem(Entry(20));
    EXPECT_FALSE(defaultPanel->gameObject()->activeSelf());
    ASSERT_TRUE(kitPanel->gameObject()->activeSelf());
    EXPECT_EQ(kitPanel->ItemName->text(), "Health kit");
    EXPECT_EQ(kitPanel->CurrHealthKitAmountText->text(), "Current amount: <color=00FF00>3</color>");

    shop->SelectItem(Entry(1));
    EXPECT_FALSE(kitPanel->gameObject()->activeSelf());
    // Returning to the default panel also requires the kit panel to be hidden, so two info panels
    // are not shown together.
    EXPECT_TRUE(defaultPanel->gameObject()->activeSelf()) << "clothes have no panel of their own";
    EXPECT_EQ(defaultPanel->ItemName->text(), "Shirt");
}

// Shows an item whose requirements exceed the player's, then the same item as owned, then as owned
// with a hider. The overlay's parts must match the reason for the block.
TEST_F(ShopScreenTest, TheBlockedOverlayNamesTheVipItemAndLevelStillNeeded) {
    Open();
    PlayerInfoManager::SetMoney(0);
    // The call adds a difference, so 1 minus the current level brings the player to VIP level 1
    // whatever it was before. The assertion below confirms the starting point.
    info->ChangeInfoValue(Game::Character::PlayerInfoType::VipLvL, 1 - PlayerInfoManager::VipLevel(), false);
    ASSERT_EQ(PlayerInfoManager::VipLevel(), 1);
    shirt->ShopVariables.VipLvl = 3;
    shirt->ShopVariables.playerLvl = 7;
    infoPanels->ShowItemInfo(shirt, false);
    EXPECT_TRUE(Shown(infoPanels->BlockedItemPanel));
    EXPECT_TRUE(infoPanels->VIPImage->gameObject()->activeSelf());
    // The requirement is 3 and the player has 1, yet the picture is of item 63, the bonus that
    // reaches the required level, and not of item 62, the next one up.
    EXPECT_EQ(infoPanels->VIPImage->sprite(), Entry(63)->Icon->sprite()) << "the bonus that raises VIP to 3";
    EXPECT_EQ(infoPanels->LvlText->text(), "7");
    EXPECT_EQ(defaultPanel->LvlRequirement->color(), infoPanels->ReqNotSatisfiedColor);
    // Jumps to the same bonus that the overlay pictures, so the picture and the jump must agree on
    // the item.
    infoPanels->JumpToVIP();
    EXPECT_EQ(shop->currentItem.Get(), Entry(63));

    // Owned without a hider: never blocked. A hider that hides: blocked, with neither VIP item nor level.
    infoPanels->ShowItemInfo(shirt, true);
    EXPECT_FALSE(Shown(infoPanels->BlockedItemPanel));
    // The hider lives on the stack while the item keeps a plain pointer to it. The pointer is
    // reset at the end of the test, or it would outlive the object it refers to.
    Game::Items::SimpleGameItemHider hider;
    hider.m_IsHide = true;
    shirt->ShopVariables.Hider = &hider;
    infoPanels->ShowItemInfo(shirt, true);
    EXPECT_TRUE(Shown(infoPanels->BlockedItemPanel));
    EXPECT_FALSE(infoPanels->VIPImage->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(infoPanels->LvlGO));
    shirt->ShopVariables.Hider = nullptr;
}

// Checks how weapon numbers become bars. Damage is shown as it is, up to the shared maximum; speed
// is 1 divided by the delay, so a delay of 0.5 gives 2 and the shortest delay, 0.25, gives the
// bar's maximum of 4.
TEST_F(ShopScreenTest, TheWeaponPanelsBarsAndAnAttackDelayOfZero) {
    Open();
    Engine::GameObject* gunObject = CreateObject("Gun");
    auto* gun = gunObject->AddComponent<Game::Weapons::RangedWeapon>();
    // Added after Open and so without an entry. The info panels take the item directly and need
    // none.
    auto* item = Priced<Game::Items::GameItemWeapon>(stuffCategory, 40, "Gun", ItemsTypes::Weapon, 10);
    item->Weapon = gun;
    // Both limits are static and shared by the weapon items, so the test sets them itself to get
    // fixed bar maxima of 100 and 4.
    Game::Items::GameItemWeapon::maxDamage = 100.0f;
    Game::Items::GameItemWeapon::minAttackDelay = 0.25f;
    const struct {
        float damage, delay, damageBar, speedBar;
    } rows[] = {
        {50.0f, 0.5f, 50.0f, 2.0f},
        {250.0f, 0.25f, 100.0f, 4.0f},  // over the shared maximum: a full bar
        {10.0f, 0.0f, 10.0f, 4.0f},     // no delay at all: as fast as a weapon gets, not a division by zero
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.delay);
        gun->Damage = row.damage;
        gun->AttackDelay = row.delay;
        infoPanels->ShowItemInfo(item, false);
        ASSERT_TRUE(weaponPanel->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(weaponPanel->DamageSlider->maxValue(), 100.0f);
        EXPECT_FLOAT_EQ(weaponPanel->DamageSlider->value(), row.damageBar);
        EXPECT_FLOAT_EQ(weaponPanel->AttackSpeedSlider->maxValue(), 4.0f);
        EXPECT_FLOAT_EQ(weaponPanel->AttackSpeedSlider->value(), row.speedBar);
    }
    // Stored as a fraction and shown as a percentage: 0.25 reads as 25%.
    gun->DefenceIgnorence = 0.25f;
    gun->AmmoType = Game::Weapons::AmmoTypes::None;
    infoPanels->ShowItemInfo(item, false);
    EXPECT_EQ(weaponPanel->DefenceIgnorenceText->text(), "Defence Ignorence: 25%");
    EXPECT_EQ(weaponPanel->DamageTypeText->text(), "DamageType: Bullet");
    EXPECT_FALSE(Shown(weaponPanel->AmmoTypeContainer)) << "a weapon without ammunition";

    // No weapon item at all: the base texts and a warning.
    LogCapture log;
    // Called on the weapon panel itself, since going through the manager would pick the kit's own
    // panel and not reach this case.
    weaponPanel->ShowInfo(kit);
    EXPECT_EQ(weaponPanel->ItemName->text(), "Health kit");
    EXPECT_TRUE(log.Contains("Пытался показать инфо оружия", Engine::LogLevel::Warning));
}

// Covers the two kinds of stat row: a signed number with two decimals, where zero has no sign, and
// a vehicle bar filled by the stat's share of the shared maximum.
TEST_F(ShopScreenTest, StatRowsAndTheVehiclePanel) {
    using Prefabs::Managers::Shop::Prefabs::StatView;
    using Prefabs::Managers::Shop::Prefabs::StatViewVehicles;
    auto* row = CreateWith<StatView>("Row");
    row->value = Text(row->gameObject(), "Value");
    const std::pair<float, const char*> values[] = {{1.5f, "+1.50"}, {-1.5f, "-1.50"}, {0.0f, "0.00"}};
    for (const auto& [number, shown] : values) {
        row->SetValue(number);
        EXPECT_EQ(row->value->text(), shown);
    }

    Engine::GameObject* rowTemplate = CreateObject("StatRow");
    rowTemplate->AddComponent<Engine::RectTransform>();
    auto* bar = rowTemplate->AddComponent<StatViewVehicles>();
    bar->fillImage = rowTemplate->AddComponent<Engine::UI::Image>();
    bar->nameStat = Text(rowTemplate, "Name");
    auto* panel = Panel<Code::Game::Shop::InfoPanels::ShopInfoPanelVehicles>(CreateObject("Panels"), "Vehicles", ItemsTypes::Vehicle);
    // The panel clones this template into the holder, one row per stat shown, so the rows are read
    // from the holder's children and not from the template.
    panel->statViewPrefab = rowTemplate;
    panel->statViewHolder = UiObject("Rows", panel->gameObject())->GetComponent<Engine::RectTransform>();
    Game::Character::Stats::StatIconList names;
    // The definition supplies the row's name, which the row shows in capitals: "Top speed" becomes
    // "TOP SPEED".
    names.m_Details.push_back({nullptr, Game::Character::Stats::StatsList::DrivingMaxSpeed, "Top speed"});
    panel->statDefinitions = &names;
    auto* car = CreateWith<Game::Items::GameItemVehicle>("Car");
    car->StatAttributes = {{Game::Character::Stats::StatsList::DrivingMaxSpeed, 120.0f}};
    // The bar is the car's value over this shared maximum: 120 / 240 = 0.5.
    Game::Items::GameItemVehicle::maxSpeed = 240.0f;
    panel->ShowInfo(car);
    ASSERT_EQ(panel->statViewHolder->transform()->childCount(), 1);
    auto* shown = panel->statViewHolder->transform()->GetChild(0)->gameObject()->GetComponent<StatViewVehicles>();
    EXPECT_FLOAT_EQ(shown->fillImage->fillAmount(), 0.5f);
    EXPECT_EQ(shown->nameStat->text(), "TOP SPEED");
    panel->ShowInfo(kit);
    // The rows are counted right after the call with no frame between, so the old ones must
    // already be gone from the holder.
    EXPECT_EQ(panel->statViewHolder->transform()->childCount(), 0) << "another kind leaves no rows";
}

}  // namespace

namespace {

// Bad input: what the scene's data or a stored profile may hold that the shop never wrote.
TEST_F(ShopScreenTest, BadInputIsRefusedOrSkippedAndNothingOwnedIsLost) {
    // A stored list naming an item this build no longer has: kept, saved back, never shown.
    Game::GlobalComponent::BaseProfile::StoreArray(std::vector<int>{4242, 20}, "BoughtItemsKeys");
    // IDs and amounts are two lists paired by position: 4242 owns 7 and 20 owns 2. Both are stored
    // before Open, so the set-up starts from them.
    Game::GlobalComponent::BaseProfile::StoreArray(std::vector<int>{7, 2}, "BoughtItemsValues");
    LogCapture log;
    Open();
    EXPECT_EQ(shop->GetBIValue(4242, false), 7);
    EXPECT_FALSE(shop->BoughtAlredy(4242)) << "no item of that identifier";
    EXPECT_TRUE(shop->BoughtAlredy(20));
    shop->Give(kit, false);
    // Empties the table in memory, so what LoadBI brings back can come from the stored lists
    // alone. The kit then has 3, the 2 stored plus the one given.
    ShopManager::BoughtItems.clear();
    ShopManager::LoadBI();
    EXPECT_EQ(ShopManager::BoughtItems, (std::map<int, int>{{20, 3}, {4242, 7}})) << "the unknown entry is saved back";
    EXPECT_FALSE(log.Contains("", Engine::LogLevel::Error));

    // A price below 0 is not sold (it would pay the player); unknown and missing things change nothing.
    auto* odd = Priced<GameItem>(stuffCategory, 25, "Odd", ItemsTypes::Pack, -50);
    PlayerInfoManager::SetMoney(100);
    // Charging a price of -50 would raise the money from 100 to 150, so the test checks the
    // balance as well as the refusal.
    EXPECT_FALSE(shop->Buy(odd));
    EXPECT_EQ(PlayerInfoManager::Money(), 100);
    EXPECT_FALSE(shop->BoughtAlredy(odd));
    ShopItem* entry = nullptr;
    ShopCategory* category = nullptr;
    EXPECT_FALSE(shop->GetShopItem(0, entry, category));
    // Null entries, categories and items must be ignored without a crash, and the shop must still
    // work afterwards, as the final selection of the kit shows.
    shop->SelectItem(nullptr);
    shop->ChangeCategory(nullptr);
    shop->OpenDialogPanel(nullptr);
    shop->Equip(nullptr, false);
    EXPECT_FALSE(shop->Buy(nullptr));
    infoPanels->ShowItemInfo(nullptr, false);
    SalesManager::currentSales[999999] = 20;  // a stored sale for an unknown item
    shop->SelectItem(Entry(20));
    EXPECT_EQ(shop->currentItem.Get(), Entry(20));
}

}  // namespace

namespace {

// Counts how often the open and close listeners run, then resets the shop and checks that enabling
// it again reaches none of them.
TEST_F(ShopScreenTest, TheScreensListenersHearItOpenAndCloseUntilTheInterfaceRootResetsTheShop) {
    Open();
    int opened = 0, closed = 0;
    shop->addSOpenEvent([&] { ++opened; });
    shop->addSCloseEvent([&] { ++closed; });
    shop->Enable();
    shop->Disable();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    Engine::GameObject* shopObject = shop->gameObject();
    shop->resetEvents();
    // The shared instance is gone as soon as the events are reset, while the object itself lives
    // until the next step.
    EXPECT_FALSE(ShopManager::HasInstance());
    shop->Enable();
    EXPECT_EQ(opened, 1) << "listeners dropped";
    // Destruction waits for this step, which is why shop could still be called above. After it the
    // scene search must find no shop.
    Step();
    EXPECT_EQ(Engine::Object::FindObjectOfType<ShopManager>(), nullptr) << shopObject->name() << " destroyed";
}

}  // namespace

// The highlights a buy-item quest shows: the bar narrowed to the target's category and the bonuses, the marker
// on the category to open, then on the entry, then the buy button.
TEST_F(ShopScreenTest, TheHighlightsGuideToTheTargetEntryAndItsBuyButton) {
    // Opened first, because the highlights work on the category bar and entries that the set-up
    // has indexed.
    Open();
    Engine::GameObject* managerObject = CreateObject("Highlights");
    auto* highlights = managerObject->AddComponent<Game::Shop::UIHighlightsManager>();
    ASSERT_TRUE(Game::Shop::UIHighlightsManager::InstanceExist());
    // Four separate marks: the shop buttons, the buy button, the exit button, and one marker that
    // is moved to whatever should be tapped next.
    highlights->m_ShopButtons = {UiObject("ShopMark", managerObject)};
    highlights->m_BuyShopButton = UiObject("BuyMark", managerObject);
    highlights->m_ExitShopButton = UiObject("ExitMark", managerObject);
    highlights->m_DinamicHighLights = UiObject("Marker", managerObject);
    auto categoryNames = [&] {
        std::vector<std::string> shown;
        for (ShopCategory* category : shop->GetShopCategores())
            if (category->gameObject()->activeSelf()) shown.push_back(category->gameObject()->name());
        return shown;
    };

    highlights->SetTargetItem(kit);
    EXPECT_EQ(categoryNames(), (std::vector<std::string>{"Stuff", "Bonuses"})) << "the kit's category and the bonuses";
    highlights->ActivateShopButtonsHighlights(true);
    EXPECT_TRUE(highlights->m_ShopButtons[0]->activeSelf());

    // The marks are updated as frames pass, so each change of selection below is followed by a
    // frame before they are read.
    Frame();
    EXPECT_FALSE(highlights->m_DinamicHighLights->activeSelf()) << "the shop is closed";
    shop->Links.Categories->SetActive(true);
    shop->Enable();
    Frame();
    EXPECT_EQ(shop->currentItem->GameItem.Get(), kit) << "the bar opens at the first category it shows";
    EXPECT_FALSE(highlights->m_DinamicHighLights->activeSelf());
    EXPECT_TRUE(highlights->m_BuyShopButton->activeSelf()) << "the target is selected: the buy button";

    // The category list still includes those hidden from the bar, so index 1 is Stuff and index 2
    // is Bonuses even while Clothes is not shown.
    ShopCategory* stuff = shop->GetShopCategores()[1];
    shop->GetShopCategores()[2]->OnClick();
    Frame();
    ASSERT_TRUE(highlights->m_DinamicHighLights->activeSelf());
    EXPECT_EQ(highlights->m_DinamicHighLights->transform()->position(), stuff->transform()->position())
        << "in another category: the category to open";
    EXPECT_FALSE(highlights->m_BuyShopButton->activeSelf());
    stuff->OnClick();
    // Selects the free map, another entry in the right category, so the marker has to move from
    // the category button to the kit's entry.
    Entry(22)->OnClick();
    Frame();
    EXPECT_EQ(highlights->m_DinamicHighLights->transform()->position(), Entry(20)->transform()->position())
        << "in its category: the entry";
    Entry(20)->OnClick();
    Frame();
    EXPECT_FALSE(highlights->m_DinamicHighLights->activeSelf());
    EXPECT_TRUE(highlights->m_BuyShopButton->activeSelf());

    // Clearing the target restores the full bar at once, while the buy mark goes off with the next
    // frame.
    highlights->SetTargetItem(nullptr);
    EXPECT_EQ(categoryNames(), (std::vector<std::string>{"Clothes", "Stuff", "Bonuses"})) << "every category again";
    Frame();
    EXPECT_FALSE(highlights->m_BuyShopButton->activeSelf());
    // Destroyed immediately and not at the end of a frame, so the instance check right after it
    // can already expect none.
    Engine::DestroyImmediate(managerObject);
    EXPECT_FALSE(Game::Shop::UIHighlightsManager::InstanceExist());
}
