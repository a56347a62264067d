// The calendar's item rewards given in "GamePlay" (its shop and its unlock rewards, without the rest of the
// game): a registered set is given once, each item logged as a reward; sets the start does not serve stay
// registered.
#include "content/ContentRegistry.h"

#include "tests/content/ShopRoomScene.h"
#include "tests/support/AnalyticsFolder.h"
#include "tests/support/TestWorld.h"

#include "game/ads/analytics/GameUtils.h"
#include "game/economy/ShopManager.h"
#include "game/economy/UnlockShopItemsZ.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/PlayerInfoManager.h"

#include "engine/core/GameObject.h"
#include "engine/services/Analytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using Game::GlobalComponent::AppPreferences;
using Game::Shop::ShopManager;
using Game::Shop::UnlockShopItemsZ;

namespace {

constexpr int kHealthKit = 20;

class UnlockRewardsGamePlay : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        Engine::GameObject* info = CreateObject("PlayerInfo");
        Engine::DontDestroyOnLoad(info);
        info->AddComponent<Game::Character::PlayerInfoManager>();
        events = Engine::Testing::UseFreshAnalyticsFolder("unlock");
        Game::Ads::GameUtils::FIREBASE_INITIALIZED = true;
    }
    void TearDown() override {
        Game::Ads::GameUtils::FIREBASE_INITIALIZED = false;
        TestWorld::TearDown();
    }
    // The shop of "GamePlay" with its unlock rewards, started.
    void LoadShop() {
        LoadScene("ShopOnly", ShopRoomScene::Build);
        Step(2);
        rewards = Engine::FindObjectOfType<UnlockShopItemsZ>();
        ASSERT_NE(rewards, nullptr);
    }
    static int Lines(const std::string& text) {
        std::ifstream in(Engine::Analytics::filePath());
        int n = 0;
        for (std::string line; std::getline(in, line);) n += line.find(text) != std::string::npos;
        return n;
    }
    // The owned count of the health kits (money-priced) and the body armour (gems).
    static int Owned(int id, bool gems) {
        const auto& table = gems ? ShopManager::BoughtItemsGems : ShopManager::BoughtItems;
        const auto found = table.find(id);
        return found == table.end() ? 0 : found->second;
    }

    std::filesystem::path events;
    UnlockShopItemsZ* rewards = nullptr;
};

}  // namespace

TEST_F(UnlockRewardsGamePlay, ARegisteredSetIsGivenOnceAndEachItemLoggedAsAReward) {
    LoadShop();
    ASSERT_EQ(rewards->toUnlock.size(), 5u);
    const auto& set = rewards->toUnlock[3];
    ASSERT_EQ(set.itemsArray.size(), 2u);
    const int kitsBefore = Owned(kHealthKit, false);

    UnlockShopItemsZ::registerThisItem(3);
    LoadShop();
    EXPECT_EQ(AppPreferences::GetInt("unlockItemReward3"), 20);
    EXPECT_EQ(Owned(kHealthKit, false), kitsBefore + 1);
    EXPECT_EQ(Lines("\"event\":\"shopPurchase\""), 2);
    EXPECT_EQ(Lines("\"purchaseType\":\"dailyRewardOrChest\""), 2);
    EXPECT_EQ(Lines("\"itemName\":\"Health kit\""), 1);
    EXPECT_EQ(Lines("\"itemName\":\"Body armour\""), 1);

    LoadShop();
    EXPECT_EQ(Owned(kHealthKit, false), kitsBefore + 1) << "given once";
    EXPECT_EQ(Lines("\"event\":\"shopPurchase\""), 2);

    // A new cycle's collection registers it again.
    UnlockShopItemsZ::registerThisItem(3);
    LoadShop();
    EXPECT_EQ(Owned(kHealthKit, false), kitsBefore + 2);
}

// Only sets 0 to 4 are served; a registered set the scene lacks is logged and stays registered (a scene with too
// few sets would read past them).
TEST_F(UnlockRewardsGamePlay, SetsTheStartDoesNotServeStayRegistered) {
    UnlockShopItemsZ::registerThisItem(7);
    LoadShop();
    EXPECT_EQ(AppPreferences::GetInt("unlockItemReward7"), 10);
    EXPECT_EQ(Lines("\"event\":\"shopPurchase\""), 0);

    UnlockShopItemsZ::registerThisItem(4);
    rewards->toUnlock.resize(2);
    Engine::Testing::LogCapture log;
    rewards->checkForDailyRewards();
    EXPECT_TRUE(log.Contains("reward set 4 is registered but the scene has 2 sets"));
    EXPECT_EQ(AppPreferences::GetInt("unlockItemReward4"), 10);
    EXPECT_EQ(Lines("\"event\":\"shopPurchase\""), 0);
}
