// From the menu into the game, as a player goes: in "MainMenu" the robot hero is bought and chosen in the hero
// store and the calendar's item cell collected; Play loads "GamePlay", where the robot plays and the cell's items
// are owned.
#include "tests/content/MenuWorld.h"


#include "game/economy/DailyRewardsManager.h"
#include "game/economy/ST_Constants.h"
#include "game/economy/ShopManager.h"
#include "game/economy/StoreManager_Player.h"
#include "game/economy/UnlockShopItemsZ.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/foundation/gpStarter.h"
#include "game/economy/GameItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;
using Game::GlobalComponent::AppPreferences;
using Game::Shop::DailyRewardsManager;

namespace {

const Engine::UtcTime kLastCollected = Engine::Calendar::MakeUtc(2026, 12, 20, 9, 30);

class MenuToGamePlay : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        wall = std::make_shared<Engine::ManualWallClock>(kLastCollected);
        Engine::WallClock::SetSource(wall);
        Engine::WallClock::SetLocalZone("Europe/Berlin");
    }
    static void Press(Engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->activeInHierarchy()) << object->name() << " is not shown";
        object->GetComponent<Engine::UI::Button>()->Press();
    }
    static std::string Active() { return Engine::SceneManager::GetActiveScene().name(); }
    // The main panel's button with that label.
    static Engine::GameObject* MainButton(const std::string& label) {
        Engine::GameObject* main = Engine::GameObject::Find("MainPanel");
        if (!main) return nullptr;
        for (Engine::UI::Text* text : main->GetComponentsInChildren<Engine::UI::Text>())
            if (text->text() == label && text->transform()->parent()->gameObject()->GetComponent<Engine::UI::Button>())
                return text->transform()->parent()->gameObject();
        return nullptr;
    }

    std::shared_ptr<Engine::ManualWallClock> wall;
};

}  // namespace

TEST_F(MenuToGamePlay, TheRobotBoughtAndTheCalendarsItemsCollectedInTheMenuPlayInTheGame) {
    // Six days collected, the last a day and an hour ago: the seventh cell, the item cell, is due.
    AppPreferences::SetInt(DailyRewardsManager::DayCheckKey, 6);
    AppPreferences::SetString(DailyRewardsManager::CollectTimeKey, DailyRewardsManager::StampText(kLastCollected));
    wall->Set(kLastCollected + std::chrono::hours(25));
    money->SetInfoValue(PlayerInfoType::Money, 500);
    Engine::SceneManager::LoadSceneImmediate("MainMenu");
    RunFor(1.0);

    // The calendar opens by itself; the item cell's collect button pays its set.
    auto* calendar = Engine::FindObjectOfType<DailyRewardsManager>();
    ASSERT_NE(calendar, nullptr);
    const Game::Shop::DailyRewardHandler& cell = calendar->DRewardOBj.back();
    ASSERT_EQ(cell.type, Game::Shop::rewardType::gameItem);
    Press(cell.Holder->gameObject());
    Step(2);
    const int set = cell.gameItemIndex;
    EXPECT_EQ(AppPreferences::GetInt(std::string(Game::Shop::UnlockShopItemsZ::unlockItemReward) + std::to_string(set), 0),
              Game::Shop::UnlockShopItemsZ::Registered);

    // The hero store: the robot, the second figure, bought with exactly its price and chosen.
    Press(Engine::GameObject::Find("Heroes"));
    Step(2);
    auto* store = Engine::FindObjectOfType<Game::Shop::StoreManager_Player>();
    ASSERT_NE(store, nullptr);
    ASSERT_GE(store->birdObjects.size(), 2u);
    Press(store->birdObjects[1].birtButton->gameObject());
    Step();
    Press(store->BuyButton->gameObject());
    Step();
    EXPECT_EQ(money->GetInfoValue(PlayerInfoType::Money), 0);
    Press(store->SelectButton->gameObject());
    Step();
    EXPECT_EQ(Game::Items::ST_Constants::getBirdSelect(), 1);
    Press(store->gameObject()->transform()->Find("Back")->gameObject());
    Step(2);

    // Play: the held load of "GamePlay" finishes.
    Press(MainButton("Play"));
    for (int frame = 0; frame < 20000 && Active() != "GamePlay"; ++frame) {
        Step();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    ASSERT_EQ(Active(), "GamePlay");
    RunFor(1.0);

    auto* starter = Game::GlobalComponent::gpStarter::instance();
    ASSERT_NE(starter, nullptr);
    ASSERT_GE(starter->Characters.size(), 2u);
    EXPECT_EQ(starter->CharacterIndex, 1);
    EXPECT_EQ(starter->Characters[1]->gameObject()->name(), "Hero_Robot");
    EXPECT_TRUE(starter->Characters[1]->gameObject()->activeInHierarchy()) << "the robot plays";
    EXPECT_FALSE(starter->Characters[0]->gameObject()->activeInHierarchy());

    auto* rewards = Engine::FindObjectOfType<Game::Shop::UnlockShopItemsZ>();
    ASSERT_NE(rewards, nullptr);
    ASSERT_GT(static_cast<int>(rewards->toUnlock.size()), set);
    auto* shop = Game::Shop::ShopManager::Instance();
    ASSERT_NE(shop, nullptr);
    const auto& items = rewards->toUnlock[static_cast<std::size_t>(set)].itemsArray;
    ASSERT_FALSE(items.empty());
    for (const auto& item : items) {
        ASSERT_TRUE(item);
        EXPECT_TRUE(shop->BoughtAlredy(item.Get())) << item->ID << " of the calendar's set is owned";
    }
    EXPECT_EQ(AppPreferences::GetInt(std::string(Game::Shop::UnlockShopItemsZ::unlockItemReward) + std::to_string(set), 0),
              Game::Shop::UnlockShopItemsZ::Given);
}
