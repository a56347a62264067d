// The arena roulette: the weighted draw, normalisation, the prizes, the controllers' stored chips with their
// check values, and the rules that pay spins for survival minutes and waves.
#include "game/economy/GameItemHider.h"
#include "game/economy/Prize.h"
#include "game/economy/PrizeDistribution.h"
#include "game/economy/RouletteChipsCheck.h"
#include "game/economy/RoulettePanel.h"
#include "game/economy/SurvivalRouletteController.h"
#include "game/economy/SurvivorRouletteRule.h"
#include "game/economy/WaveRouletteController.h"
#include "game/economy/WaveRouletteRule.h"
#include "game/missions/ArenaWave.h"
#include "game/missions/SurvivalTimer.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/AppPreferences.h"
#include "tests/game/economy/EquipmentWorld.h"
#include "tests/support/TestWorld.h"

#include <limits>
#include <map>
#include <string>

using Game::GlobalComponent::AppPreferences;
using Game::Shop::PrizeProbabilitiesUtility;
using namespace Roulette;

namespace {

// Checks the roulette from the draw to the stored spin count, with prizes that count how often
// they are given. Weighted lists go through GetRandomPrize and Normalized, and real prizes then
// change the player's counters and the shop. Controllers keep their spins in the preferences as a
// count and a check value, and read both back when they come alive. The survival and wave rules
// add spins to the live controller as time or the wave number moves on. The timer, the wave number
// and the controller instance are static, so tests put them back where they would disturb one
// another.
class CountedPrize : public Prize {
public:
    bool givable = true;
    int given = 0;
    bool CanBeGiven() const override { return givable; }
    void WillBeGiven() override { ++given; }
};

// Supplies three prizes that can be given and one, owned, that cannot. The survival timer is
// stopped before each test because its flag is static.
class RouletteTest : public Engine::Testing::TestWorld {
protected:
    CountedPrize a, b, c, owned;
    void SetUp() override {
        owned.givable = false;
        TestWorld::SetUp();
        a.SetName("A");
        b.SetName("B");
        c.SetName("C");
        Game::Missions::SurvivalTimer::IsStarted = false;
    }
    // Shares of 100,000 seeded draws.
    std::map<const Prize*, double> Shares(const std::vector<PrizeProbability>& list) {
        // The fixed seed makes the shares repeatable. Each draw adds 1/n, so the shares add up to
        // about 1, and a prize that was never drawn reads as 0 from the map.
        Engine::Random::InitState(12345);
        std::map<const Prize*, double> out;
        const int n = 100000;
        for (int i = 0; i < n; ++i) out[PrizeProbabilitiesUtility::GetRandomPrize(list)] += 1.0 / n;
        return out;
    }
};

// The weights are stretches laid end to end from 0, and a roll that hits nothing usable is
// repeated. With 0.2 and 0.2, rolls above 0.4 are repeated, so each prize ends with 0.2 / 0.4 =
// 0.5. With 0.7 and 0.7, A takes 0 to 0.7 and B only the 0.3 left below 1.
TEST_F(RouletteTest, SeededDrawsFollowTheWeightsAsTheyStand) {
    const struct {
        std::vector<PrizeProbability> list;
        double a, b, c;
    } cases[] = {
        {{{&a, 0.5f}, {&b, 0.3f}, {&c, 0.2f}}, 0.5, 0.3, 0.2},
        {{{&a, 0.2f}, {&b, 0.2f}}, 0.5, 0.5, 0},    // the rest draws again
        {{{&a, 0.7f}, {&b, 0.7f}}, 0.7, 0.3, 0},    // B's stretch is cut at 1
        {{{&a, 0.5f}, {&owned, 0.5f}}, 1.0, 0, 0},  // an owned prize cannot be given
        {{{nullptr, 0.5f}, {&b, 0.5f}}, 0, 1.0, 0}, // an empty entry draws again
    };
    for (const auto& t : cases) {
        auto shares = Shares(t.list);
        // For a share of 0.5 the spread over 100,000 draws is about 0.0016, so a tolerance of 0.01
        // leaves ample room for chance.
        EXPECT_NEAR(shares[&a], t.a, 0.01);
        EXPECT_NEAR(shares[&b], t.b, 0.01);
        EXPECT_NEAR(shares[&c], t.c, 0.01);
    }
}

// Repeating the roll must come to an end when no roll can succeed. In the third list B cannot be
// given and covers the whole range up to 1, so A, which could be given, starts beyond the reach of
// a roll.
TEST_F(RouletteTest, ADrawWithNothingGivableEndsWithNoPrize) {
    b.givable = false;
    const std::vector<std::vector<PrizeProbability>> lists = {
        {}, {{&a, 0.0f}, {&b, 0.0f}}, {{&b, 1.0f}, {&a, 0.5f}}, {{nullptr, 1.0f}}};
    for (const auto& list : lists) {
        // A new capture for each list means that every list has to produce the message itself.
        Engine::Testing::LogCapture log;
        EXPECT_EQ(PrizeProbabilitiesUtility::GetRandomPrize(list), nullptr);
        EXPECT_TRUE(log.Contains("the spin pays nothing"));
    }
}

TEST_F(RouletteTest, NormalisingMergesPrizesDropsNegativesAndLogsTheSum) {
    Engine::Testing::LogCapture log;
    // The two A entries join as 3 in the place of the first one, and the empty entry is left out
    // before the sum. That gives 3 + 1 = 4, hence 0.75 and 0.25; the 5 of the empty entry does not
    // count.
    auto n = PrizeProbabilitiesUtility::Normalized({{&a, 2}, {&b, 1}, {&a, 1}, {nullptr, 5}});
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0].Prize, &a);
    EXPECT_FLOAT_EQ(n[0].Probability, 0.75f);
    EXPECT_EQ(n[1].Prize, &b);
    EXPECT_FLOAT_EQ(n[1].Probability, 0.25f);
    EXPECT_TRUE(log.Contains("Sum = 4"));

    PrizeDistribution distribution;
    // The negative entry is removed and does not lower the sum: 1 + 3 = 4 gives 0.25 and 0.75, and
    // C moves up to index 1.
    distribution.m_Distributions = {{&a, 1}, {&b, -1}, {&c, 3}};
    distribution.Normalize();
    ASSERT_EQ(distribution.Count(), 2);
    EXPECT_EQ(distribution[0].Prize, &a);
    EXPECT_FLOAT_EQ(distribution[0].Probability, 0.25f);
    EXPECT_EQ(distribution[1].Prize, &c);
    EXPECT_FLOAT_EQ(distribution[1].Probability, 0.75f);
    EXPECT_EQ(PrizeProbabilitiesUtility::IndexOf(distribution.Probabilities(), &b), -1);

    // A sum of 0 must not be divided by: 0 / 0 would give NaN, which fails the comparison with 0.
    auto zero = PrizeProbabilitiesUtility::Normalized({{&a, 0}, {&b, 0}});
    for (const auto& p : zero) EXPECT_EQ(p.Probability, 0);
}

class RouletteShopTest : public EquipmentTesting::EquipmentWorld {};

TEST_F(RouletteShopTest, PrizesPayCountersAndShopItems) {
    Start();
    Game::Character::PlayerInfoManager::SetMoney(100);
    Game::Character::PlayerInfoManager::SetGems(5);
    Game::Character::PlayerInfoManager::SetExperience(7);
    PrizeCurrency currency;
    currency.m_Money = 50;
    currency.m_Gems = -3;  // nothing for that amount
    // Only the positive amount is applied: money goes from 100 to 150, while gems stay at 5 and do
    // not drop to 2.
    currency.WillBeGiven();
    EXPECT_EQ(Game::Character::PlayerInfoManager::Money(), 150);
    EXPECT_EQ(Game::Character::PlayerInfoManager::Gems(), 5);
    PrizeExperience experience;
    experience.m_Value = 30;
    experience.WillBeGiven();
    EXPECT_EQ(Game::Character::PlayerInfoManager::Experience(), 37);

    // A hidden item can still be won. Giving it both reveals it and enters it as bought, and the
    // purchase is what stops it from being given a second time.
    Game::Items::SimpleGameItemHider hider;
    hider.m_IsHide = true;
    gloves->ShopVariables.Hider = &hider;
    PrizeGameItem item;
    item.GameItemID = gloves->ID;
    EXPECT_TRUE(item.CanBeGiven());
    item.WillBeGiven();
    EXPECT_FALSE(hider.IsHide());
    EXPECT_TRUE(shop->BoughtAlredy(gloves));
    EXPECT_FALSE(item.CanBeGiven());  // owned once: no more
    // The hider is a local of this test while the gloves come from the fixture, so the pointer is
    // cleared before the hider goes out of scope.
    gloves->ShopVariables.Hider = nullptr;

    PrizeGameItem unknown;
    unknown.GameItemID = 999;
    EXPECT_FALSE(unknown.CanBeGiven());
    // No expectation follows: giving an ID that the shop does not know simply has to return.
    unknown.WillBeGiven();

    // Without a hider there is nothing to reveal, so the prize cannot be given until m_Hider is
    // set.
    PrizeAntiHider reveal;
    EXPECT_FALSE(reveal.CanBeGiven());
    Game::Items::SimpleGameItemHider hidden;
    hidden.m_IsHide = true;
    reveal.m_Hider = &hidden;
    EXPECT_TRUE(reveal.CanBeGiven());
    reveal.WillBeGiven();
    EXPECT_FALSE(hidden.IsHide());
}

class RouletteControllerTest : public Engine::Testing::TestWorld {
protected:
    // Builds a controller on an inactive object and activates it only when the button and the text
    // are wired, because coming alive reads the stored chips and updates both. Stored values must
    // therefore be written before this call.
    template <typename C>
    C* MakeController() {
        Engine::GameObject* go = CreateObject("Roulette");
        go->SetActive(false);
        auto* controller = go->AddComponent<C>();
        button = CreateObject("Open", go)->AddComponent<Engine::UI::Button>();
        indicator = CreateObject("Chips", go)->AddComponent<Engine::UI::Text>();
        controller->m_ShowButton = button;
        controller->m_ChipsIndicator = indicator;
        go->SetActive(true);
        return controller;
    }
    // The fallback of -999 keeps a missing key apart from a stored 0.
    static int Stored(const char* key) { return AppPreferences::GetInt(key, -999); }

    // These point to the parts of the controller made last; each call of MakeController replaces
    // them.
    Engine::UI::Button* button = nullptr;
    Engine::UI::Text* indicator = nullptr;
};

TEST_F(RouletteControllerTest, EveryChangeIsStoredWithItsCheckValueAndSaved) {
    auto* controller = MakeController<WaveRouletteController>();
    EXPECT_EQ(WaveRouletteController::Instance(), controller);
    EXPECT_FALSE(button->gameObject()->activeSelf());  // no chips: the opening button hides
    controller->SuperUp();
    EXPECT_EQ(controller->Spins(), 10);
    EXPECT_EQ(indicator->text(), "10");
    EXPECT_TRUE(button->gameObject()->activeSelf());
    // Stored (and saved) at once, not only when the controller goes: a game ended abruptly keeps them.
    EXPECT_EQ(Stored("ChipsWave"), 10);
    EXPECT_EQ(Stored("ChipsCheetWave"), RouletteChipsCheck::Of(10));
    EXPECT_FALSE(Engine::Prefs::Current().hasUnsavedChanges());
    // The count and its check value have to change together: a new count beside an old check value
    // would be read back as 0.
    controller->SetSpins(controller->Spins() - 1);
    EXPECT_EQ(Stored("ChipsWave"), 9);
    EXPECT_EQ(Stored("ChipsCheetWave"), RouletteChipsCheck::Of(9));
    controller->SetSpins(0);
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

// The negative row carries a matching check value and still ends at 0, so the check alone is not
// enough and the range counts too. The text and NaN rows show that a value of another type is also
// read as 0.
TEST_F(RouletteControllerTest, AStoredCountIsReadBackOnlyWithItsCheckValue) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        std::function<void()> write;
        int expected;
    } cases[] = {
        {"valid", [] { AppPreferences::SetInt("ChipsSurvival", 4); AppPreferences::SetInt("ChipsCheetSurvival", RouletteChipsCheck::Of(4)); }, 4},
        {"wrong check", [] { AppPreferences::SetInt("ChipsSurvival", 4); AppPreferences::SetInt("ChipsCheetSurvival", 12345); }, 0},
        {"no check", [] { AppPreferences::SetInt("ChipsSurvival", 4); AppPreferences::DeleteKey("ChipsCheetSurvival"); }, 0},
        {"text", [] { AppPreferences::SetString("ChipsSurvival", "lots"); AppPreferences::SetString("ChipsCheetSurvival", "x"); }, 0},
        {"negative", [] { AppPreferences::SetInt("ChipsSurvival", -5); AppPreferences::SetInt("ChipsCheetSurvival", RouletteChipsCheck::Of(-5)); }, 0},
        {"NaN", [nan] { AppPreferences::SetFloat("ChipsSurvival", nan); AppPreferences::SetFloat("ChipsCheetSurvival", nan); }, 0},
    };
    for (const auto& c : cases) {
        c.write();
        auto* controller = MakeController<SurvivalRouletteController>();
        EXPECT_EQ(controller->Spins(), c.expected) << c.what;
        EXPECT_EQ(button->gameObject()->activeSelf(), c.expected > 0) << c.what;
        // A bad value is rewritten as 0 with its check value.
        EXPECT_EQ(Stored("ChipsSurvival"), c.expected) << c.what;
        EXPECT_EQ(Stored("ChipsCheetSurvival"), RouletteChipsCheck::Of(c.expected)) << c.what;
        // The controller must be gone at once, since the next round's controller would otherwise
        // be the second of its kind and remove itself.
        Engine::Object::DestroyImmediate(controller->gameObject());
        EXPECT_FALSE(SurvivalRouletteController::HasInstance());
    }
    // The profile reset: both keys gone, the next controller starts empty.
    SurvivalRouletteController::Clear();
    EXPECT_FALSE(AppPreferences::HasKey("ChipsSurvival"));
    EXPECT_FALSE(AppPreferences::HasKey("ChipsCheetSurvival"));
    // With both keys missing the controller starts at 0, the same result as for a rejected value.
    EXPECT_EQ(MakeController<SurvivalRouletteController>()->Spins(), 0);
}

TEST_F(RouletteControllerTest, ASecondControllerOfAKindRemovesItself) {
    auto* first = MakeController<WaveRouletteController>();
    first->SetSpins(3);
    auto* second = MakeController<WaveRouletteController>();
    Engine::GameObject* secondObject = second->gameObject();
    // The reference turns false once the object is destroyed, so it can be tested after the frame
    // in which the second controller disappears.
    Engine::Ref<Engine::GameObject> gone = secondObject;
    Frame();
    EXPECT_FALSE(gone);
    EXPECT_EQ(WaveRouletteController::Instance(), first);
    // The controller that left must not write its own count over the 3 spins of the first one.
    EXPECT_EQ(Stored("ChipsWave"), 3);

    auto* panel = CreateWith<Game::Shop::RoulettePanel>("Panel");
    PrizeDistribution list;
    CountedPrize p;
    list.m_Distributions = {{&p, 1.0f}};
    first->m_Distribution = &list;
    first->m_RoulettePanel = panel;
    // SetCurrent hands the controller to its panel, which then takes over the controller's
    // one-entry distribution.
    first->SetCurrent();
    EXPECT_EQ(panel->Controller(), first);
    ASSERT_EQ(panel->m_PrizesDistribution.size(), 1u);
}

// Minute 3 pays 1, minute 5 pays 2 and minute 7 pays 3, which makes 6 by 420 seconds. The 16 odd
// minutes from 9 to 39 pay 3 each, and minute 41, at 2460 seconds, pays 4, for a total of 58.
TEST_F(RouletteControllerTest, SurvivalMinutesPayOnceEachOddMinuteFromTheThird) {
    auto* controller = MakeController<SurvivalRouletteController>();
    SurvivorRouletteRule rule;
    rule.RuleBegin();
    Game::Missions::SurvivalTimer::Start();
    // Seconds survived → spins held after that frame.
    const struct {
        double at;
        int spins;
    } timeline[] = {{30, 0}, {119, 0}, {180, 1}, {181, 1}, {240, 1}, {300, 3}, {420, 6}, {2340, 6 + 3 * 16},
                    {2460, 6 + 3 * 16 + 4}};
    for (const auto& t : timeline) {
        // Processed every frame up to the moment, as the engine does.
        while (Game::Missions::SurvivalTimer::CurrentTimeToInt() < t.at) {
            // Quarter-second steps process the rule many times within one minute, so a minute that
            // was not remembered would pay again and again.
            RunFor(0.25, 0.25);
            rule.RuleProcess();
        }
        EXPECT_EQ(controller->Spins(), t.spins) << t.at;
    }
    // After a restart the minute memory is 0: the current odd minute pays again.
    rule.RuleRestart();
    // The clock still stands in minute 41, so processing once more adds another 4 and the total
    // goes from 58 to 62.
    rule.RuleProcess();
    EXPECT_EQ(controller->Spins(), 6 + 3 * 16 + 4 + 4);
    Game::Missions::SurvivalTimer::IsStarted = false;
}

TEST_F(RouletteControllerTest, OddWavesFromTheThirdPay) {
    auto* controller = MakeController<WaveRouletteController>();
    WaveRouletteRule rule;
    rule.RuleBegin();
    // A second begin must not register the rule twice, or wave 3 would pay 2 spins instead of 1.
    rule.RuleBegin();  // in force once
    // The index is the wave number: waves 0 to 2 and the even ones pay nothing, while 3, 5 and 7
    // pay 1, 2 and 3.
    const int pays[] = {0, 0, 0, 1, 0, 2, 0, 3};
    for (int w = 0; w <= 7; ++w) {
        const int before = controller->Spins();
        Game::Missions::ArenaWave::SetNumber(w);
        EXPECT_EQ(controller->Spins() - before, pays[w]) << w;
    }
    int before = controller->Spins();
    // Jumping from wave 7 to 41 pays for wave 41 alone; the odd waves skipped in between add
    // nothing.
    Game::Missions::ArenaWave::SetNumber(41);
    EXPECT_EQ(controller->Spins() - before, 4);
    rule.RuleEnd();
    before = controller->Spins();
    Game::Missions::ArenaWave::SetNumber(41);
    EXPECT_EQ(controller->Spins(), before);
    // The wave number is static and would carry over into later tests.
    Game::Missions::ArenaWave::Reset();
}

}  // namespace
