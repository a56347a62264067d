// The shop in "GamePlay", played at the keyboard and mouse in a (hidden) window: the item tree the scene
// authors (unique identifiers, the quest table's items), the HUD's shop button, and a weapon and a jacket
// bought and put on through the shop screen that are owned and worn again in the next game.
#include "tests/content/DesktopPlay.h"
#include "tests/content/DrawnFrames.h"

#include "game/camera/CameraManager.h"
#include "game/economy/BodyArmorManager.h"
#include "game/economy/BonusInfoPrimitive.h"
#include "game/economy/DailyBonusUIButton.h"
#include "game/economy/DailyBonusesManager.h"
#include "game/economy/DialogSlotHelper.h"
#include "game/economy/GameItemBonus.h"
#include "game/economy/GameItemPowerUp.h"
#include "game/economy/GameItemSkin.h"
#include "game/economy/GameItemWeapon.h"
#include "game/economy/ItemsManager.h"
#include "game/economy/PlayerStoreProfile.h"
#include "game/economy/ShopElement.h"
#include "game/economy/ShopManager.h"
#include "game/economy/StuffManager.h"
#include "game/economy/WeaponDialogPanel.h"
#include "game/foundation/BaseProfile.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/hero/PlayerManager.h"
#include "game/hero/damage/CharacterStatDisplay.h"
#include "game/hero/StuffHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <set>

using Game::Character::PlayerInfoManager;
using Game::Items::ItemsManager;
using Game::Shop::PlayerStoreProfile;
using Game::Shop::ShopManager;

namespace {

constexpr int kBodyArmour = 21;  // the scene's body armour, bought for gems
constexpr int kRobotSuit = 71;   // the free power-up that plays a minute as the robot

class ShopGamePlay : public DesktopPlay {
protected:
    void SetUp() override {
        DesktopPlay::SetUp();
        // The counters live across scenes, as the start scene makes them.
        Engine::GameObject* info = CreateObject("PlayerInfo");
        Engine::DontDestroyOnLoad(info);
        info->AddComponent<PlayerInfoManager>();
    }
    void IntoPlay() {
        LoadGamePlay();
        Play(0.5);
        database = ItemsManager::Instance();
        shop = ShopManager::Instance();
        ASSERT_NE(database, nullptr);
        ASSERT_NE(shop, nullptr);
    }
    static int Worn(const std::string& key) {
        const auto& skin = PlayerStoreProfile::CurrentLoadout.Skin;
        auto it = skin.find(key);
        return it == skin.end() ? -1 : it->second;
    }
    // The mesh the body slot of the hero's (or his ragdoll's) rig draws; none while it is hidden.
    static const Engine::Mesh* BodyDrawn(bool ragdoll) {
        auto* players = Game::Character::CharacterController::PlayerManager::Instance();
        auto* rig = players ? (ragdoll ? players->DefaultRagdollStuffHelper() : players->DefaultStuffHelper()) : nullptr;
        if (!rig) {
            ADD_FAILURE() << (ragdoll ? "the ragdoll" : "the hero") << " has no outfit rig";
            return nullptr;
        }
        Engine::SkinnedMeshRenderer* renderer = rig->SlotRenderers.BodyRenderer.Get();
        if (!renderer) {
            ADD_FAILURE() << "no body slot renderer";
            return nullptr;
        }
        return renderer->enabled() ? renderer->sharedMesh().get() : nullptr;
    }
    static bool InAWeaponSlot(int id) {
        for (const auto& [key, held] : PlayerStoreProfile::CurrentLoadout.Weapons) {
            if (held == id) return true;
        }
        return false;
    }
    // A left click at the middle of an element of the interface (overlay canvases: world units are pixels).
    void ClickOn(const Engine::GameObject* element) {
        ASSERT_NE(element, nullptr);
        ASSERT_TRUE(element->activeInHierarchy()) << element->name() << " is not shown";
        const auto corners = element->GetComponent<Engine::RectTransform>()->GetWorldCorners();
        const float x = (corners[0].x + corners[2].x) / 2.0f;
        const float y = (corners[0].y + corners[2].y) / 2.0f;
        Click(static_cast<int>(x), kHeight - 1 - static_cast<int>(y));
        Play(0.1);
    }
    Engine::GameObject* Named(const std::string& path) const {
        Engine::GameObject* canvas = shop->uiCanvas.Get() ? shop->uiCanvas->gameObject() : nullptr;
        Engine::Transform* found = canvas ? canvas->transform()->Find(path) : nullptr;
        return found ? found->gameObject() : nullptr;
    }
    // The category button of that shown name.
    Engine::GameObject* Category(const std::string& name) const {
        for (Game::Shop::ShopCategory* category : shop->GetShopCategores()) {
            if (category->GameItem.Get() && category->GameItem->ShopVariables.Name == name) return category->gameObject();
        }
        return nullptr;
    }
    Engine::GameObject* Entry(int id) const {
        Game::Shop::ShopItem* entry = nullptr;
        Game::Shop::ShopCategory* category = nullptr;
        return shop->GetShopItem(id, entry, category) ? entry->gameObject() : nullptr;
    }
    Engine::GameObject* ShopButton() const {
        for (auto* button : Engine::FindObjectsOfType<Engine::UI::Button>()) {
            if (button->gameObject()->name() == "ShopButton") return button->gameObject();
        }
        return nullptr;
    }
    // Frees the pointer (Tab) and clicks the HUD's shop button.
    void OpenShopFromTheHud() {
        if (Engine::Cursor::lockState() == Engine::CursorLockMode::Locked) {
            TapKey(SDL_SCANCODE_TAB);
            Play(0.1);
        }
        ClickOn(ShopButton());
    }

    ItemsManager* database = nullptr;
    ShopManager* shop = nullptr;
};

// Started as `--scene GamePlay` starts it: no start scene made the counters before.
class ShopGamePlayStraightIn : public ShopGamePlay {
protected:
    void SetUp() override { DesktopPlay::SetUp(); }
};

TEST_F(ShopGamePlayStraightIn, TheSceneBringsItsCountersAndTheShopShowsItsPrices) {
    ASSERT_EQ(PlayerInfoManager::Instance(), nullptr);
    Engine::Testing::LogCapture log;
    IntoPlay();
    ASSERT_NE(PlayerInfoManager::Instance(), nullptr) << "the scene made the counters";
    PlayerInfoManager::SetMoney(1000);
    OpenShopFromTheHud();
    ASSERT_TRUE(ShopManager::IsOpen());
    ClickOn(Category("Weapons"));
    ClickOn(Entry(104));
    EXPECT_EQ(shop->Links.Price->text(), std::to_string(ShopManager::SalePrice(database->GetItem(104))));
    EXPECT_TRUE(shop->Links.BuyButton->activeInHierarchy()) << "1000 money buys the pistol";
    EXPECT_FALSE(log.Contains("not initialized", Engine::LogLevel::Error));
    ClickOn(Named("Screen/CloseButton"));

    // The next scene keeps the first counters; its own copy removes itself.
    PlayerInfoManager* first = PlayerInfoManager::Instance();
    IntoPlay();
    EXPECT_EQ(PlayerInfoManager::Instance(), first);
    EXPECT_EQ(Engine::FindObjectsOfType<PlayerInfoManager>().size(), 1u);
    EXPECT_EQ(PlayerInfoManager::Money(), 1000);
}

TEST_F(ShopGamePlay, TheItemTreeHasUniqueIdentifiersAndTheQuestTablesItems) {
    Engine::Testing::LogCapture log;
    IntoPlay();
    std::set<int> ids;
    int count = 0;
    for (Game::Items::GameItem* item : database->gameObject()->GetComponentsInChildren<Game::Items::GameItem>(false)) {
        EXPECT_NE(item->ID, 0) << item->gameObject()->name();
        ids.insert(item->ID);
        ++count;
    }
    EXPECT_EQ(static_cast<int>(ids.size()), count) << "no identifier repeats (the database would repair it)";
    EXPECT_EQ(database->Items.size(), ids.size());
    EXPECT_NE(dynamic_cast<Game::Items::GameItemWeapon*>(database->GetItem(-168118)), nullptr) << "an assault rifle";
    EXPECT_NE(dynamic_cast<Game::Items::GameItemWeapon*>(database->GetItem(-1488988)), nullptr) << "a laser gun";
    EXPECT_NE(dynamic_cast<GameItemClothes*>(database->GetItem(-10560604)), nullptr) << "a jacket";
    EXPECT_NE(database->GetItem(30), nullptr) << "a pack";
    EXPECT_NE(shop->ExchangeItem.Get(), nullptr);
    // Every kit weapon on sale has a name and a price.
    for (int id : {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 124}) {
        Game::Items::GameItem* weapon = database->GetItem(id);
        ASSERT_NE(weapon, nullptr) << id;
        EXPECT_FALSE(weapon->ShopVariables.Name.empty()) << id;
        EXPECT_GT(weapon->ShopVariables.price, 0) << id;
        EXPECT_NE(Entry(id), nullptr) << "listed in the shop: " << id;
    }
    EXPECT_NE(Entry(801), nullptr) << "a car on sale";
    EXPECT_FALSE(log.Contains("", Engine::LogLevel::Error));
}

TEST_F(ShopGamePlay, TheHudButtonAndItsKeyOpenTheShopAndItsCloseButtonShutsIt) {
    IntoPlay();
    EXPECT_FALSE(ShopManager::IsOpen());
    OpenShopFromTheHud();
    ASSERT_TRUE(ShopManager::IsOpen());
    EXPECT_EQ(shop->activeCategory->gameObject(), Category("Stuff")) << "the first category";
    EXPECT_NE(shop->currentItem.Get(), nullptr);
    auto* camera = Game::Character::CameraManager::Instance();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->ViewCamera->gameObject()->activeSelf()) << "the game camera is off behind the shop";
    EXPECT_NE(Engine::Cursor::lockState(), Engine::CursorLockMode::Locked) << "the pointer is the shop's";

    ClickOn(Named("Screen/CloseButton"));
    EXPECT_FALSE(ShopManager::IsOpen());
    EXPECT_TRUE(camera->ViewCamera->gameObject()->activeSelf());

    TapKey(SDL_SCANCODE_I);
    Play(0.1);
    EXPECT_TRUE(ShopManager::IsOpen()) << "I presses the shop button";
    TapKey(SDL_SCANCODE_ESCAPE);
    Play(0.1);
    EXPECT_FALSE(ShopManager::IsOpen()) << "Escape closes the shop";
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f) << "and does not pause the game behind it";
    TapKey(SDL_SCANCODE_ESCAPE);
    Play(0.1);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "back in play Escape pauses again";
}

// Body armour costs gems. The HUD's armour button, with none in stock, opens the shop at it. Short of gems, BUY gives way to GET MONEY, whose dialog shows the free-gems video
// unavailable (no video is ever ready here); with the gems, BUY takes them, and the HUD's armour button
// (V) puts it on: the armour bar shows full under the health and stamina bars, beside the equipment buttons
// and a running power-up (the frame kept as hud_armour.png).
TEST_F(ShopGamePlay, BodyArmourShortOfGemsOffersGemsAndBoughtWithThemFillsTheArmourBar) {
    IntoPlay();
    auto* armour = Prefabs::Effects::PowerShield::BodyArmorManager::Instance();
    ASSERT_NE(armour, nullptr);
    Engine::GameObject* bar = armour->BodyArmor.StatDisplay.Get() ? armour->BodyArmor.StatDisplay->gameObject() : nullptr;
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->activeInHierarchy()) << "no armour, no bar";
    PlayerInfoManager::SetGems(0);
    TapKey(SDL_SCANCODE_V);  // the HUD's armour button, with none in stock: the shop at the body armour
    Play(0.2);
    ASSERT_TRUE(ShopManager::IsOpen());
    ASSERT_NE(shop->currentItem.Get(), nullptr);
    EXPECT_EQ(shop->currentItem->GameItem->ID, kBodyArmour);
    ClickOn(Entry(kBodyArmour));
    const int price = ShopManager::SalePrice(database->GetItem(kBodyArmour));
    ASSERT_GT(price, 0);
    EXPECT_FALSE(shop->Links.BuyButton->activeInHierarchy()) << "no BUY while gems are short";
    ClickOn(Named("Screen/BuyPanel/ExchangeButton"));
    Engine::GameObject* gems = Named("Screen/Dialogs/GemsDialog");
    ASSERT_NE(gems, nullptr);
    ASSERT_TRUE(gems->activeInHierarchy()) << "GET MONEY: the dialog that offers gems";
    auto* offer = gems->GetComponentInChildren<Game::Weapons::DialogBuyGemsSlotHelper>(false);
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->Button->interactable()) << "no video stands ready";
    ClickOn(gems->transform()->Find("Close")->gameObject());
    EXPECT_FALSE(gems->activeInHierarchy());

    PlayerInfoManager::SetGems(price);
    ClickOn(Entry(kBodyArmour));
    ClickOn(shop->Links.BuyButton.Get());
    EXPECT_EQ(PlayerInfoManager::Gems(), 0);
    EXPECT_TRUE(shop->BoughtAlredy(database->GetItem(kBodyArmour)));
    ClickOn(Named("Screen/CloseButton"));
    ASSERT_FALSE(ShopManager::IsOpen());
    Play(0.2);
    EXPECT_EQ(armour->BodyArmor.Current, 0.0f) << "kept in stock until worn";
    TapKey(SDL_SCANCODE_V);  // the armour button of the HUD
    Play(0.2);
    EXPECT_FLOAT_EQ(armour->BodyArmor.Current, armour->BodyArmor.Max) << "the armour put on fills the bar";
    EXPECT_TRUE(bar->activeInHierarchy()) << "the bar shows";
    // The robot suit's minute running beside it, as the status panel counts it down.
    auto* robot = dynamic_cast<Game::Items::GameItemPlayerChanger*>(database->GetItem(kRobotSuit));
    ASSERT_NE(robot, nullptr);
    shop->Give(robot, false);
    Game::Items::StuffManager::Instance()->EquipItem(robot, false);
    Play(1.0);
    EXPECT_TRUE(robot->isActive);
    EXPECT_TRUE(bar->activeInHierarchy()) << "the robot wears the armour too";
    std::string path;
    ASSERT_TRUE(DrawnFrames::Capture("hud_armour.png", [&] { PlayFrames(1); }, &path).has_value()) << path;
}

TEST_F(ShopGamePlay, AWeaponAndAJacketBoughtAndPutOnInTheShopAreOwnedAndWornInTheNextGame) {
    IntoPlay();
    PlayerInfoManager::SetMoney(20000);
    OpenShopFromTheHud();
    ASSERT_TRUE(ShopManager::IsOpen());

    // The pistol: its category, its entry, buy; the weapon dialog asks for a slot.
    ClickOn(Category("Weapons"));
    ClickOn(Entry(104));
    ASSERT_EQ(shop->currentItem->GameItem->ID, 104);
    const int pistolPrice = ShopManager::SalePrice(shop->currentItem->GameItem.Get());
    EXPECT_EQ(shop->Links.Price->text(), std::to_string(pistolPrice));
    ClickOn(shop->Links.BuyButton.Get());
    EXPECT_TRUE(shop->BoughtAlredy(database->GetItem(104)));
    EXPECT_EQ(PlayerInfoManager::Money(), 20000 - pistolPrice);
    Engine::GameObject* dialog = Named("Screen/Dialogs/WeaponDialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->activeInHierarchy()) << "a weapon bought in the shop waits for its slot";
    Game::Shop::DialogSlotHelper* free = nullptr;
    for (auto* slot : dialog->GetComponentsInChildren<Game::Weapons::DialogWeaponSlotHelper>(false)) {
        if (slot->Button->interactable() && !free) free = slot;
    }
    ASSERT_NE(free, nullptr) << "a slot takes the pistol";
    ClickOn(free->gameObject());
    EXPECT_FALSE(dialog->activeInHierarchy());
    EXPECT_TRUE(InAWeaponSlot(104));

    // The jacket: put on as it is bought, drawn on the hero and his ragdoll.
    auto* jacket = dynamic_cast<GameItemClothes*>(database->GetItem(-10560604));
    ASSERT_NE(jacket, nullptr);
    EXPECT_EQ(BodyDrawn(false), nullptr) << "his own suit shows before";
    EXPECT_EQ(BodyDrawn(true), nullptr);
    ClickOn(Category("Clothes"));
    ClickOn(Entry(-10560604));
    const int jacketPrice = ShopManager::SalePrice(database->GetItem(-10560604));
    ClickOn(shop->Links.BuyButton.Get());
    EXPECT_EQ(Worn("BodyID"), -10560604);
    EXPECT_EQ(Worn("ArmsID"), -10560604);
    EXPECT_EQ(PlayerInfoManager::Money(), 20000 - pistolPrice - jacketPrice);
    auto* label = shop->Links.EquipButton->GetComponentInChildren<Engine::UI::Text>(true);
    EXPECT_TRUE(shop->Links.EquipButton->activeInHierarchy());
    EXPECT_EQ(label->text(), "UNEQUIP");
    EXPECT_EQ(BodyDrawn(false), jacket->SkinMesh.get());
    EXPECT_EQ(BodyDrawn(true), jacket->SkinMesh.get());

    // What the player sees.
    std::string path;
    const auto frame = DrawnFrames::Capture("shop_screen.png", [&] { PlayFrames(1); }, &path);
    ASSERT_TRUE(frame.has_value()) << path;
    ClickOn(Named("Screen/CloseButton"));

    // The next game: the same profile, a new scene.
    ShopManager::BoughtItems.clear();
    PlayerStoreProfile::CurrentLoadout = Game::Shop::Loadout{};
    IntoPlay();
    EXPECT_TRUE(shop->BoughtAlredy(database->GetItem(104)));
    EXPECT_TRUE(shop->BoughtAlredy(database->GetItem(-10560604)));
    EXPECT_TRUE(InAWeaponSlot(104));
    EXPECT_EQ(Worn("BodyID"), -10560604);
    EXPECT_TRUE(Game::Items::StuffManager::AlredyEquiped(database->GetItem(-10560604)));
    jacket = dynamic_cast<GameItemClothes*>(database->GetItem(-10560604));
    EXPECT_EQ(BodyDrawn(false), jacket->SkinMesh.get()) << "drawn again in the next game";
    EXPECT_EQ(BodyDrawn(true), jacket->SkinMesh.get());

    // Taken off in the second game's shop (its lists are this scene's items): the suit's slot is hidden again
    // on both rigs.
    OpenShopFromTheHud();
    ASSERT_TRUE(ShopManager::IsOpen());
    ClickOn(Category("Clothes"));
    ClickOn(Entry(-10560604));
    ClickOn(shop->Links.EquipButton.Get());
    EXPECT_EQ(Worn("BodyID"), 0);
    EXPECT_EQ(BodyDrawn(false), nullptr);
    EXPECT_EQ(BodyDrawn(true), nullptr);
}

}  // namespace

namespace {

using Game::Shop::DailyBonusesManager;
using Game::Shop::DailyBonusUIButton;

// The daily bonus panel of a profile that has not claimed today's bonus.
class DailyBonusGamePlay : public ShopGamePlay {
protected:
    void SetUp() override {
        ShopGamePlay::SetUp();
        Game::GlobalComponent::BaseProfile::ClearValue(DailyBonusesManager::bonusReceivingTimeKey);
    }
    static std::vector<DailyBonusUIButton*> Days(DailyBonusesManager& bonuses) {
        std::vector<DailyBonusUIButton*> days;
        Engine::Transform* content = bonuses.BonusListRect->content()->transform();
        for (int i = 0; i < content->childCount(); ++i) days.push_back(content->GetChild(i)->gameObject()->GetComponent<DailyBonusUIButton>());
        return days;
    }
    static std::vector<std::string> Lines(DailyBonusesManager& bonuses) {
        std::vector<std::string> lines;
        Engine::Transform* container = bonuses.ContentContainer->transform();
        for (int i = 0; i < container->childCount(); ++i) {
            Engine::GameObject* line = container->GetChild(i)->gameObject();
            if (line->activeSelf()) lines.push_back(line->GetComponent<Game::Shop::BonusInfoPrimitive>()->InfoText->text());
        }
        return lines;
    }
    void FreePointer() {
        if (Engine::Cursor::lockState() != Engine::CursorLockMode::Locked) return;
        TapKey(SDL_SCANCODE_TAB);
        Play(0.1);
    }
};

TEST_F(DailyBonusGamePlay, TheFirstGameOfADayOpensThePanelWhoseGetButtonPaysTheNextBonusOnce) {
    IntoPlay();
    DailyBonusesManager* bonuses = DailyBonusesManager::Instance();
    ASSERT_NE(bonuses, nullptr);
    ASSERT_NE(bonuses->m_Panel.Get(), nullptr);
    ASSERT_TRUE(bonuses->m_Panel->activeInHierarchy()) << "a bonus waits today";
    FreePointer();
    std::vector<DailyBonusUIButton*> days = Days(*bonuses);
    ASSERT_EQ(days.size(), bonuses->Bonuses.size());
    EXPECT_EQ(days[0]->transform()->localScale().x, 1.3f) << "today's bonus is chosen";
    EXPECT_EQ(Lines(*bonuses), std::vector<std::string>({"Money: 500"}));

    // Other days show what they give, gems before money before the item.
    ClickOn(days[2]->gameObject());
    EXPECT_EQ(Lines(*bonuses), std::vector<std::string>({"Gems: 5", "Money: 1500"}));
    EXPECT_EQ(days[0]->transform()->localScale().x, 1.0f);
    ClickOn(days[6]->gameObject());
    EXPECT_EQ(Lines(*bonuses), std::vector<std::string>({"Money: 3500", "Health kit"}));

    // GET pays today's bonus (not the one looked at) and shuts the panel.
    ClickOn(bonuses->GetBonusButton.Get());
    EXPECT_EQ(PlayerInfoManager::Money(), 500);
    EXPECT_FALSE(bonuses->m_Panel->activeInHierarchy());
    EXPECT_EQ(Game::GlobalComponent::BaseProfile::ResolveValue<int>(DailyBonusesManager::currentBonusIndexKey, -1), 1);

    // Opened again the same day: one button a day, the first received, and GET pays nothing.
    bonuses->ShowBonusesPanel();
    Play(0.1);
    days = Days(*bonuses);
    ASSERT_EQ(days.size(), bonuses->Bonuses.size());
    EXPECT_EQ(days[0]->Image->sprite(), bonuses->Bonuses[0].ReceivedIcon);
    EXPECT_EQ(days[1]->Image->sprite(), bonuses->Bonuses[1].Icon);
    EXPECT_EQ(days[1]->transform()->localScale().x, 1.3f);
    ClickOn(bonuses->GetBonusButton.Get());
    EXPECT_EQ(PlayerInfoManager::Money(), 500);
    ClickOn(bonuses->m_Panel->transform()->Find("CloseButton")->gameObject());
    EXPECT_FALSE(bonuses->m_Panel->activeInHierarchy());

    // The next game the same day opens no panel.
    IntoPlay();
    bonuses = DailyBonusesManager::Instance();
    EXPECT_FALSE(bonuses->m_Panel->activeInHierarchy());
}

}  // namespace
