// Power-ups through the player loop with the wall clock in hand: running time in stored 3-second steps, the
// cooldown, refills, stored values across scenes, the player changers and the HUD's status item and panel.
#include "tests/game/hero/PlayerWorld.h"

#include "game/economy/GameItemPowerUp.h"
#include "game/economy/PowerUpTimeStatusItem.h"
#include "game/economy/PowerUpTimeStatusPanel.h"
#include "game/economy/StuffManager.h"
#include "game/economy/TimeManager.h"
#include "game/foundation/BaseProfile.h"

#include "engine/core/Calendar.h"
#include "engine/core/Templates.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using Engine::Testing::LogCapture;
using Game::GlobalComponent::BaseProfile;
using Game::Items::GameItemPlayerChanger;
using Game::Items::GameItemPowerUp;
using Game::Items::StuffManager;

namespace {

// Two clocks matter here. RunFor moves game time, which uses up a running power-up, while the wall
// clock moves through Seconds and decides the cooldown. Tests that play for long move both
// together.
class PowerUpsTest : public HeroTest::PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        Game::Shop::ShopManager::BoughtItems.clear();
        // The list of running power-ups is static. It is emptied before and after each test so
        // that no entry points to an item of an earlier scene.
        StuffManager::ActivePowerUps.clear();
        // The fixture keeps its own pointer to the clock it installs, so Seconds can move the time
        // that the game reads.
        clock = std::make_shared<Engine::ManualWallClock>(Engine::Calendar::MakeUtc(2026, 12, 28, 12));
        Engine::WallClock::SetSource(clock);
        stuff = CreateWith<StuffManager>("Stuff");
    }
    void TearDown() override {
        StuffManager::ActivePowerUps.clear();
        // Takes the hand-driven clock out again, or later tests would read a time that stands
        // still.
        Engine::WallClock::Reset();
        PlayerWorld::TearDown();
    }
    template <typename T = GameItemPowerUp>
    T* PowerUp(int id, const std::string& name = "Speed") {
        auto* item = CreateWith<T>(name);
        item->ID = id;
        item->Type = Game::Items::ItemsTypes::PowerUp;
        item->ShopVariables.MaxAmount = 0;
        return item;
    }
    void Seconds(int s) { clock->Advance(std::chrono::seconds(s)); }
    // Reads the profile directly under the key "duration" plus the ID, so a test sees what was
    // saved and not just what the item holds in memory.
    static int StoredDuration(int id) { return BaseProfile::GetValue<int>("duration" + std::to_string(id)); }
    static bool Running(GameItemPowerUp* p) {
        for (const auto& r : StuffManager::ActivePowerUps)
            if (r.Get() == p) return true;
        return false;
    }
    // Game time and wall time together, 3 s at a time.
    void Play(int seconds) {
        // Works in whole steps of 3, so a length that is no multiple of 3 is rounded up: 10 gives
        // four steps, or 12 seconds.
        for (int s = 0; s < seconds; s += 3) {
            Seconds(3);
            RunFor(3.0);
        }
    }

    std::shared_ptr<Engine::ManualWallClock> clock;
    StuffManager* stuff = nullptr;
};

TEST_F(PowerUpsTest, OneUnitRunsSixtySecondsInStoredStepsThenCoolsDownForTenMinutes) {
    GameItemPowerUp* speed = PowerUp(700);
    shop->Give(speed, false);
    // Giving the item already fills its time, 60 seconds for one unit, without an UpdateItem call.
    EXPECT_EQ(speed->RemainingDuration, 60);
    ASSERT_TRUE(speed->CanBeEquiped());
    stuff->EquipItem(speed, false);
    EXPECT_TRUE(Running(speed));
    std::vector<int> stored;
    // 20 steps of 3 seconds use up the 60 exactly. The stored value is read after each step, so a
    // skipped or doubled save would show.
    for (int step = 0; step < 20; ++step) {
        Seconds(3);
        RunFor(3.0);
        stored.push_back(StoredDuration(700));
    }
    std::vector<int> expected;
    // Builds 57, 54 and so on down to 0, which is 20 values: the first save comes after the first
    // step, so 60 is not among them.
    for (int left = 57; left >= 0; left -= 3) expected.push_back(left);
    EXPECT_EQ(stored, expected);
    EXPECT_FALSE(speed->isActive);
    EXPECT_FALSE(Running(speed));
    EXPECT_FALSE(speed->CanBeEquiped()) << "cooling down with no time left";
    // One second short of the 600 of the cooldown, to test its edge from below.
    Seconds(599);
    EXPECT_FALSE(speed->CanBeEquiped());
    // The remaining cooldown is brought up to date by UpdateItem: 600 - 599 = 1.
    speed->UpdateItem();
    EXPECT_EQ(speed->RemainingCooldawn, 1);
    EXPECT_EQ(speed->RemainingDuration, 0) << "no refill while cooling";
    Seconds(1);
    speed->UpdateItem();
    EXPECT_EQ(speed->RemainingDuration, 60) << "refilled by its selection after the cooldown";
}

TEST_F(PowerUpsTest, TwoUnitsGiveTwiceTheTimeAndAnEarlyStopKeepsWhatIsLeft) {
    GameItemPowerUp* speed = PowerUp(701);
    shop->Give(speed, false);
    shop->Give(speed, false);
    EXPECT_EQ(speed->RemainingDuration, 120);

    GameItemPowerUp* jump = PowerUp(702, "Jump");
    shop->Give(jump, false);
    stuff->EquipItem(jump, false);
    // Half of the single unit's 60 seconds, so 30 are left to be kept.
    Play(30);
    stuff->EquipItem(jump, false);  // the shop's equip toggles it off
    EXPECT_FALSE(jump->isActive);
    EXPECT_EQ(jump->RemainingDuration, 30);
    EXPECT_TRUE(jump->OnCoolDown());
    // The cooldown by itself does not forbid a start. It forbids the refill, so an item is refused
    // when it is cooling and has no time left.
    EXPECT_TRUE(jump->CanBeEquiped()) << "time remains, so it may run again while cooling";

    // The next scene (and the next run): a fresh item reads the stored time at its selection.
    Engine::Destroy(jump->gameObject());
    // Destroy takes effect with the next step, so the old item is gone before another with the
    // same ID is made.
    Step();
    GameItemPowerUp* again = PowerUp(702, "Jump");
    // A new item starts at 0 and knows nothing of the stored time until UpdateItem reads it.
    EXPECT_EQ(again->RemainingDuration, 0);
    again->UpdateItem();
    EXPECT_EQ(again->RemainingDuration, 30);
    EXPECT_TRUE(again->OnCoolDown());
}

TEST_F(PowerUpsTest, AnOwnedPowerUpWithoutStoredTimesReadsNoneLeftAndLogsOnce) {
    GameItemPowerUp* speed = PowerUp(703);
    // Writing the map directly goes round Give, which would have stored the times, so the profile
    // has no entry for 703.
    Game::Shop::ShopManager::BoughtItems[703] = 1;  // owned without the shop's give
    LogCapture log;
    EXPECT_NO_THROW(speed->UpdateItem());
    EXPECT_NO_THROW(speed->UpdateItem());
    // Two updates, one message: the missing value is reported the first time and not at every
    // selection.
    EXPECT_EQ(log.Count("no stored time"), 1);
    EXPECT_FALSE(speed->OnCoolDown());
    EXPECT_EQ(speed->RemainingDuration, 60) << "not cooling down, so refilled";

    // A negative stored time while cooling: refused, and a start stops at the next step.
    BaseProfile::StoreValue(-5, "duration703");
    // A cooldown that starts now keeps UpdateItem from refilling. Without it, the -5 would be
    // replaced by a full 60.
    BaseProfile::StoreValue(Game::Shop::TimeManager::Now(), "cdStart703");
    speed->UpdateItem();
    EXPECT_EQ(speed->RemainingDuration, -5);
    EXPECT_FALSE(speed->CanBeEquiped());
    // Activate is called directly, past the CanBeEquiped check that has just refused, to show that
    // the item's own step ends the run.
    speed->Activate();
    Step();
    EXPECT_FALSE(speed->isActive);
}

TEST_F(PowerUpsTest, ASecondPlayerChangerBringsTheDefaultHeroBackThenSwitches) {
    // Builds a whole hero and switches it off, so it can serve as a prefab without acting in the
    // scene beside the real one.
    auto hero = [&](const std::string& name) {
        Engine::GameObject* go = BuildHero(name, {0, 0, 0})->gameObject();
        go->SetActive(false);
        return go;
    };
    auto* robot = PowerUp<GameItemPlayerChanger>(710, "Robot");
    robot->NewPlayerPrefab = hero("Hero_Robot");
    auto* alien = PowerUp<GameItemPlayerChanger>(711, "Alien");
    alien->NewPlayerPrefab = hero("Hero_Alien");
    shop->Give(robot, false);
    shop->Give(alien, false);
    // The parameter is compared with the item's own prefab, which tells two changers of the same
    // class apart.
    EXPECT_TRUE(robot->SameParametrWithOther({robot->NewPlayerPrefab.Get()}));
    EXPECT_FALSE(robot->SameParametrWithOther({alien->NewPlayerPrefab.Get()}));

    ASSERT_TRUE(robot->CanBeEquiped());
    stuff->EquipItem(robot, false);
    Step();
    EXPECT_EQ(players->Player->gameObject()->name().rfind("Hero_Robot", 0), 0u);
    // The robot is still running here. Starting the alien has to end it first, which is why
    // robot->isActive is false afterwards.
    stuff->EquipItem(alien, false);
    Step();
    EXPECT_FALSE(robot->isActive);
    EXPECT_TRUE(alien->isActive);
    EXPECT_EQ(players->Player->gameObject()->name().rfind("Hero_Alien", 0), 0u);

    // One unit lasts 60 seconds, so this uses up the alien's time exactly.
    Play(60);
    EXPECT_FALSE(alien->isActive);
    EXPECT_TRUE(players->PlayerIsDefault()) << "the default hero is back when its time runs out";
}

TEST_F(PowerUpsTest, APlayerChangerIsRefusedUnderALowCeiling) {
    auto* robot = PowerUp<GameItemPlayerChanger>(712, "Robot");
    shop->Give(robot, false);
    // The mask names the layer the ceiling will be on, since a collider outside it would not count
    // as an obstacle.
    Controller()->obstaclesLayerMask = 1 << kGroundLayer;
    ASSERT_TRUE(robot->CanBeEquiped()) << "open sky";
    Engine::GameObject* ceiling = CreateObject("Ceiling");
    ceiling->SetLayer(kGroundLayer);
    // The box is 0.2 high and centred at 1.6, so its underside is at 1.5, too low for the new hero
    // to stand.
    ceiling->transform()->SetPosition({0, 1.6f, 0});
    ceiling->AddComponent<Engine::BoxCollider>()->SetSize({6, 0.2f, 6});
    Step();
    EXPECT_FALSE(robot->CanBeEquiped());
}

TEST_F(PowerUpsTest, TheStatusTextCountsMinutesThenSecondsAndTheBarFillsAsTheLastUnitRunsOut) {
    GameItemPowerUp* speed = PowerUp(720);
    speed->RemainingDuration = 125;  // kept by hand: the item is not running
    auto* status = CreateWith<Game::Items::PowerUpTimeStatusItem>("Status");
    status->TimerText = CreateWith<Engine::UI::Text>("Timer");
    status->Filler = CreateWith<Engine::UI::Image>("Fill");
    status->Init(speed);
    status->remainingTime = 125.4f;
    struct Row {
        float at;
        const char* text;
    };
    std::vector<std::pair<float, std::string>> shown;
    // Whole minutes are cut, not rounded, so 119.9 reads "1m". Under a minute the seconds are cut
    // and padded to two digits, as 1.2 gives "01", and a value below zero still reads "00".
    for (const Row& row : {Row{125.4f, "2m"}, Row{119.9f, "1m"}, Row{60.1f, "1m"}, Row{59.9f, "59"}, Row{58.9f, "58"},
                           Row{1.2f, "01"}, Row{0.5f, "00"}, Row{-0.5f, "00"}}) {
        speed->RemainingDuration = static_cast<int>(row.at);
        // The coming frame takes its delta time off before it writes the text, so the same amount
        // is added here and the text is made from row.at.
        status->remainingTime = row.at + Engine::Time::deltaTime();
        Frame();
        EXPECT_EQ(status->TimerText->text(), row.text) << row.at;
    }
    speed->Duration = 60;
    speed->RemainingDuration = 90;
    status->remainingTime = 90;
    Frame();
    // The bar covers a single unit of 60 seconds, so at 90 it has not begun to fill.
    EXPECT_FLOAT_EQ(status->Filler->fillAmount(), 0.0f) << "more than one unit left: empty";
    speed->RemainingDuration = 15;
    status->remainingTime = 15;
    Frame();
    // 1 - 15 / 60 = 0.75. The tolerance covers the delta time that the frame takes off.
    EXPECT_NEAR(status->Filler->fillAmount(), 0.75f, 0.01f);
}

TEST_F(PowerUpsTest, ThePanelShowsRunningPowerUpsAndWithALimitOnlyTheirLastSeconds) {
    Engine::Templates::Register("StatusItem", [](Engine::GameObject& root) {
        root.AddComponent<Engine::RectTransform>();
        root.AddComponent<Game::Items::PowerUpTimeStatusItem>();
    });
    Engine::GameObject* panelObject = Engine::RectTransform::Create("Panel")->gameObject();
    // The panel stays inactive while its prefab, container and limit are set, so it is first
    // enabled with all of them in place.
    panelObject->SetActive(false);
    auto* panel = panelObject->AddComponent<Game::Items::PowerUpTimeStatusPanel>();
    panel->StatusItemPrefab = Engine::Templates::Get("StatusItem")->GetComponent<Game::Items::PowerUpTimeStatusItem>();
    panel->ContentContainer = Engine::RectTransform::Create("Content", panelObject->transform());
    panel->MinRemainingDurationToShow = 10;
    panelObject->SetActive(true);

    GameItemPowerUp* speed = PowerUp(730);
    shop->Give(speed, false);
    stuff->EquipItem(speed, false);
    // Slightly over two seconds, to give the panel time to refresh its list before it is read.
    RunFor(2.1);
    EXPECT_TRUE(panel->TrackedPowerUps().empty()) << "58 s left: not yet";
    Play(48);
    // The game has now run 2.1 + 48 + 2.1 = 52.2 seconds of the 60, which brings the rest under
    // the limit of 10.
    RunFor(2.1);
    ASSERT_EQ(panel->TrackedPowerUps().size(), 1u) << speed->RemainingDuration << " s left";
    // The pointer is kept, because StatusOf is asked while the power-up is tracked and the object
    // is checked after it has left the list.
    Game::Items::PowerUpTimeStatusItem* item = panel->StatusOf(speed);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->transform()->parent(), panel->ContentContainer->transform());
    // These 12 seconds run past the end of the unit, and the wait after them lets the panel notice
    // that the power-up has stopped.
    Play(12);
    RunFor(2.1);
    EXPECT_FALSE(speed->isActive);
    EXPECT_TRUE(panel->TrackedPowerUps().empty());
    EXPECT_FALSE(item->gameObject()->activeSelf()) << "its status item went back to the pool";
}

}  // namespace
