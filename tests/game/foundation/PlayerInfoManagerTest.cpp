// The player's counters: bounds, VIP bonus, save steps, lifetime totals, the full writes and what a reopened
// store holds.
#include "game/foundation/PlayerInfoManager.h"

#include "game/combat/weapons/WeaponController.h"
#include "game/foundation/BaseProfile.h"
#include "game/hero/PlayerManager.h"
#include "game/interface/UIGameController.h"
#include "tests/support/TestWorld.h"

#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::Prefs;
using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;
using Game::Character::CharacterController::HitEntity;
using Game::GlobalComponent::BaseProfile;

namespace {

// The value written to the profile for a counter, or -1 when none is.
int Written(PlayerInfoType type) {
    // Reading the stored text directly goes around the manager, whose value in memory may be ahead
    // of the stored one. The tests compare the two to see when a write takes place.
    std::string text = Prefs::GetString("v1_3_" + PlayerInfoManager::SaveKey(type), "");
    if (text.empty()) return -1;
    return Game::GlobalComponent::KessaSerializier::JSONDeserialize(text).AsInteger();
}

// Stands in for a real weapon so that the quit test can count how often it is put away. The
// attacks are empty because no test here calls them.
class CountingWeapon : public Game::Weapons::Weapon {
    ENGINE_COMPONENT(CountingWeapon)
public:
    int deInits = 0;
    void DeInit() override { ++deInits; }
    void Attack(HitEntity*) override {}
    void Attack(HitEntity*, const Engine::Vector3&) override {}
    void Attack(HitEntity*, HitEntity*) override {}
};

}  // namespace

// Counters live in memory inside one manager and reach the store at certain moments: a large
// enough gain, a spend or a full write. The tests drive the manager through scene changes and read
// both sides.
class PlayerInfoManagerTest : public Engine::Testing::TestWorld {
protected:
    // The manager in a start scene, then the scene where counters are played with.
    PlayerInfoManager* Boot(const std::string& playScene = "GamePlay") {
        // The pointer stays valid after the second load because the manager outlives its start
        // scene. Passing a scene other than a play scene leaves the lifetime totals without their
        // listeners.
        PlayerInfoManager* created = nullptr;
        LoadScene("Starter", [&] { created = CreateWith<PlayerInfoManager>("PlayerInfo"); });
        LoadScene(playScene, [] {});
        return created;
    }
    // Dereferences the instance unchecked, so Boot must have run first. The test without a manager
    // uses the static methods instead.
    static PlayerInfoManager& M() { return *PlayerInfoManager::Instance(); }
};

TEST_F(PlayerInfoManagerTest, AFreshProfileLoadsTheStartValuesAndStoresThem) {
    Boot();
    EXPECT_EQ(PlayerInfoManager::Level(), 1);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    EXPECT_EQ(PlayerInfoManager::Gems(), 0);
    EXPECT_EQ(PlayerInfoManager::VipLevel(), 0);
    // Written would give -1 if nothing were stored, so a 1 or 0 here shows that loading also wrote
    // the start values.
    EXPECT_EQ(Written(PlayerInfoType::LvL), 1);
    EXPECT_EQ(Written(PlayerInfoType::Money), 0);
    EXPECT_EQ(Written(PlayerInfoType::TotalTimeInGame), 0);
    // The bound lies 483647 below the largest 32-bit integer. A gain near the bound can still
    // overflow an int, which the clamping test below relies on.
    EXPECT_EQ(M().GetMaxValue(PlayerInfoType::Money), 2147000000);
    EXPECT_EQ(M().GetMaxValue(PlayerInfoType::LvL), 50);
}

TEST_F(PlayerInfoManagerTest, StoredValuesLoadClampedToTheirBounds) {
    // These values go into the store before Boot, because the manager reads its counters when it
    // is created. Level 99 comes down to 50 and gems of -4 come up to 0.
    BaseProfile::StoreValue(99, "LvLPlayerInfo");
    BaseProfile::StoreValue(-4, "GemsPlayerInfo");
    BaseProfile::StoreValue(12345, "MoneyPlayerInfo");
    // Written as raw text past BaseProfile, which would have produced well-formed content.
    Prefs::SetString("v1_3_ExperiencePlayerInfo", "{damaged");
    Boot();
    EXPECT_EQ(PlayerInfoManager::Level(), 50);
    EXPECT_EQ(PlayerInfoManager::Gems(), 0);
    EXPECT_EQ(PlayerInfoManager::Money(), 12345);
    EXPECT_EQ(PlayerInfoManager::Experience(), 0);
    EXPECT_EQ(Written(PlayerInfoType::Experience), 0) << "an unreadable value is replaced by the start value";
}

// A counter stored as another kind (what a damaged or foreign profile holds): it starts from its start value,
// logged, and every other counter still loads; the manager lives on past its start scene.
class PlayerInfoManagerWrongKindTest : public PlayerInfoManagerTest, public ::testing::WithParamInterface<int> {};

TEST_P(PlayerInfoManagerWrongKindTest, OnlyThatCounterStartsFromItsStartValue) {
    // The test parameter, 0 to 2, picks one entry. The entries are functions, so just the chosen
    // kind is stored and each kind gets a run of its own.
    const std::function<void()> wrongKinds[] = {
        [] { BaseProfile::StoreValue(std::map<std::string, bool>{{"a", true}}, "GemsPlayerInfo"); },
        [] { BaseProfile::StoreValue(std::vector<int>{1, 2}, "GemsPlayerInfo"); },
        [] { BaseProfile::StoreValue(std::map<int, int>{{1, 2}}, "GemsPlayerInfo"); },
    };
    BaseProfile::StoreValue(12345, "MoneyPlayerInfo");
    wrongKinds[GetParam()]();
    // Counters are stored both before and after the damaged one, so a load that gave up at the
    // first error would show in at least one of them.
    BaseProfile::StoreValue(7, "LvLPlayerInfo");
    BaseProfile::StoreValue(55, "TotalTimeInGamePlayerInfo");
    Engine::Testing::LogCapture log;
    Boot();
    // Stops the test here if the manager is gone, since the static calls below would throw without
    // it.
    ASSERT_NE(PlayerInfoManager::Instance(), nullptr);
    EXPECT_EQ(PlayerInfoManager::Gems(), 0);
    EXPECT_EQ(PlayerInfoManager::Money(), 12345);
    EXPECT_EQ(PlayerInfoManager::Level(), 7);
    EXPECT_EQ(PlayerInfoManager::TotalTimeInGame(), 55);
    EXPECT_TRUE(log.Contains("v1_3_GemsPlayerInfo", Engine::LogLevel::Error));
    // The next full write replaces the damaged text.
    M().SaveAllInfoValues();
    EXPECT_EQ(Written(PlayerInfoType::Gems), 0);
}
INSTANTIATE_TEST_SUITE_P(StoredKinds, PlayerInfoManagerWrongKindTest, ::testing::Values(0, 1, 2));

TEST_F(PlayerInfoManagerTest, GainsAreWrittenOnceTheyReachTheSaveStep) {
    Boot();
    // Each row names a gain and the stored value expected after it. The rows build on one another:
    // at 2199 money is 999 above the written 1200 and stays unwritten, and one more makes the
    // difference 1000. Inside this test the type name hides the fixture's Step().
    struct Step {
        PlayerInfoType type;
        int amount;
        int written;
    } steps[] = {
        {PlayerInfoType::Money, 400, 0},     {PlayerInfoType::Money, 400, 0},
        {PlayerInfoType::Money, 400, 1200},  // 1200 above the written 0: step 1000 reached
        {PlayerInfoType::Money, 999, 1200},  {PlayerInfoType::Money, 1, 2200},
        {PlayerInfoType::Gems, 1, 1},        // step 1: every gem is written
        {PlayerInfoType::Gems, 3, 4},        {PlayerInfoType::Experience, 999, 0},
        {PlayerInfoType::Experience, 1, 1000},
    };
    for (const auto& s : steps) {
        // The last argument leaves out the VIP bonus, so the amounts count as given.
        M().ChangeInfoValue(s.type, s.amount, false);
        EXPECT_EQ(Written(s.type), s.written) << PlayerInfoManager::SaveKey(s.type) << " +" << s.amount;
    }
    EXPECT_EQ(PlayerInfoManager::AllRecievedGems(), 4);
    EXPECT_EQ(Written(PlayerInfoType::AllReceivedGems), 4);
    // The total follows every gain, 1200 + 999 + 1, whether or not the money itself was written at
    // that moment.
    EXPECT_EQ(PlayerInfoManager::TotalReceivedMoney(), 2200);
}

TEST_F(PlayerInfoManagerTest, VipBonus) {
    Boot();
    // Per VIP level the bonus is 10 % for money, 20 % for experience and 1 % for gems. Level 7
    // turns 7 experience into 7 × 2.4 = 16.8, and the fraction is dropped. A negative amount grows
    // in the same way.
    struct Case {
        int vip;
        PlayerInfoType type;
        int amount;
        int gained;
    } cases[] = {
        {3, PlayerInfoType::Money, 1000, 1300},      {3, PlayerInfoType::Experience, 1000, 1600},
        {3, PlayerInfoType::Gems, 10, 10},           // 10.3 truncated
        {10, PlayerInfoType::Money, 1000, 2000},     {0, PlayerInfoType::Money, 1000, 1000},
        {10, PlayerInfoType::Money, -1000, -2000},   {7, PlayerInfoType::Experience, 7, 16},  // 16.8
    };
    for (const auto& c : cases) {
        PlayerInfoManager::SetVipLevel(c.vip);
        // The counters are not reset between rows, so the gain is measured as a difference. Money
        // stands at 4300 when the row of -2000 comes, which keeps the lower bound of 0 out of
        // play.
        int before = M().GetInfoValue(c.type);
        M().ChangeInfoValue(c.type, c.amount, true);
        EXPECT_EQ(M().GetInfoValue(c.type) - before, c.gained) << c.vip << " " << c.amount;
        // The recorded change includes the bonus; it is not the amount that was asked for.
        EXPECT_EQ(M().InfoItems[c.type].lastValueChange, c.gained);
    }
    PlayerInfoManager::SetVipLevel(4);
    // The result is a percentage to add and not a factor: level 4 gives 40 for money and 80 for
    // experience.
    EXPECT_FLOAT_EQ(M().GetVipMult(PlayerInfoType::Money), 40.0f);
    EXPECT_FLOAT_EQ(M().GetVipMult(PlayerInfoType::Experience), 80.0f);
    // A level above the maximum is cut to 10 and not refused.
    PlayerInfoManager::SetVipLevel(25);
    EXPECT_EQ(PlayerInfoManager::VipLevel(), 10);
}

TEST_F(PlayerInfoManagerTest, ClampingWithoutWrapAround) {
    Boot();
    // Leaves room for 500 more. In the play scene this large set also counts as income and pushes
    // the lifetime total to its own bound of 1000000.
    PlayerInfoManager::SetMoney(2147000000 - 500);
    const int totalBefore = PlayerInfoManager::TotalReceivedMoney();
    M().ChangeInfoValue(PlayerInfoType::Money, 1000, false);
    EXPECT_EQ(PlayerInfoManager::Money(), 2147000000);
    M().ChangeInfoValue(PlayerInfoType::Money, 500, false);
    EXPECT_EQ(PlayerInfoManager::Money(), 2147000000);
    EXPECT_EQ(PlayerInfoManager::TotalReceivedMoney(), 1000000) << "its own maximum";
    (void)totalBefore;

    // The total is cleared while the balance stays at its maximum. The two gains below cannot move
    // the balance, yet the total still reaches 1000 + 500 = 1500.
    PlayerInfoManager::SetTotalReceivedMoney(0);
    M().ChangeInfoValue(PlayerInfoType::Money, 1000, false);
    M().ChangeInfoValue(PlayerInfoType::Money, 500, false);
    EXPECT_EQ(PlayerInfoManager::TotalReceivedMoney(), 1500) << "grows by the asked amounts";
    // The exact sum is far beyond the int range. A sum that wrapped around would turn negative and
    // end at 0 instead of the maximum.
    M().ChangeInfoValue(PlayerInfoType::Money, 2147483647, false);
    EXPECT_EQ(PlayerInfoManager::Money(), 2147000000);
    // The first spend gives -483647 before the clamp and ends at 0. The second starts from 0 and
    // must stay there.
    M().ChangeInfoValue(PlayerInfoType::Money, -2147483647, false);
    M().ChangeInfoValue(PlayerInfoType::Money, -2147483647, false);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    PlayerInfoManager::SetLevel(0);
    EXPECT_EQ(PlayerInfoManager::Level(), 1);
    // Spent money is counted as a negative number, so its bound is a lower one: -1500 - 2000000
    // stops at -1000000.
    M().AddSpendMoney(-1500);
    M().AddSpendMoney(-2000000);
    EXPECT_EQ(PlayerInfoManager::TotalSpentMoney(), -1000000);
}

TEST_F(PlayerInfoManagerTest, ASpendIsWrittenAtOnce) {
    Boot();
    PlayerInfoManager::SetMoney(5000);
    ASSERT_EQ(Written(PlayerInfoType::Money), 5000);
    PlayerInfoManager::SetMoney(3000);
    // A set is recorded as the difference from the old value: 3000 - 5000 = -2000.
    EXPECT_EQ(M().InfoItems[PlayerInfoType::Money].lastValueChange, -2000);
    EXPECT_EQ(PlayerInfoManager::TotalReceivedMoney(), 5000) << "a spend is no income";
    // Written with the purchase, so a crash cannot bring the money back while the item stays bought.
    EXPECT_EQ(Written(PlayerInfoType::Money), 3000);
    EXPECT_FALSE(Prefs::Current().hasUnsavedChanges());
    // A later gain below the step is not written; the written value stays the spent one.
    M().ChangeInfoValue(PlayerInfoType::Money, 200, false);
    EXPECT_EQ(Written(PlayerInfoType::Money), 3000);
}

TEST_F(PlayerInfoManagerTest, ListenersRunInOrderEvenWithoutAChange) {
    // "Starter2" is not a play scene, so the lifetime totals do not listen and just the listeners
    // added below run.
    Boot("Starter2");
    std::vector<int> seen;
    PlayerInfoManager::OnInfoValueChanged listener([&](int v) { seen.push_back(v); });
    M().AddOnValueChangedEvent(PlayerInfoType::Gems, listener);
    M().AddOnValueChangedEvent(PlayerInfoType::Gems, listener);  // twice: called twice
    // The negated value marks this listener's calls, so the recorded list shows the order as well
    // as the number.
    M().AddOnValueChangedEvent(PlayerInfoType::Gems, [&](int v) { seen.push_back(-v); });
    PlayerInfoManager::SetGems(7);
    // Setting the same value again changes nothing, but the listeners are still told; the second
    // half of the expected list comes from this call.
    PlayerInfoManager::SetGems(7);
    EXPECT_EQ(seen, (std::vector<int>{7, 7, -7, 7, 7, -7}));
    // Outside the play scenes the lifetime totals do not listen.
    EXPECT_EQ(PlayerInfoManager::AllRecievedGems(), 0);
}

TEST_F(PlayerInfoManagerTest, AListenerErrorStopsTheRestAndReachesTheCaller) {
    Boot();
    bool laterCalled = false;
    M().AddOnValueChangedEvent(PlayerInfoType::UpgradePoints, [](int) { throw std::runtime_error("listener"); });
    M().AddOnValueChangedEvent(PlayerInfoType::UpgradePoints, [&](int) { laterCalled = true; });
    EXPECT_THROW(M().ChangeInfoValue(PlayerInfoType::UpgradePoints, 2, false), std::runtime_error);
    EXPECT_FALSE(laterCalled);
    // The new value is in place and stored before any listener runs, so a throwing listener does
    // not undo the change or prevent its write.
    EXPECT_EQ(PlayerInfoManager::UpgradePoints(), 2);
    EXPECT_EQ(Written(PlayerInfoType::UpgradePoints), 2);
}

TEST_F(PlayerInfoManagerTest, FullWritesOnSceneUnloadPauseQuitAndPausePanel) {
    // Scene unload: leaving "GamePlay" writes every counter and drops every listener.
    Boot();
    // Ten is far below the step of 1000, so a later appearance in the store can come just from the
    // full write on leaving the scene.
    M().ChangeInfoValue(PlayerInfoType::Money, 10, false);
    ASSERT_EQ(Written(PlayerInfoType::Money), 0);
    int calls = 0;
    M().AddOnValueChangedEvent(PlayerInfoType::Money, [&](int) { ++calls; });
    LoadScene("Other", [] {});
    EXPECT_EQ(Written(PlayerInfoType::Money), 10);
    // The money goes from 10 to 11 in memory. That gain is too small to be written, so the store
    // still holds 10 until the pause below.
    PlayerInfoManager::SetMoney(11);
    EXPECT_EQ(calls, 0) << "listeners were dropped with the scene";
    EXPECT_EQ(PlayerInfoManager::TotalReceivedMoney(), 10) << "outside the play scenes totals do not count";

    // Pause (not resume).
    M().ChangeInfoValue(PlayerInfoType::Money, 10, false);
    // A resume comes first and must write nothing. Memory holds 21 at this point, so an unwanted
    // write would be seen.
    Engine::Application::SetPaused(false);
    EXPECT_EQ(Written(PlayerInfoType::Money), 10);
    Engine::Application::SetPaused(true);
    EXPECT_EQ(Written(PlayerInfoType::Money), 21);
    Engine::Application::SetPaused(false);

    // The pause panel of the play scene.
    Game::UI::UIGameController* ui = nullptr;
    // The new scene holds the controller with the pause panel. Entering it leaves the stored 21 as
    // it is, and the gain of 5 then waits in memory until Pause writes 26.
    LoadScene("GamePlay", [&] { ui = CreateWith<Game::UI::UIGameController>("UI"); });
    M().ChangeInfoValue(PlayerInfoType::Money, 5, false);
    ASSERT_EQ(Written(PlayerInfoType::Money), 21);
    ui->Pause();
    EXPECT_EQ(Written(PlayerInfoType::Money), 26);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);

    // Quit: the default weapon is put away first.
    Engine::Time::SetTimeScale(1.0f);
    auto* weaponObject = CreateObject("Weapon");
    auto* weapon = weaponObject->AddComponent<CountingWeapon>();
    auto* holder = weaponObject->AddComponent<Game::Weapons::WeaponController>();
    holder->currentWeapon = weapon;
    auto* players = CreateWith<Game::Character::CharacterController::PlayerManager>("Players");
    // The quit finds the weapon along this chain: player manager, its default weapon controller,
    // that controller's current weapon. With a link missing there would be nothing to put away.
    players->defaultWeaponController = holder;
    M().ChangeInfoValue(PlayerInfoType::Money, 4, false);
    Engine::Application::Quit();
    EXPECT_EQ(weapon->deInits, 1);
    // The quit writes everything, including the unwritten gain: 26 + 4 = 30.
    EXPECT_EQ(Written(PlayerInfoType::Money), 30);
}

TEST_F(PlayerInfoManagerTest, ASecondManagerDestroysItself) {
    Boot();
    PlayerInfoManager::SetGems(9);
    // The reference tells a destroyed object from one never created: it stays assigned while Get
    // returns null. A raw pointer could not be checked after the destruction.
    Engine::Ref<PlayerInfoManager> secondRef;
    LoadScene("MainMenu", [&] { secondRef = CreateWith<PlayerInfoManager>("Another"); });
    Step();
    EXPECT_TRUE(secondRef.isAssigned());
    EXPECT_EQ(secondRef.Get(), nullptr);
    ASSERT_NE(PlayerInfoManager::Instance(), nullptr);
    EXPECT_EQ(PlayerInfoManager::Gems(), 9);
    // The copy that destroyed itself writes nothing on its own.
}

TEST_F(PlayerInfoManagerTest, ResetKeepsEveryGemEverReceived) {
    Boot();
    PlayerInfoManager::SetGems(40);  // in "GamePlay" this also counts 40 received gems
    // Set after the gems on purpose. In the other order the 40 gems would be added on top and the
    // total would be 290.
    PlayerInfoManager::SetAllRecievedGems(250);
    PlayerInfoManager::SetMoney(777);
    PlayerInfoManager::SetLevel(12);
    // This too must follow SetMoney, which adds its 777 to the received total in a play scene.
    PlayerInfoManager::SetTotalReceivedMoney(5000);
    PlayerInfoManager::SetTotalSpentMoney(-300);
    // Brings every counter into the store first, so the reset starts from a known stored state as
    // well as a known one in memory.
    M().SaveAllInfoValues();
    int listened = 0;
    M().AddOnValueChangedEvent(PlayerInfoType::Gems, [&](int) { ++listened; });

    PlayerInfoManager::ClearPlayerInfo();
    // The player held 40 gems but gets back all 250 ever received, so spent gems return with a
    // reset. The other two lifetime totals stay as they were.
    EXPECT_EQ(PlayerInfoManager::Gems(), 250);
    EXPECT_EQ(PlayerInfoManager::Level(), 1);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    EXPECT_EQ(PlayerInfoManager::AllRecievedGems(), 250);
    EXPECT_EQ(PlayerInfoManager::TotalReceivedMoney(), 5000);
    EXPECT_EQ(PlayerInfoManager::TotalSpentMoney(), -300);
    EXPECT_EQ(listened, 0) << "the reload calls no listener";
    EXPECT_EQ(Written(PlayerInfoType::Gems), 250);
}

TEST_F(PlayerInfoManagerTest, WithoutAManagerTheStaticPropertiesFail) {
    // No Boot here: without a manager the instance is null, and the static getters and setters
    // throw instead of returning a default or ignoring the call.
    EXPECT_EQ(PlayerInfoManager::Instance(), nullptr);
    EXPECT_THROW(PlayerInfoManager::Money(), Engine::NullReferenceError);
    EXPECT_THROW(PlayerInfoManager::SetGems(1), Engine::NullReferenceError);
}

TEST_F(PlayerInfoManagerTest, AReopenedStoreHoldsWhatWasSaved) {
    auto dir = std::filesystem::temp_directory_path() / ("counters-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto path = dir / "prefs.sqlite";
    // The file store must be current before Boot, because the manager loads its counters and
    // writes the start values while it is created.
    Prefs::Use(Engine::PreferenceStore::Open(path));
    Boot();
    M().ChangeInfoValue(PlayerInfoType::Money, 1500, false);  // step reached: written
    M().ChangeInfoValue(PlayerInfoType::Experience, 20, false);  // below the step
    PlayerInfoManager::SetGems(3);
    PlayerInfoManager::SetMoney(1400);  // a spend: written at once
    // Experience is now 25 in memory. The saves for gems and money in between do not take it
    // along, since its value has not been put into the store.
    M().ChangeInfoValue(PlayerInfoType::Experience, 5, false);

    // A crash now: only what was saved survives.
    Prefs::Use(Engine::PreferenceStore::Open(path));
    EXPECT_EQ(Written(PlayerInfoType::Money), 1400);
    EXPECT_EQ(Written(PlayerInfoType::Gems), 3);
    EXPECT_EQ(Written(PlayerInfoType::Experience), 0);

    // A quit writes everything.
    M().ChangeInfoValue(PlayerInfoType::Experience, 5, false);
    M().SaveAllInfoValues();
    Prefs::Use(Engine::PreferenceStore::Open(path));
    EXPECT_EQ(Written(PlayerInfoType::Experience), 30);
    PlayerInfoManager::ClearPlayerInfo();  // reloads from the reopened store
    EXPECT_EQ(PlayerInfoManager::Experience(), 0) << "experience is progress: the reset clears it";
    // The three gems were received in the play scene, so the lifetime total gives them back after
    // the reset.
    EXPECT_EQ(PlayerInfoManager::Gems(), 3);
    // Prefs moves off the file before its directory is deleted.
    Prefs::UseInMemory();
    std::filesystem::remove_all(dir);
}
