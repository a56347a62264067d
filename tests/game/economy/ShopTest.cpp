// The shop's owned tables, prices and purchases, the exchange, the day's sales and the daily bonus ladder, on
// the small game play world of the equipment tests, with the wall clock injected.
#include "tests/game/economy/EquipmentWorld.h"

#include "game/economy/GameItemBonus.h"
#include "game/economy/TimeManager.h"
#include "game/foundation/BaseProfile.h"

#include "engine/core/Calendar.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

using namespace EquipmentTesting;
using Engine::Testing::LogCapture;
using Game::Character::PlayerInfoManager;
using Game::GlobalComponent::BaseProfile;
using Game::Shop::DailyBonusesManager;
using Game::Shop::SalesManager;
using Game::Shop::ShopManager;
using Game::Shop::TimeManager;

namespace {

// Counts its gifts.
class CountingItem : public GameItem {
    ENGINE_COMPONENT(CountingItem)
public:
    // Kept apart from the shop's owned count, so a test can tell whether the purchase hook ran or
    // the tables merely changed.
    int bought = 0;
    void OnBuy() override { ++bought; }
};

// The date-driven tests rest on this fixture's fixed start of noon, 28 December 2026. With the
// zone set to UTC, the local day and the UTC day change at the same moment on every machine.
class ShopTest : public EquipmentWorld {
protected:
    void SetUp() override {
        EquipmentWorld::SetUp();
        // Installed before a test calls Start(), so the sales and the bonus ladder see this time
        // when they start up.
        clock = std::make_shared<Engine::ManualWallClock>(Engine::Calendar::MakeUtc(2026, 12, 28, 12));
        Engine::WallClock::SetSource(clock);
        Engine::WallClock::SetLocalZone("UTC");
    }
    void TearDown() override {
        // The clock source and the zone are global to the process; without the reset the next test
        // would inherit them.
        Engine::WallClock::Reset();
        EquipmentWorld::TearDown();
    }
    // MaxAmount keeps its default here, which permits one purchase; tests that need more set it to
    // 0 themselves. Identifiers must differ within a test because they are the keys of the owned
    // tables.
    CountingItem* Priced(int id, int price, bool gems = false) {
        auto* item = Item<CountingItem>(id, "Priced" + std::to_string(id), Game::Items::ItemsTypes::HealthKit);
        item->ShopVariables.price = price;
        item->ShopVariables.gemPrice = gems;
        return item;
    }
    static void Wallet(int money, int gems) {
        PlayerInfoManager::SetMoney(money);
        PlayerInfoManager::SetGems(gems);
    }
    // Reads the raw text past BaseProfile, so the check does not depend on the code that wrote it.
    // The fallback text tells an absent key from an empty one.
    static std::string Stored(const std::string& key) { return Engine::Prefs::GetString("v1_3_" + key, "<missing>"); }

    std::shared_ptr<Engine::ManualWallClock> clock;
};

// At 10 percent off, exact halves go to the even neighbour: 15 becomes 13.5 and is charged as 14,
// 25 becomes 22.5 and is charged as 22. 1234 becomes 1110.6 and is charged as 1111.
TEST_F(ShopTest, TheSalePriceIsShownTestedAndChargedAlike) {
    Start();
    const struct {
        int price, charged;
    } rows[] = {{15, 14}, {25, 22}, {1234, 1111}};
    int id = 500;
    for (const auto& row : rows) {
        for (const bool gems : {false, true}) {
            auto* item = Priced(id, row.price, gems);
            item->ShopVariables.MaxAmount = 0;
            // Written straight into the shared map after Start(), because the start makes a sales
            // pick of its own.
            SalesManager::currentSales[id] = 10;
            // A fresh identifier for the next round, since an item bought in this one would
            // already count as owned in the check after a refusal.
            ++id;
            SCOPED_TRACE(std::to_string(row.price) + (gems ? " gems" : " money"));
            EXPECT_EQ(ShopManager::SalePrice(item), row.charged);
            // One below the price: refused, nothing charged, nothing owned.
            Wallet(gems ? 1000 : row.charged - 1, gems ? row.charged - 1 : 1000);
            EXPECT_FALSE(ShopManager::EnoughMoneyToBuyItem(item));
            EXPECT_FALSE(shop->Buy(item));
            EXPECT_EQ(gems ? PlayerInfoManager::Gems() : PlayerInfoManager::Money(), row.charged - 1);
            EXPECT_FALSE(shop->BoughtAlredy(item));
            // At the price: bought, the balance ends at 0.
            Wallet(gems ? 1000 : row.charged, gems ? row.charged : 1000);
            EXPECT_TRUE(ShopManager::EnoughMoneyToBuyItem(item));
            EXPECT_TRUE(shop->Buy(item));
            EXPECT_EQ(gems ? PlayerInfoManager::Gems() : PlayerInfoManager::Money(), 0);
            // The 1000 in the other wallet shows a charge to the wrong currency, which a zero
            // balance there could hide.
            EXPECT_EQ(gems ? PlayerInfoManager::Money() : PlayerInfoManager::Gems(), 1000) << "the other currency untouched";
            EXPECT_EQ(shop->GetBIValue(item->ID, gems), 1);
            EXPECT_EQ(shop->priceAmountTemp, row.charged);
        }
    }
}

// The refusal has to come before both the charge and the hook: 500 - 100 leaves 400 after two
// attempts, and the hook has run once.
TEST_F(ShopTest, AnOwnedSingleItemIsNeitherChargedNorGivenAgain) {
    Start();
    auto* item = Priced(600, 100);
    Wallet(500, 0);
    EXPECT_TRUE(shop->Buy(item));
    EXPECT_FALSE(shop->Buy(item));
    EXPECT_EQ(PlayerInfoManager::Money(), 400);
    EXPECT_EQ(item->bought, 1);
}

TEST_F(ShopTest, GiftsRaiseTheOwnedCountsByTheirStacks) {
    Start();
    auto* single = Priced(601, 0);
    shop->Give(single, false);
    // A copy of the stored text, compared after the second gift to show that the repeated gift
    // left this entry as it was.
    const std::string saved = Stored("BoughtItemsKeys0");
    shop->Give(single, false);
    EXPECT_EQ(single->bought, 1) << "no hook the second time";
    EXPECT_EQ(shop->GetBIValue(601, false), 1);
    EXPECT_EQ(Stored("BoughtItemsKeys0"), saved);

    auto* stack = Priced(602, 10);
    stack->ShopVariables.MaxAmount = 0;
    stack->ShopVariables.PerStackAmount = 5;
    shop->Give(stack, false);
    shop->Give(stack, false);
    // Two gifts of a stack of 5 give 10: the owned count is in units, not in purchases.
    EXPECT_EQ(shop->GetBIValue(602, false), 10);

    // A new scene loads the same tables; clearing then loading leaves them empty.
    ShopManager::BoughtItems.clear();
    // The table in memory was emptied just before, so what appears now can come only from the
    // stored lists.
    ShopManager::LoadBI();
    EXPECT_EQ(ShopManager::BoughtItems, (std::map<int, int>{{601, 1}, {602, 10}}));
    ShopManager::ClearBI(false);
    // Loading again after the clear proves that the stored copy was emptied as well; otherwise the
    // old counts would return here.
    ShopManager::LoadBI();
    EXPECT_TRUE(ShopManager::BoughtItems.empty());
    EXPECT_TRUE(ShopManager::BoughtItemsGems.empty());
}

TEST_F(ShopTest, LimitsAndLevelGates) {
    Start();
    auto* gem = Priced(603, 1, true);
    gem->ShopVariables.MaxAmount = 5;
    // The limit is exclusive. With MaxAmount 5, owning 4 refuses because 4 + 1 reaches 5, while
    // owning 3 passes because 3 + 1 stays below it.
    shop->SetBIValue(603, 4, true);
    EXPECT_FALSE(shop->ItemAvailableForBuy(gem)) << "4 + 1 would reach the limit";
    shop->SetBIValue(603, 3, true);
    EXPECT_TRUE(shop->ItemAvailableForBuy(gem));

    auto* gated = Priced(604, 1);
    gated->ShopVariables.MaxAmount = 0;
    gated->ShopVariables.playerLvl = 5;
    EXPECT_FALSE(shop->ItemAvailableForBuy(gated)) << "below the level before the first purchase";
    // Ownership is the presence of an entry, not a positive amount, so storing 0 is enough to lift
    // the level gate.
    shop->SetBIValue(604, 0, false);
    EXPECT_TRUE(shop->BoughtAlredy(gated)) << "owned at amount 0";
    EXPECT_TRUE(shop->ItemAvailableForBuy(gated)) << "the gate is only for the first purchase";
}

// The shortfall of 1250 - 1000 = 250 is rounded up to 300, which costs 3 gems. The balances become
// 10 - 3 = 7 gems and 1000 + 300 = 1300 money, enough for the item.
TEST_F(ShopTest, TheExchangeOffersWholeHundredsForTheShortfall) {
    auto* exchange = Item<Game::Items::GameItemBonus>(700, "Exchange", Game::Items::ItemsTypes::Bonus);
    exchange->BonusType = Game::Items::BonusTypes::Money;
    exchange->ShopVariables.gemPrice = true;
    exchange->ShopVariables.MaxAmount = 0;
    exchange->ShopVariables.InstantEquip = true;
    shop->ExchangeItem = exchange;
    Start();
    auto* item = Priced(605, 1250);
    Wallet(1000, 10);
    // Opening the panel works out the gems and money that Exchange() then applies, so the order
    // matters and a failure here ends the test.
    ASSERT_TRUE(shop->OpenExchangePanel(item));
    EXPECT_EQ(shop->gems, 3);
    EXPECT_EQ(shop->money, 300);
    ASSERT_TRUE(shop->Exchange());
    EXPECT_EQ(PlayerInfoManager::Gems(), 7);
    EXPECT_EQ(PlayerInfoManager::Money(), 1300);
    EXPECT_TRUE(shop->Buy(item));
    EXPECT_FALSE(shop->OpenExchangePanel(Priced(606, 5, true))) << "gem-priced: the gems dialog instead";
}

TEST_F(ShopTest, SalesAreReloadedTheSameDayRedrawnTheNextAndNeverAfterTheClockGoesBack) {
    for (int i = 0; i < 6; ++i) Priced(800 + i, 100);
    sales->SalesCount = 2;
    Start();
    const auto first = SalesManager::currentSales;
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NE(Stored("SalesUpdateTime"), "<missing>");
    const auto reload = [&] {
        sales->inited = false;
        sales->Init();
        return SalesManager::currentSales;
    };
    clock->Advance(std::chrono::hours(11));  // 23:00, same day
    EXPECT_EQ(reload(), first);
    clock->Set(Engine::Calendar::MakeUtc(2026, 12, 27, 12));  // set back a day
    EXPECT_EQ(reload(), first) << "a clock set back never starts a new pick";
    // One second past midnight is about twelve hours after the first pick, so it is the change of
    // calendar day that counts, not 24 elapsed hours.
    clock->Set(Engine::Calendar::MakeUtc(2026, 12, 29, 0, 0, 1));
    const auto next = reload();
    // The new pick is not compared with the first, because a fresh draw may happen to choose the
    // same items.
    EXPECT_EQ(next.size(), 2u);
    for (const auto& [id, percent] : next) {
        EXPECT_NE(id, 0);
        EXPECT_TRUE(percent == 10 || percent == 20 || percent == 30);
    }
}

TEST_F(ShopTest, SalesPickOnlyEligibleItemsAndSurviveBadStoredValues) {
    auto* owned = Priced(801, 100);
    Priced(802, 0);  // free
    auto* onSale = Priced(803, 100);
    sales->SalesCount = 5;
    // Owned before Start(), so the first pick already has to leave this item out. With the free
    // one excluded too, one candidate remains for five sales.
    shop->SetBIValue(owned->ID, 1, false);
    Start();
    EXPECT_EQ(SalesManager::currentSales.size(), 1u) << "fewer sales when fewer items are eligible";
    EXPECT_EQ(SalesManager::currentSales.count(onSale->ID), 1u);

    // Unknown identifiers in the stored sales are dropped; a garbled day makes a new pick.
    BaseProfile::StoreValue(std::map<int, int>{{onSale->ID, 20}, {999999, 30}}, SalesManager::currentSalesKey);
    sales->inited = false;
    sales->Init();
    // The 20 percent comes from the stored map, so the sale was reloaded and not drawn again;
    // 999999 belongs to no item and is dropped.
    EXPECT_EQ(SalesManager::currentSales, (std::map<int, int>{{onSale->ID, 20}}));
    Engine::Prefs::SetString("v1_3_SalesUpdateTime", "{garbled");
    sales->inited = false;
    sales->Init();
    EXPECT_EQ(SalesManager::currentSales.size(), 1u);
    EXPECT_EQ(shop->GetBIValue(owned->ID, false), 1) << "nothing owned lost";
}

TEST_F(ShopTest, ADailyBonusIsPaidOnceADayInLadderOrder) {
    bonuses->Bonuses.resize(2);
    bonuses->Bonuses[0].Money = 100;
    bonuses->Bonuses[1].Gems = 5;
    auto* panel = CreateObject("BonusPanel");
    bonuses->m_Panel = panel;
    // One minute before midnight, so that the second claim below falls on a new day after a single
    // minute.
    clock->Set(Engine::Calendar::MakeUtc(2026, 12, 28, 23, 59));
    Wallet(0, 0);
    Start();
    EXPECT_TRUE(panel->activeSelf()) << "a fresh profile is offered a bonus";
    ASSERT_TRUE(bonuses->ProceedCurrentBonus());
    EXPECT_EQ(PlayerInfoManager::Money(), 100);
    EXPECT_FALSE(panel->activeSelf());
    bonuses->ShowBonusesPanel();
    // Reopening the panel does not renew the claim; the payment itself checks the day.
    EXPECT_FALSE(bonuses->ProceedCurrentBonus()) << "a reopened panel pays nothing more today";
    EXPECT_EQ(PlayerInfoManager::Money(), 100);
    EXPECT_EQ(PlayerInfoManager::Gems(), 0);

    clock->Set(Engine::Calendar::MakeUtc(2026, 12, 29, 0, 0));
    EXPECT_TRUE(bonuses->SomeBonusAvailable()) << "the next local day at midnight";
    ASSERT_TRUE(bonuses->ProceedCurrentBonus());
    EXPECT_EQ(PlayerInfoManager::Gems(), 5) << "the next bonus of the ladder";
    EXPECT_EQ(bonuses->currentBonusIndex, 0) << "wrapped after the last";
}

TEST_F(ShopTest, AStoredBonusIndexOutsideTheLadderStartsItAgain) {
    bonuses->Bonuses.resize(2);
    // Stored before Start(), which reads the index. 7 lies outside a ladder of two, so the ladder
    // begins at 0.
    BaseProfile::StoreValue(7, DailyBonusesManager::currentBonusIndexKey);
    Start();
    EXPECT_EQ(bonuses->todayBonusIndex, 0);
}

TEST_F(ShopTest, CooldownsCountWholeSecondsTowardZero) {
    const std::int64_t now = TimeManager::Now();
    // 90.5 seconds into a cooldown of 60 leaves -30.5, cut to -30; 10.2 seconds in leaves 49.8,
    // cut to 49. Rounding down would give -31 for the first.
    EXPECT_EQ(TimeManager::RemainingCooldawn(now - 905 * TimeManager::TicksPerSecond / 10, 60), -30);
    EXPECT_EQ(TimeManager::RemainingCooldawn(now - 102 * TimeManager::TicksPerSecond / 10, 60), 49);
    EXPECT_TRUE(TimeManager::OnCoolDown(now - 10 * TimeManager::TicksPerSecond, 60));
    // At exactly 60 seconds nothing remains and the cooldown is over. The injected clock stands
    // still between the calls, so this boundary can be tested exactly.
    EXPECT_FALSE(TimeManager::OnCoolDown(now - 60 * TimeManager::TicksPerSecond, 60));
}

}  // namespace

namespace {

// Keys and values pair up by position: 5 with 3, 6 with 1, then 5 again with 9. The later pair is
// dropped, so the amount 9 neither replaces the 3 nor adds to it.
TEST_F(ShopTest, ARepeatedIdentifierInTheStoredListsKeepsItsFirstAmountWithOneWarning) {
    BaseProfile::StoreArray(std::vector<int>{5, 6, 5}, "BoughtItemsKeys");
    BaseProfile::StoreArray(std::vector<int>{3, 1, 9}, "BoughtItemsValues");
    LogCapture log;
    ShopManager::LoadBI();
    EXPECT_EQ(ShopManager::BoughtItems, (std::map<int, int>{{5, 3}, {6, 1}}));
    EXPECT_EQ(log.Count("repeated identifiers", Engine::LogLevel::Warning), 1);
}

}  // namespace
