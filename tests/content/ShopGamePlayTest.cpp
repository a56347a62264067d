// The shop in "GamePlay": the item tree the scene authors (unique identifiers, the quest table's items), and a
// weapon and a jacket bought and put on that are owned and worn again in the next game.
#include "tests/content/GamePlayWorld.h"

#include "game/economy/GameItemBonus.h"
#include "game/economy/GameItemSkin.h"
#include "game/economy/GameItemWeapon.h"
#include "game/economy/ItemsManager.h"
#include "game/economy/PlayerStoreProfile.h"
#include "game/economy/ShopManager.h"
#include "game/economy/StuffManager.h"
#include "game/foundation/PlayerInfoManager.h"

#include <set>

using Game::Character::PlayerInfoManager;
using Game::Items::ItemsManager;
using Game::Shop::PlayerStoreProfile;
using Game::Shop::ShopManager;

namespace {

class ShopGamePlay : public GamePlayWorld {
protected:
    void SetUp() override {
        GamePlayWorld::SetUp();
        // The counters live across scenes, as the start scene makes them.
        Engine::GameObject* info = CreateObject("PlayerInfo");
        Engine::DontDestroyOnLoad(info);
        info->AddComponent<PlayerInfoManager>();
    }
    void IntoPlay() {
        SkipIntro();
        LoadCity();
        RunFor(0.5);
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
    static bool InAWeaponSlot(int id) {
        for (const auto& [key, held] : PlayerStoreProfile::CurrentLoadout.Weapons) {
            if (held == id) return true;
        }
        return false;
    }
    ItemsManager* database = nullptr;
    ShopManager* shop = nullptr;
};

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
    EXPECT_FALSE(log.Contains("", Engine::LogLevel::Error));
}

TEST_F(ShopGamePlay, ABoughtWeaponAndJacketAreOwnedAndWornInTheNextGame) {
    IntoPlay();
    auto* pistol = dynamic_cast<Game::Items::GameItemWeapon*>(database->GetItem(104));
    auto* jacket = database->GetItem(-10560604);
    ASSERT_NE(pistol, nullptr);
    ASSERT_NE(jacket, nullptr);
    pistol->ShopVariables.price = 300;
    PlayerInfoManager::SetMoney(5000);
    const int cost = ShopManager::SalePrice(pistol) + ShopManager::SalePrice(jacket);  // today's sales included
    ASSERT_TRUE(shop->Buy(pistol));
    ASSERT_TRUE(shop->Buy(jacket)) << "clothes are put on as they are bought";
    if (!InAWeaponSlot(104)) shop->Equip(pistol, true);
    EXPECT_TRUE(InAWeaponSlot(104));
    EXPECT_EQ(Worn("BodyID"), -10560604);
    EXPECT_EQ(Worn("ArmsID"), -10560604);
    EXPECT_EQ(PlayerInfoManager::Money(), 5000 - cost);

    // The next game: the same profile, a new scene.
    ShopManager::BoughtItems.clear();
    PlayerStoreProfile::CurrentLoadout = Game::Shop::Loadout{};
    IntoPlay();
    EXPECT_TRUE(shop->BoughtAlredy(database->GetItem(104)));
    EXPECT_TRUE(shop->BoughtAlredy(database->GetItem(-10560604)));
    EXPECT_TRUE(InAWeaponSlot(104));
    EXPECT_EQ(Worn("BodyID"), -10560604);
    EXPECT_TRUE(Game::Items::StuffManager::AlredyEquiped(database->GetItem(-10560604)));
}

}  // namespace
