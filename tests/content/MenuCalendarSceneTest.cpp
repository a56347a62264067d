// The menu's daily calendar, played in "MainMenu" on a manual wall clock: when it opens by itself, which cells
// it shows collected and collectable, what a collection pays and stamps, and how it takes a damaged profile.
#include "tests/content/MenuWorld.h"
#include "content/scenes/mainmenu/DailyCalendarPanel.h"


#include "game/economy/DailyRewardsManager.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/PlayerInfoManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

#include <chrono>

using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;
using Game::GlobalComponent::AppPreferences;
using Game::Shop::DailyRewardsManager;

namespace {

const Engine::UtcTime kCollected = Engine::Calendar::MakeUtc(2026, 12, 20, 9, 30);

class MenuCalendarScene : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        wall = std::make_shared<Engine::ManualWallClock>(kCollected);
        Engine::WallClock::SetSource(wall);
        Engine::WallClock::SetLocalZone("Europe/Berlin");
    }
    // A profile that collected `count` cells, the last at kCollected.
    static void Collected(int count) {
        AppPreferences::SetInt(DailyRewardsManager::DayCheckKey, count);
        AppPreferences::SetString(DailyRewardsManager::CollectTimeKey, DailyRewardsManager::StampText(kCollected));
    }
    void LoadMenuAfter(Engine::Ticks since) {
        wall->Set(kCollected + since);
        Engine::SceneManager::LoadSceneImmediate("MainMenu");
        Step(1);
        calendar = Engine::FindObjectOfType<DailyRewardsManager>();
        ASSERT_NE(calendar, nullptr);
        ASSERT_EQ(calendar->DRewardOBj.size(), 7u);
    }
    bool DialogShown() const { return calendar->MainDailyRewardHolder->gameObject()->activeInHierarchy(); }
    const Game::Shop::DailyRewardHandler& Cell(int i) const { return calendar->DRewardOBj[static_cast<std::size_t>(i)]; }
    bool Collectable(int i) const { return Cell(i).Holder->gameObject()->activeSelf(); }
    bool WatchShown(int i) const { return Cell(i).watchBtn->activeSelf(); }
    bool Tinted(int i, const Engine::Color& c) const { return Cell(i).BgHolder->color() == c; }
    int CollectedCells() const {
        int n = 0;
        for (int i = 0; i < 7; ++i) n += Tinted(i, calendar->CollectedSprite);
        return n;
    }

    std::shared_ptr<Engine::ManualWallClock> wall;
    DailyRewardsManager* calendar = nullptr;
};

}  // namespace

// The first menu load opens the dialog half a second of real time later, also with the game paused.
TEST_F(MenuCalendarScene, AFreshProfileOpensAfterHalfASecondOfRealTime) {
    Engine::Time::SetTimeScale(0.0f);
    LoadMenuAfter({});
    EXPECT_FALSE(DialogShown());
    RunFor(0.3);
    EXPECT_FALSE(DialogShown());
    RunFor(0.3);
    EXPECT_TRUE(DialogShown());
    EXPECT_TRUE(Tinted(0, calendar->ToCollectSprite));
    EXPECT_TRUE(Collectable(0));
    EXPECT_FALSE(Cell(0).LockImg->gameObject()->activeSelf());
    EXPECT_EQ(CollectedCells(), 0);
    for (int i = 1; i < 7; ++i) EXPECT_FALSE(Collectable(i)) << i;
    Engine::Time::SetTimeScale(1.0f);
}

// Three cells collected: the dialog stays shut for 24 hours, then opens on the fourth cell, however long the gap.
TEST_F(MenuCalendarScene, OpensOnlyADayAfterTheLastCollectionOnTheNextCell) {
    struct Case {
        const char* name;
        Engine::Ticks since;
        bool opens;
    };
    for (const Case c : {Case{"23 h", std::chrono::hours(23), false}, Case{"25 h", std::chrono::hours(25), true},
                         Case{"five days", std::chrono::hours(24 * 5), true}}) {
        SCOPED_TRACE(c.name);
        Collected(3);
        LoadMenuAfter(c.since);
        RunFor(0.6);
        EXPECT_EQ(DialogShown(), c.opens);
        EXPECT_EQ(AppPreferences::GetInt(DailyRewardsManager::DayCheckKey), 3);
        EXPECT_EQ(CollectedCells(), 3);
        EXPECT_TRUE(WatchShown(3));
        EXPECT_FALSE(WatchShown(4));
        EXPECT_EQ(Collectable(3), c.opens);
        EXPECT_FALSE(Collectable(0)) << "the first day is not repaid";
    }
}

TEST_F(MenuCalendarScene, ADayAfterTheSeventhCollectionANewCycleStarts) {
    Collected(7);
    LoadMenuAfter(std::chrono::hours(20));
    RunFor(0.6);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(CollectedCells(), 7);

    LoadMenuAfter(std::chrono::hours(25));
    RunFor(0.6);
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(AppPreferences::GetInt(DailyRewardsManager::DayCheckKey), 0);
    EXPECT_EQ(CollectedCells(), 0);
    EXPECT_TRUE(Collectable(0));
}

// Each day's cell pays what it shows: money for the first six (the dialog closes half a second later), the item
// set of the seventh registered for "GamePlay" with no money and nothing to double; no further video offer.
TEST_F(MenuCalendarScene, DayNPaysCellN) {
    int count = 0;
    const Content::DailyCalendarCell* cells = Content::DailyCalendarCells(count);
    money->SetInfoValue(PlayerInfoType::Money, 0);
    int expected = 0;
    for (int day = 0; day < count; ++day) {
        SCOPED_TRACE(day);
        LoadMenuAfter(std::chrono::hours(25 * day));
        RunFor(0.6);
        ASSERT_TRUE(DialogShown());
        ASSERT_TRUE(Collectable(day));
        Cell(day).Holder->Press();
        expected += cells[day].coins;
        EXPECT_EQ(money->GetInfoValue(PlayerInfoType::Money), expected);
        EXPECT_EQ(AppPreferences::GetInt(DailyRewardsManager::DayCheckKey), day + 1);
        EXPECT_EQ(DailyRewardsManager::tempCashAmount, cells[day].coins);
        EXPECT_FALSE(Collectable(day));
        EXPECT_TRUE(Tinted(day, calendar->CollectedSprite));
        if (day + 1 < count) {
            EXPECT_TRUE(WatchShown(day + 1));
        }
        const std::optional<Engine::LocalTime> stamp =
            DailyRewardsManager::ReadStamp(AppPreferences::GetString(DailyRewardsManager::CollectTimeKey));
        ASSERT_TRUE(stamp.has_value());
        EXPECT_EQ(*stamp, Engine::WallClock::LocalNow());
        RunFor(0.6);
        EXPECT_FALSE(DialogShown());
    }
    EXPECT_EQ(cells[count - 1].coins, 0);
    EXPECT_EQ(AppPreferences::GetInt("unlockItemReward" + std::to_string(cells[count - 1].itemSetIndex)), 10);
    calendar->doubleReward();
    EXPECT_EQ(money->GetInfoValue(PlayerInfoType::Money), expected);
}

// A damaged profile: logged, and a new cycle starts on the first cell; nothing reads past the cells.
TEST_F(MenuCalendarScene, ADamagedProfileStartsANewCycle) {
    struct Case {
        int dayCheck;
        const char* stamp;
        const char* logged;
    };
    const std::string good = DailyRewardsManager::StampText(kCollected);
    for (const Case c : {Case{99, good.c_str(), "\"DayCheck\" = 99"}, Case{-3, good.c_str(), "\"DayCheck\" = -3"},
                         Case{2, "yesterday", "\"DayCollectStamp\" = \"yesterday\""}, Case{2, "", "\"DayCollectStamp\" = \"\""},
                         Case{2, "-99999999999999999999", "is no stamp"}, Case{2, "-1", "is no stamp"}}) {
        SCOPED_TRACE(std::to_string(c.dayCheck) + " " + c.stamp);
        AppPreferences::SetInt(DailyRewardsManager::DayCheckKey, c.dayCheck);
        AppPreferences::SetString(DailyRewardsManager::CollectTimeKey, c.stamp);
        Engine::Testing::LogCapture log;
        LoadMenuAfter(std::chrono::hours(1));
        RunFor(0.6);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(AppPreferences::GetInt(DailyRewardsManager::DayCheckKey), 0);
        EXPECT_TRUE(DialogShown());
        EXPECT_TRUE(Collectable(0));
        EXPECT_EQ(CollectedCells(), 0);
    }
}
