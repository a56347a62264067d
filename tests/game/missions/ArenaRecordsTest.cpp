// Arena records and result tables: ranking, trimming, the stored bests of the wave and survival modes, what a
// run's end records, and stored values that are not numbers a record can hold.
#include "game/missions/ArenaWave.h"
#include "game/missions/GameMode.h"
#include "game/missions/GameModeManager.h"
#include "game/missions/Manager.h"
#include "game/missions/PlayerInfo.h"
#include "game/missions/ResultTable.h"
#include "game/missions/ResultTableInterpreter.h"
#include "game/missions/ResultTableObject.h"
#include "game/missions/SurvivalTimer.h"
#include "game/missions/SurvivalTimerInterpreter.h"

#include "game/foundation/AppPreferences.h"
#include "tests/support/TestWorld.h"

#include <cmath>
#include <limits>
#include <memory>

using Game::GlobalComponent::AppPreferences;
using Game::Missions::ArenaWave;
using Game::Missions::Manager;
using Game::Missions::PlayerInfo;
using Game::Missions::ResultTable;
using Game::Missions::SurvivalTimer;
using Vorbek::GameModes::ResultLine;

namespace {

// Feeds results into ranking tables, the static record state and the preference store, then
// compares order, stored values and the number of notifications. Results reduces a table to its
// numbers in table order, so a whole ranking is checked in one comparison. The clock, the wave
// number and the current table are static, so the fixture resets them around each test, and
// handlers that capture a test's locals are unsubscribed before it ends.
std::vector<float> Results(const ResultTable& table) {
    std::vector<float> out;
    for (const ResultLine& l : table.ResultLines()) out.push_back(l.Result);
    return out;
}

class ArenaRecordsTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The flag is cleared directly because Stop on a running clock would record a result.
        SurvivalTimer::IsStarted = false;
        ArenaWave::Reset();
        ArenaWave::SetTable(nullptr);
        SurvivalTimer::SetTable(nullptr);
        PlayerInfo::SetCurrentTable(nullptr);
    }
    void TearDown() override {
        // The current table is static and would otherwise stay current after the test that made
        // it.
        PlayerInfo::SetCurrentTable(nullptr);
        TestWorld::TearDown();
    }
};

TEST_F(ArenaRecordsTest, TablesRankAndPushOutTheWorstLine) {
    // Out of order on purpose: the table has to sort its lines when it is built. Their number,
    // three, is also the most it keeps in the cases below.
    const std::vector<ResultLine> refs{{"B", 20}, {"A", 10}, {"C", 30}};
    const struct {
        // Chooses which end is the worst. Lines stay in ascending order either way: adding 25 with
        // false drops the lowest, 10, while adding 15 with true drops the highest, 30.
        bool invers;
        float added;
        std::vector<float> expected;
        bool playerKept;
    } cases[] = {
        {false, 25, {20, 25, 30}, true},
        {false, 5, {10, 20, 30}, false},  // the player's own line is the one removed
        {true, 15, {10, 15, 20}, true},
        {true, 35, {10, 20, 30}, false},
    };
    for (const auto& c : cases) {
        ResultTable table(refs, c.invers);
        int updates = 0;
        table.OnLinesUpdate += [&] { ++updates; };
        table.Add("Player", c.added);
        EXPECT_EQ(Results(table), c.expected) << c.invers << " " << c.added;
        bool kept = false;
        for (const ResultLine& l : table.ResultLines()) kept = kept || l.Name == "Player";
        EXPECT_EQ(kept, c.playerKept);
        // Adding a line and removing another is announced as one update, even when the added line
        // is the one removed.
        EXPECT_EQ(updates, 1);
    }

    // Construction with a smaller maximum trims as adding does; AddRange trims once.
    EXPECT_EQ(Results(ResultTable(2, refs, false)), (std::vector<float>{20, 30}));
    EXPECT_EQ(Results(ResultTable(2, refs, true)), (std::vector<float>{10, 20}));
    ResultTable range(3, {}, false);
    range.AddRange(refs);
    // The first three lines filled the table. These two make 1, 10, 20, 30, 40, and the two lowest
    // go together.
    range.AddRange({{"D", 40}, {"E", 1}});
    EXPECT_EQ(Results(range), (std::vector<float>{20, 30, 40}));

    // NaN sorts first; it does not break the order of the rest.
    ResultTable withNaN({{"N", std::numeric_limits<float>::quiet_NaN()}, {"X", 3}, {"Y", 1}}, false);
    // Every ordered comparison with NaN is false, which would break the ordering that std::sort
    // requires, so the table must place it explicitly. The lines are checked one by one because
    // NaN is not even equal to itself.
    const auto lines = withNaN.ResultLines();
    EXPECT_TRUE(std::isnan(lines[0].Result));
    EXPECT_EQ(lines[1].Result, 1);
    EXPECT_EQ(lines[2].Result, 3);
}

TEST_F(ArenaRecordsTest, CheckResultStoresOnlyStrictlyBetterResults) {
    PlayerInfo info("TestRecord", 0.0f);
    int lastChanges = 0;
    auto sub = PlayerInfo::OnChangeLastResult += [&] { ++lastChanges; };
    info.CheckResult(5, false);
    EXPECT_TRUE(PlayerInfo::LastIsRecord);
    EXPECT_EQ(info.Value(), 5);
    info.CheckResult(5, false);  // equal is no record, but the result and its notification change all the same
    EXPECT_FALSE(PlayerInfo::LastIsRecord);
    EXPECT_EQ(PlayerInfo::LastResult(), 5);
    EXPECT_EQ(lastChanges, 2);
    // With true a lower result is the better one, so 3 beats the stored 5 and replaces it.
    info.CheckResult(3, true);
    EXPECT_TRUE(PlayerInfo::LastIsRecord);
    EXPECT_EQ(info.Value(), 3);
    // The handler writes to a local of this test and the event is static, so it must go before the
    // local does.
    PlayerInfo::OnChangeLastResult -= sub;

    PlayerInfo keyless("", 7.0f);
    keyless.SetValue(100);
    EXPECT_EQ(keyless.Value(), 7);
}

TEST_F(ArenaRecordsTest, StoredRecordsThatAreNotCountsReadAsTheDefault) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const char* key : {ArenaWave::WaveResultKey, SurvivalTimer::SurvivalResultKey}) {
        // The key is turned into a std::string because comparing two char pointers would compare
        // addresses, not text.
        PlayerInfo& info = std::string(key) == "WaveKey" ? ArenaWave::WavePlayerInfo() : SurvivalTimer::SurvivalPlayerInfo();
        AppPreferences::SetString(key, "twelve");
        EXPECT_EQ(info.Value(), 0) << key;
        AppPreferences::SetFloat(key, -4.0f);
        EXPECT_EQ(info.Value(), 0) << key;
        // Compared as it stands, NaN would never lose to a new result and could not be replaced;
        // reading it as 0 lets the run of 2 below become the record.
        AppPreferences::SetFloat(key, nan);
        EXPECT_EQ(info.Value(), 0) << key;
        // A run then beats the default and overwrites the bad value.
        info.CheckResult(2, false);
        EXPECT_TRUE(PlayerInfo::LastIsRecord);
        EXPECT_EQ(AppPreferences::GetFloat(key, -1), 2);
    }
}

TEST_F(ArenaRecordsTest, TheSurvivalClockRecordsWholeSecondsAndRestartsCountAsRuns) {
    SurvivalTimer::Start();
    RunFor(59.9);
    EXPECT_NEAR(SurvivalTimer::CurrentTime(), 59.9, 0.03);
    // The fraction is cut off, not rounded: 59.9 s counts as 59.
    EXPECT_EQ(SurvivalTimer::CurrentTimeToInt(), 59);
    SurvivalTimer::Stop();
    EXPECT_EQ(SurvivalTimer::SurvivalPlayerInfo().Value(), 59);
    EXPECT_EQ(PlayerInfo::LastResult(), 59);
    // A second Stop returns 0 and leaves the record and the last result as they are, so stopping
    // twice is harmless.
    EXPECT_EQ(SurvivalTimer::Stop(), 0);  // stopped: nothing more
    EXPECT_EQ(SurvivalTimer::CurrentTime(), 0);

    // Through the mode: a restart records the run so far, the end of a run stops the clock.
    Vorbek::GameModes::Inheritors::SurvivalTimerInterpreter clock;
    Vorbek::GameModes::Rule rule;
    // Rule and mode are given addresses of locals, so the mode has to be deactivated before this
    // test returns.
    rule.m_RuleInterpreters = {&clock};
    Vorbek::GameModes::GameMode mode;
    mode.m_rules = {&rule};
    auto* manager = CreateWith<Game::Missions::GameModeManager>("Manager");
    manager->SetCurrentMod(&mode);
    Manager::Activate();
    // Longer than the 59 s already stored, so the restart below writes a new record.
    RunFor(70.0);
    Manager::Restart();
    EXPECT_NEAR(SurvivalTimer::SurvivalPlayerInfo().Value(), 70, 1);
    EXPECT_TRUE(SurvivalTimer::IsStarted);
    RunFor(10.0);
    Manager::Final();
    EXPECT_FALSE(SurvivalTimer::IsStarted);
    // The last result follows the second run of 10 s while the record stays near 70, which is why
    // this run is no record.
    EXPECT_NEAR(PlayerInfo::LastResult(), 10, 1);
    EXPECT_FALSE(PlayerInfo::LastIsRecord);
    Manager::Deactivate();
}

TEST_F(ArenaRecordsTest, TheWaveTableCarriesThePlayersBestAndAWave0RunIsNoRecord) {
    Vorbek::GameModes::ResultTableObject authored;
    authored.m_ResultLines = {{"Rookie", 1}, {"Veteran", 5}, {"Legend", 9}};
    Vorbek::GameModes::Inheritors::WaveResultTableInterpreter tables;
    tables.DefaultResultTable = &authored;
    // Stored before OnEnable, which builds the table. The player's 3 joins 1, 5 and 9, and the
    // lowest line, 1, drops out to keep three.
    AppPreferences::SetFloat("WaveKey", 3);
    tables.OnEnable();
    ASSERT_TRUE(ArenaWave::Table());
    EXPECT_EQ(PlayerInfo::CurrentTable(), ArenaWave::Table());
    EXPECT_EQ(Results(*ArenaWave::Table()), (std::vector<float>{3, 5, 9}));

    // A line added to the current table raises OnTableUpdate; making it current again raises nothing.
    int tableUpdates = 0;
    auto sub = PlayerInfo::OnTableUpdate += [&] { ++tableUpdates; };
    PlayerInfo::SetCurrentTable(ArenaWave::Table());
    EXPECT_EQ(tableUpdates, 0);
    // The new 2 ranks below 3, 5 and 9 and is dropped at once, yet the event is raised.
    ArenaWave::Table()->Add("X", 2);
    EXPECT_EQ(tableUpdates, 1);

    // Without the key the best reads as 0 again, so wave 0 is not strictly better and nothing is
    // written.
    AppPreferences::DeleteKey("WaveKey");
    ArenaWave::SetNumber(0);
    ArenaWave::SaveCurrentValue();
    EXPECT_FALSE(PlayerInfo::LastIsRecord);
    EXPECT_FALSE(AppPreferences::HasKey("WaveKey"));
    ArenaWave::SetNumber(6);
    ArenaWave::SaveCurrentValue();
    EXPECT_TRUE(PlayerInfo::LastIsRecord);
    // Saving wave 6 also put it into the current table: 3, 5, 9 and 6 lose their lowest line, 3.
    EXPECT_EQ(Results(*PlayerInfo::CurrentTable()), (std::vector<float>{5, 6, 9}));
    PlayerInfo::OnTableUpdate -= sub;

    // Writing the same number again is announced again.
    int numbers = 0;
    // Subscribed when the number is already 6, so the one call counted comes from writing the same
    // value again.
    auto nsub = ArenaWave::OnNumberUpdate += [&](int) { ++numbers; };
    ArenaWave::SetNumber(6);
    EXPECT_EQ(numbers, 1);
    ArenaWave::OnNumberUpdate -= nsub;
}

}  // namespace
