// The shop's slot dialogs (weapon, ability, outfit and free gems), the dialog host, the weapon chooser, the reward
// receiver and the daily bonus list, on the small game play world of the equipment tests.
#include "tests/game/economy/EquipmentWorld.h"

#include "game/ads/offers/HelpfullAdsManager.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/BonusInfoPrimitive.h"
#include "game/economy/ChooseWeaponPanel.h"
#include "game/economy/DailyBonusUIButton.h"
#include "game/economy/DialogSlotHelper.h"
#include "game/economy/EarnRewardCoinsShop.h"
#include "game/economy/GameItemWeapon.h"
#include "game/economy/ShopDialogPanel.h"
#include "game/economy/WeaponDialogPanel.h"
#include "game/foundation/BaseProfile.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/UIGameController.h"
#include "game/interface/UniversalYesNoPanel.h"

#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace EquipmentTesting;
using Game::Character::PlayerInfoManager;
using Game::Items::ItemsTypes;
using Game::Shop::DialogSlotHelper;
using Game::Shop::ShopManager;
using Game::Weapons::WeaponSlotTypes;

namespace {

// Builds the shop's dialogs by hand in a small scene and drives them as a player would. The dialog
// tests wire panels and slots under an inactive placeholder, call Start, ask the shop to open a
// dialog for an item and tap a slot through its OnClick. What the tap did is read from static
// profile and player state, and from the active flags, sprites and texts of the scene objects. The
// chooser, reward and bonus tests build their own objects instead. Sprites are compared by
// pointer, so images that must be told apart come from separate Sprite calls.
std::shared_ptr<Engine::Sprite> Sprite() { return Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(2, 2)); }

// Adds a dialog placeholder and wiring helpers to the equipment world. The helpers return plain
// pointers to components on scene objects, which the tests use but do not delete.
class ShopDialogsTest : public EquipmentWorld {
protected:
    // The base set-up has to run first, because the last line here writes into the shop it
    // provides.
    void SetUp() override {
        EquipmentWorld::SetUp();
        // A static flag, so a value left by an earlier test would carry over into this one.
        Game::UI::UniversalYesNoPanel::CanShow = true;
        CreateObject("Pools")->AddComponent<Game::GlobalComponent::PoolManager>();
        placeholder = CreateObject("Dialogs");
        // Starts hidden, so a placeholder found active later was switched on by opening a dialog.
        placeholder->SetActive(false);
        shop->Links.DialogPanelPlaceholder = placeholder->transform();
    }
    // The time scale is global and the chooser test drives it to 0. Restoring 1 here keeps a test
    // that ends while paused from freezing the time of the next one.
    void TearDown() override {
        Engine::Time::SetTimeScale(1.0f);
        EquipmentWorld::TearDown();
    }
    // Makes a hidden panel and registers it with the shop for the given item kinds, which decide
    // the dialog an item opens: a panel made with Weapon answers to the pistol. The registered
    // object itself is opened, not a copy, so tests can keep checking the returned pointer.
    template <typename Panel>
    Panel* MakePanel(const std::string& name, std::vector<ItemsTypes> kinds) {
        Engine::GameObject* object = Engine::GameObject::Create(name, placeholder->transform());
        object->SetActive(false);
        auto* panel = object->AddComponent<Panel>();
        panel->DialogPanelTypes = std::move(kinds);
        shop->Links.DialogPanelPrefabs.emplace_back(panel);
        return panel;
    }
    // Adds a tappable slot to a panel. The icon sits on a child object, so an empty slot can hide
    // its icon and stay visible itself. The caller chooses the index, which need not be unique
    // within a panel: the ability dialog has an active and a passive slot 0. The Button field is
    // not assigned here, though Interactable reads it later.
    template <typename Slot>
    Slot* AddSlot(Game::Shop::ShopDialogPanel* panel, int index) {
        Engine::GameObject* object = Engine::GameObject::Create("Slot" + std::to_string(index), panel->transform());
        object->AddComponent<Engine::RectTransform>();
        object->AddComponent<Engine::UI::Image>();
        object->AddComponent<Engine::UI::Button>();
        auto* slot = object->AddComponent<Slot>();
        slot->DialogPanel = panel;
        slot->SlotIndex = index;
        slot->ItemIcon = Engine::GameObject::Create("Icon", object->transform())->AddComponent<Engine::UI::Image>();
        panel->DialogHelpers.emplace_back(slot);
        return slot;
    }
    // The default hero's weapon set: one slot per type given.
    Game::Weapons::WeaponController* Weapons(std::initializer_list<WeaponSlotTypes> types) {
        // Slots are added in the order of the types given, so a position here matches the
        // SlotIndex passed to AddSlot. With Additional, Universal, Main, dialog slot 2 stands for
        // the main slot.
        auto* weapons = hero->gameObject()->AddComponent<Game::Weapons::WeaponController>();
        for (WeaponSlotTypes type : types) {
            Game::Weapons::WeaponSlot slot;
            slot.WeaponSlotType = type;
            weapons->WeaponSet.Slots.push_back(slot);
        }
        players->defaultWeaponController = weapons;
        return weapons;
    }
    // A weapon item over an inactive gun model. Its ID, 104, is what the loadout check looks for
    // after the item is placed.
    Game::Items::GameItemWeapon* Pistol() {
        Engine::GameObject* model = CreateObject("PistolModel");
        model->SetActive(false);
        auto* gun = model->AddComponent<Game::Weapons::RangedWeapon>();
        gun->Type = Game::Weapons::WeaponTypes::Pistol;
        gun->image = Sprite();
        auto* item = Item<Game::Items::GameItemWeapon>(104, "Pistol", ItemsTypes::Weapon);
        item->Weapon = gun;
        return item;
    }
    // Wires the parts of the yes/no dialog that the locked slot test reads or presses. The test
    // does not hand the panel to the shop or to the slot; it just has to exist in the scene before
    // the slot is tapped.
    Game::UI::UniversalYesNoPanel* YesNo() {
        auto* dialog = CreateObject("YesNo")->AddComponent<Game::UI::UniversalYesNoPanel>();
        dialog->Content = Engine::RectTransform::Create("Content");
        dialog->MessageText = CreateObject("Message")->AddComponent<Engine::UI::Text>();
        dialog->HeaderText = CreateObject("Header")->AddComponent<Engine::UI::Text>();
        dialog->YesButton = CreateObject("Yes")->AddComponent<Engine::UI::Button>();
        dialog->NoButton = CreateObject("No")->AddComponent<Engine::UI::Button>();
        return dialog;
    }
    static bool Interactable(DialogSlotHelper* slot) { return slot->Button->interactable(); }

    Engine::GameObject* placeholder = nullptr;
};

// Covers the weapon path from opening to placing. The pistol may go into the additional and the
// universal slot but not the main one, and a tap stores it in the loadout and closes both the
// dialog and the placeholder.
TEST_F(ShopDialogsTest, AWeaponGoesIntoASlotOfItsTypeOrAUniversalOne) {
    Weapons({WeaponSlotTypes::Additional, WeaponSlotTypes::Universal, WeaponSlotTypes::Main});
    auto* panel = MakePanel<Game::Shop::WeaponDialogPanel>("WeaponDialog", {ItemsTypes::Weapon});
    std::vector<Game::Weapons::DialogWeaponSlotHelper*> slots;
    for (int i = 0; i < 3; ++i) slots.push_back(AddSlot<Game::Weapons::DialogWeaponSlotHelper>(panel, i));
    Start();
    auto* pistol = Pistol();
    shop->OpenDialogPanel(pistol);
    ASSERT_EQ(shop->currDialogPanel.Get(), panel);
    EXPECT_TRUE(placeholder->activeSelf());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(Interactable(slots[0]));
    EXPECT_TRUE(Interactable(slots[1]));
    EXPECT_FALSE(Interactable(slots[2])) << "a main slot does not take a pistol";
    EXPECT_FALSE(slots[0]->ItemIcon->gameObject()->activeSelf()) << "an empty slot shows no icon";

    slots[1]->OnClick();
    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout.Weapons.size() > 0, true);
    bool placed = false;
    // Looks for the weapon's ID among the stored values, so the test does not depend on the key
    // under which the loadout files a slot.
    for (const auto& [key, id] : PlayerStoreProfile::CurrentLoadout.Weapons) placed = placed || id == 104;
    EXPECT_TRUE(placed);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "placing closes the dialog";
    EXPECT_FALSE(placeholder->activeSelf());

    // Another kind of item: nothing to place, no slot offered.
    panel->UpdatePanel(shirt);
    // Slots 0 and 1 were enabled when the dialog opened for the pistol, so this shows that an
    // update also turns slots off.
    for (auto* slot : slots) EXPECT_FALSE(Interactable(slot));
}

// A slot with a BuyToUnlock item is locked until that item is owned. A tap on it asks for the
// purchase instead of placing the weapon, and a yes buys the item and unlocks the slot without
// reopening the dialog.
TEST_F(ShopDialogsTest, ALockedWeaponSlotIsOfferedForSaleThroughTheYesNoDialog) {
    auto* weapons = Weapons({WeaponSlotTypes::Universal});
    auto* unlock = Item<GameItem>(301, "Universal slot", ItemsTypes::Bonus);
    unlock->ShopVariables.price = 200;
    weapons->WeaponSet.Slots[0].BuyToUnlock = unlock;
    shop->ShopIcons.LockedSlotSprite = Sprite();
    auto* panel = MakePanel<Game::Shop::WeaponDialogPanel>("WeaponDialog", {ItemsTypes::Weapon});
    auto* slot = AddSlot<Game::Weapons::DialogWeaponSlotHelper>(panel, 0);
    auto* dialog = YesNo();
    Start();
    // Cleared after Start, since a sale on item 301 would change both the 200 in the message and
    // the 300 left after paying.
    Game::Shop::SalesManager::currentSales.clear();  // at its list price
    shop->OpenDialogPanel(Pistol());
    EXPECT_TRUE(slot->BuyFirst);
    EXPECT_EQ(slot->ItemIcon->sprite(), shop->ShopIcons.LockedSlotSprite);

    // Short of money: asked with the yes button off; nothing is bought without a yes.
    PlayerInfoManager::SetMoney(150);
    slot->OnClick();
    ASSERT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->HeaderText->text(), "Buy slot?");
    EXPECT_EQ(dialog->MessageText->text(), "Do you realy want to buy Universal slot for 200 cash?");
    EXPECT_FALSE(dialog->YesButton->interactable());
    dialog->NoClick();
    EXPECT_FALSE(shop->BoughtAlredy(unlock));

    // Refusing left the slot locked, so the next tap asks again. This time 500 covers the price,
    // and 500 - 200 leaves 300.
    PlayerInfoManager::SetMoney(500);
    slot->OnClick();
    EXPECT_TRUE(dialog->YesButton->interactable());
    dialog->YesClick();
    EXPECT_TRUE(shop->BoughtAlredy(unlock));
    EXPECT_EQ(PlayerInfoManager::Money(), 300);
    EXPECT_FALSE(slot->BuyFirst) << "the open dialog was refreshed";
    EXPECT_TRUE(Interactable(slot));
}

// The Active flag of a slot decides which row it belongs to, and its index counts within that row.
// A passive ability therefore leaves active slot 0 disabled while passive slot 0 is offered.
TEST_F(ShopDialogsTest, AbilitiesTakeTheSlotsOfTheirRowAndOutfitSlotsOnlyShow) {
    auto* panel = MakePanel<Game::Shop::SuperPowerDialogPanel>("Powers", {ItemsTypes::Ability});
    auto* active = AddSlot<Game::Weapons::DialogSuperpowerSlotHelper>(panel, 0);
    active->Active = true;
    auto* passive0 = AddSlot<Game::Weapons::DialogSuperpowerSlotHelper>(panel, 0);
    auto* passive1 = AddSlot<Game::Weapons::DialogSuperpowerSlotHelper>(panel, 1);
    auto* skins = MakePanel<Game::Shop::SkinDialogPanel>("Outfit", {ItemsTypes::Clothes});
    auto* body = AddSlot<Game::Shop::DialogSkinSlotHelper>(skins, 0);
    body->SlotType = SkinSlot::Body;
    Start();
    auto* wall = Ability<JournalAbility>(30, "Wall climb", false);
    wall->ShopVariables.ItemIcon = Sprite();
    shop->OpenDialogPanel(wall);
    EXPECT_FALSE(Interactable(active));
    EXPECT_TRUE(Interactable(passive0));
    EXPECT_TRUE(Interactable(passive1));
    // The slot's index is the position in the passive list: tapping index 1 fills
    // PasiveAbilities[1] and leaves passive slot 0 empty.
    passive1->OnClick();
    EXPECT_EQ(PlayerAbilityManager::PasiveAbilities[1].Get(), wall);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // Placing closed the dialog, so it is opened again to see the icons drawn from the new state.
    shop->OpenDialogPanel(wall);
    EXPECT_EQ(passive1->ItemIcon->sprite(), wall->ShopVariables.ItemIcon) << "each slot shows what it holds";
    EXPECT_FALSE(passive0->ItemIcon->gameObject()->activeSelf());
    shop->CloseDialogPanel();

    shirt->ShopVariables.ItemIcon = Sprite();
    // The shirt is worn but the dialog is opened for the suit, so the icon proves that the body
    // slot shows what is equipped, not what is on offer.
    stuff->EquipItem(shirt, true);
    shop->OpenDialogPanel(suit);
    EXPECT_EQ(shop->currDialogPanel.Get(), skins);
    EXPECT_FALSE(Interactable(body)) << "never a slot to tap";
    EXPECT_EQ(body->ItemIcon->sprite(), shirt->ShopVariables.ItemIcon);

    // A kind without a dialog: nothing opens.
    shop->CloseDialogPanel();
    shop->OpenDialogPanel(money);
    EXPECT_FALSE(placeholder->activeSelf());
}

TEST_F(ShopDialogsTest, TheFreeGemsOfferWaitsForAReadyAdAndCannotBePressedTwice) {
    // The offers manager with its free-gems help as a child, collected when it wakes.
    Engine::GameObject* adsObject = CreateObject("Ads");
    // Kept inactive until the child and the manager are both in place. Woken earlier, the manager
    // would find no help to collect.
    adsObject->SetActive(false);
    auto* freeGems = CreateObject("FreeGems", adsObject)->AddComponent<Game::GlobalComponent::HelpfulAds::MoneyAds>();
    freeGems->AdsType = Game::GlobalComponent::HelpfulAds::HelpfullAdsType::FreeGems;
    freeGems->ByGems = true;
    // With ByGems set, this amount is what the free slot shows as "+5".
    freeGems->AddedMoney = 5;
    adsObject->AddComponent<Game::GlobalComponent::HelpfulAds::HelpfullAdsManager>();
    adsObject->SetActive(true);
    Engine::GameObject* gemsObject = Engine::GameObject::Create("Gems", placeholder->transform());
    gemsObject->SetActive(false);
    auto* gems = gemsObject->AddComponent<Game::Shop::BuyGemsDialogPanel>();
    gems->FreeGemsSprite = Sprite();
    // The gems dialog is linked through its own field rather than the list MakePanel fills,
    // because it is reached through the exchange call and not by item kind.
    shop->BuyGemsPanel = gemsObject;
    auto* slot = AddSlot<Game::Weapons::DialogBuyGemsSlotHelper>(gems, 0);
    slot->ForFree = true;
    slot->ValueText = Engine::GameObject::Create("Value", slot->transform())->AddComponent<Engine::UI::Text>();
    slot->PriceText = Engine::GameObject::Create("Price", slot->transform())->AddComponent<Engine::UI::Text>();
    Start();
    auto* jewel = Item<GameItem>(70, "Jewel", ItemsTypes::Pack);
    jewel->ShopVariables.gemPrice = true;
    // False is the expected answer here although a dialog does open, so the return value does not
    // tell whether anything was shown.
    EXPECT_FALSE(shop->OpenExchangePanel(jewel)) << "a gem-priced item opens the gems dialog";
    EXPECT_TRUE(gemsObject->activeSelf());
    EXPECT_EQ(slot->PriceText->text(), "FREE!");
    EXPECT_EQ(slot->ValueText->text(), "+5");
    EXPECT_EQ(slot->ItemIcon->sprite(), gems->FreeGemsSprite);
    EXPECT_FALSE(Interactable(slot)) << "no rewarded ad is ready here";
    // Switched on by hand to reach the tap without a ready ad. The tap must then disable the
    // button itself, before any ad has answered.
    slot->Button->SetInteractable(true);
    slot->OnClick();
    EXPECT_FALSE(Interactable(slot)) << "tapped once, the offer turns off at once";
    shop->CloseGemsPanel();
    EXPECT_FALSE(gemsObject->activeSelf());
}

TEST_F(ShopDialogsTest, TheWeaponChooserPausesTheGameExceptWhileDriving) {
    auto* ui = CreateObject("UI")->AddComponent<Game::UI::UIGameController>();
    (void)ui;
    Engine::GameObject* chooserObject = CreateObject("Chooser");
    auto* chooser = chooserObject->AddComponent<Game::Shop::ChooseWeaponPanel>();
    // Hidden after the component is added, unlike the dialog panels, which are inactive before
    // they receive theirs.
    chooserObject->SetActive(false);
    auto* hub = CreateObject("Hub")->AddComponent<Game::Character::CharacterController::PlayerInteractionsManager>();
    // While driving, OpenPanel must change nothing: the panel stays hidden and time runs on at 1.
    // On foot the same call shows the panel and sets the scale to 0, and closing it restores 1.
    hub->inVehicle = true;
    chooser->OpenPanel();
    EXPECT_FALSE(chooserObject->activeSelf());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    hub->inVehicle = false;
    chooser->OpenPanel();
    EXPECT_TRUE(chooserObject->activeSelf());
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    chooser->ClosePanel();
    EXPECT_FALSE(chooserObject->activeSelf());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(ShopDialogsTest, TheRewardReceiverPaysItsMoneyAndStoresTheCounters) {
    Start();
    PlayerInfoManager::SetMoney(100);
    auto* receiver = CreateWith<Game::Shop::EarnRewardCoinsShop>("Reward");
    // Pins the default reward first, since the sum below rests on it: 100 + 500 = 600.
    EXPECT_EQ(receiver->moneyToAdd, 500);
    receiver->rewardSuccess();
    EXPECT_EQ(PlayerInfoManager::Money(), 600);
    // Reads the stored profile, not the value in memory. The fallback of -1 cannot be mistaken for
    // a saved amount.
    EXPECT_EQ(Game::GlobalComponent::BaseProfile::ResolveValue<int>("MoneyPlayerInfo", -1), 600);
}

// Three bonuses with index 1 as the current one: bonus 0 shows its received icon, bonus 1 its
// normal icon and is selected, and bonus 2 carries nothing but icons.
TEST_F(ShopDialogsTest, TheBonusListShowsTheLadderOnceAndTheSelectedBonusLines) {
    shop->ShopIcons.Gems = Sprite();
    shop->ShopIcons.Money = Sprite();
    bonuses->Bonuses.resize(3);
    for (auto& bonus : bonuses->Bonuses) {
        bonus.Icon = Sprite();
        bonus.ReceivedIcon = Sprite();
    }
    // The whole record is replaced, so its two sprites are passed in again. The rest is 300 money,
    // 2 gems and the shirt, which give three info lines with the gems first.
    bonuses->Bonuses[1] = {bonuses->Bonuses[1].Icon, bonuses->Bonuses[1].ReceivedIcon, 300, 2, Engine::Ref<GameItem>(shirt)};
    bonuses->m_Panel = CreateObject("BonusPanel");
    bonuses->m_Panel->SetActive(false);
    Engine::GameObject* list = Engine::GameObject::Create("List", bonuses->m_Panel->transform());
    auto* scroll = list->AddComponent<Engine::UI::ScrollRect>();
    scroll->SetContent(Engine::GameObject::Create("Content", list->transform())->AddComponent<Engine::RectTransform>());
    Engine::GameObject* button = CreateObject("BonusButton");
    button->SetActive(false);
    button->AddComponent<Engine::RectTransform>();
    button->AddComponent<Game::Shop::DailyBonusUIButton>()->Image = button->AddComponent<Engine::UI::Image>();
    bonuses->BonusListRect = scroll;
    bonuses->EmptyBonus = button;
    Engine::GameObject* line = CreateObject("Line");
    line->SetActive(false);
    auto* primitive = line->AddComponent<Game::Shop::BonusInfoPrimitive>();
    primitive->InfoText = Engine::GameObject::Create("Text", line->transform())->AddComponent<Engine::UI::Text>();
    primitive->IconImage = line->AddComponent<Engine::UI::Image>();
    bonuses->InfoPrimitivePrefab = line;
    bonuses->ContentContainer = Engine::GameObject::Create("Lines", bonuses->m_Panel->transform());
    // Must be stored before Start, which reads it into currentBonusIndex.
    Game::GlobalComponent::BaseProfile::StoreValue(1, "BonusIndex");
    Start();
    ASSERT_EQ(bonuses->currentBonusIndex, 1);

    // Reads the texts of the info lines in child order, afresh on each call, so the same helper
    // serves before and after the selection changes.
    auto lines = [&] {
        std::vector<std::string> texts;
        Engine::Transform* parent = bonuses->ContentContainer->transform();
        for (int i = 0; i < parent->childCount(); ++i)
            texts.push_back(parent->GetChild(i)->gameObject()->GetComponent<Game::Shop::BonusInfoPrimitive>()->InfoText->text());
        return texts;
    };
    bonuses->ShowBonusesPanel();
    bonuses->ShowBonusesPanel();  // reopened: listed once
    Engine::Transform* content = scroll->content()->transform();
    ASSERT_EQ(content->childCount(), 3);
    EXPECT_EQ(bonuses->BonusButtonByIndex(0)->Image->sprite(), bonuses->Bonuses[0].ReceivedIcon);
    EXPECT_EQ(bonuses->BonusButtonByIndex(1)->Image->sprite(), bonuses->Bonuses[1].Icon);
    EXPECT_EQ(bonuses->currentSelected.Get(), bonuses->BonusButtonByIndex(1));
    EXPECT_FLOAT_EQ(bonuses->BonusButtonByIndex(1)->transform()->localScale().x, 1.3f);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Gems: 2", "Money: 300", "Shirt"}));

    // Selecting another bonus returns the old button from 1.3 to normal size. No frame passes
    // before the lines are counted, so the old ones must leave the container at once.
    bonuses->BonusButtonByIndex(2)->OnClick();
    EXPECT_FLOAT_EQ(bonuses->BonusButtonByIndex(1)->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(lines().empty()) << "an empty bonus shows no line";
}

}  // namespace
