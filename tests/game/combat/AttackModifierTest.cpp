// Attack modifiers: the chances of a modifier collection (edits on the table, normalising the list), the roll
// that picks modifiers for each attack, and the growth modifiers that scale damage with the arena's progress.
#include "game/combat/attacks/AttackModifier.h"
#include "game/combat/attacks/AttackModifierCollection.h"
#include "game/missions/ArenaWave.h"
#include "game/missions/SurvivalTimer.h"

#include "tests/game/combat/AttackParties.h"
#include "tests/support/TestWorld.h"

#include "engine/core/DataAsset.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>

using Game::Missions::ArenaWave;
using Game::Missions::SurvivalTimer;

using namespace AttackTest;
using Vorbek::AttaskSystem::AttackModifierCollection;
using Vorbek::AttaskSystem::AttackModifierProbability;
using Vorbek::AttaskSystem::GrowthAttackModifier;
using Vorbek::AttaskSystem::SurvivalAttackModifier;
using Vorbek::AttaskSystem::WaveAttackModifier;

namespace {

class AttackModifierTest : public Engine::Testing::TestWorld {
protected:
    // The member's constructor resets the wave and the survival clock before the test body and its
    // destructor resets them afterwards, even when an assertion ends the test early.
    ArenaClocksReset clocks;
    MarkModifier a, b, c, d;
};

// Counts how often each modifier is picked over the given number of rolls. One that is never
// picked gets no entry, so the size of the map is the number of different modifiers chosen.
std::map<AttackModifier*, int> Roll(AttackModifierCollection& collection, int times) {
    std::map<AttackModifier*, int> chosen;
    for (int i = 0; i < times; ++i) {
        for (AttackModifier* m : collection.GenerateModifiers()) ++chosen[m];
    }
    return chosen;
}

}  // namespace

// The collection keeps an authored list and a working table filled from it. Edits go to the table
// only, and this test ends by checking that the list still has its 50.
TEST_F(AttackModifierTest, ChanceEditsChangeTheTableAndNotTheList) {
    AttackModifierCollection collection;
    collection.m_modifierProbabilities = {{&a, 50}, {&b, 20}};
    // The amount is applied to what is missing from 100: 50 + 50 * (100 - 50) / 100 = 75.
    collection.AddPropobility(&a, 50);
    EXPECT_FLOAT_EQ(collection.GetPropobility(&a), 75) << "50 + 50 takes half of what is left";
    collection.AddPropobility(&c, 50);
    EXPECT_FLOAT_EQ(collection.GetPropobility(&c), 50) << "an absent modifier is added at the amount";
    collection.SetPropobility(&a, 150);
    EXPECT_FLOAT_EQ(collection.GetPropobility(&a), 100) << "a present one is clamped";
    collection.SetPropobility(&d, 150);
    EXPECT_FLOAT_EQ(collection.GetPropobility(&d), 150) << "an absent one is added as given";
    // A modifier lowered to 0 stays in the table and still counts towards the size of 4 below.
    collection.SetPropobility(&b, -5);
    EXPECT_FLOAT_EQ(collection.GetPropobility(&b), 0);

    MarkModifier stranger;
    EXPECT_FALSE(collection.HasModifier(&stranger));
    // An absent modifier also reads as 0, so only HasModifier tells it from one that is present
    // with no chance.
    EXPECT_EQ(collection.GetPropobility(&stranger), 0);
    ASSERT_EQ(collection.ProbabilitiesDictionary().size(), 4u);
    // The list supplies the first two entries, and c and d follow as they were added. Editing b
    // later did not move it.
    const std::array<AttackModifier*, 4> order = {&a, &b, &c, &d};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(collection.ProbabilitiesDictionary()[i].first, order[i]) << "the order entries were added in";
    }
    EXPECT_FLOAT_EQ(collection.m_modifierProbabilities[0].Probability(), 50) << "the authored list is untouched";

    // The constructor stores the value unchecked, while SetProbability keeps it within 0 to 100.
    AttackModifierProbability entry(&a, 150);
    EXPECT_EQ(entry.Probability(), 150) << "made as given";
    entry.SetProbability(150);
    EXPECT_EQ(entry.Probability(), 100);
    entry.SetProbability(-3);
    EXPECT_EQ(entry.Probability(), 0);
}

TEST_F(AttackModifierTest, NormalizeScalesTheListToAHundred) {
    struct Case {
        const char* what;
        std::vector<std::optional<float>> list;  // nullopt: an entry without a modifier
        std::vector<float> expected;
    };
    // Each value is divided by the sum and multiplied by 100: 20 and 30 add up to 50 and become 40
    // and 60. A sum of 0 cannot be divided by, so the entries then share 100 equally.
    const Case cases[] = {
        {"shares kept", {20.0f, 30.0f}, {40, 60}},
        {"all zero: equal shares", {0.0f, 0.0f}, {50, 50}},
        {"empty entries dropped", {std::nullopt, 20.0f, std::nullopt, 30.0f}, {40, 60}},
        {"one alone", {80.0f}, {100}},
        {"only empty entries", {std::nullopt}, {}},
    };
    // Entries take their modifier by position in the list, so the pool has to be as long as the
    // longest case, which has four.
    MarkModifier pool[4];
    for (const Case& test : cases) {
        AttackModifierCollection collection;
        for (std::size_t i = 0; i < test.list.size(); ++i) {
            collection.m_modifierProbabilities.push_back(test.list[i] ? AttackModifierProbability(&pool[i], *test.list[i])
                                                                      : AttackModifierProbability());
        }
        collection.Normalize();
        // A size mismatch stops the test here, before the loop below could index past the end of
        // the list.
        ASSERT_EQ(collection.m_modifierProbabilities.size(), test.expected.size()) << test.what;
        for (std::size_t i = 0; i < test.expected.size(); ++i) {
            EXPECT_FLOAT_EQ(collection.m_modifierProbabilities[i].Probability(), test.expected[i]) << test.what;
            EXPECT_NE(collection.m_modifierProbabilities[i].Modifier(), nullptr) << test.what;
        }
    }

    AttackModifierCollection built;
    built.m_modifierProbabilities = {{&a, 20}, {&b, 30}};
    // This read fills the table while the list still holds 20, which is why normalising afterwards
    // changes the list and not the table.
    EXPECT_FLOAT_EQ(built.GetPropobility(&a), 20);
    built.Normalize();
    EXPECT_FLOAT_EQ(built.m_modifierProbabilities[0].Probability(), 40);
    EXPECT_FLOAT_EQ(built.GetPropobility(&a), 20) << "a table built before keeps its values";
}

TEST_F(AttackModifierTest, EachAttackRollsEveryModifierByItsChance) {
    AttackModifierCollection collection;
    // The table ends up with three entries: the one without a modifier is skipped, and the second
    // listing of b, with chance 0, does not replace the first.
    collection.m_modifierProbabilities = {{&a, 0}, {&b, 100}, {&c, 30}, {nullptr, 100}, {&b, 0}};
    const auto chosen = Roll(collection, 2000);
    EXPECT_EQ(chosen.count(&a), 0u) << "0 is never chosen";
    EXPECT_EQ(chosen.at(&b), 2000) << "100 always is, and a second listing of it is ignored";
    // A chance of 30 over 2000 rolls gives 600 on average with a standard deviation of about 20,
    // so a margin of 90 leaves a false failure very unlikely.
    EXPECT_NEAR(chosen.at(&c), 600, 90);
    EXPECT_EQ(chosen.size(), 2u);
    EXPECT_EQ(collection.ProbabilitiesDictionary().size(), 3u);

    // With b and c both at 100 and a at 0 the roll has only one outcome, so the checks below can
    // compare exact contents.
    collection.SetPropobility(&c, 100);
    EXPECT_EQ(collection.GenerateModifiers(), (std::vector<AttackModifier*>{&b, &c})) << "in table order";
    std::vector<AttackModifier*> list = {&d, &d, &d};
    collection.GenerateModifiersToList(list);
    EXPECT_EQ(list, (std::vector<AttackModifier*>{&b, &c})) << "the list is emptied first";

    // The function returns how many modifiers it wrote. With room for one it writes b and leaves
    // out c, though c was certain to be chosen.
    std::array<AttackModifier*, 1> one = {nullptr};
    EXPECT_EQ(collection.GenerateModifiersNonAlloc(one), 1) << "stops when the array is full";
    EXPECT_EQ(one[0], &b);
    // The array is prefilled with d, so any slot the call writes beyond the returned count would
    // show.
    std::array<AttackModifier*, 4> room = {&d, &d, &d, &d};
    EXPECT_EQ(collection.GenerateModifiersNonAlloc(room), 2);
    EXPECT_EQ(room[1], &c);
    EXPECT_EQ(room[2], &d) << "nothing written past the count";
}

TEST_F(AttackModifierTest, TheWaveModifierScalesByTheWaveAlongItsCurveThenItsLine) {
    Engine::DataAssets::Register<WaveAttackModifier>("TestWaveAttackModifier", [](WaveAttackModifier& m) {
        // The curve runs from 1 at wave 0 to 3 at wave 5, which is 0.4 more per wave.
        m.MultiplayCurve = Engine::AnimationCurve::Linear(0, 1, 5, 3);
        m.InfiniteOffset = 0.5f;
        m.InfiniteCoef = 0.5f;
    });
    auto* wave = Engine::DataAssets::Get<WaveAttackModifier>("TestWaveAttackModifier");
    EXPECT_EQ(wave->LastCurveTime, 5) << "computed when the asset is enabled";
    struct Case {
        int number;
        float scale;
    };
    // Wave 3 lies on the curve: 1 + 3 * 0.4 = 2.2. Wave 8 is past its last key and uses the line:
    // 0.5 + 0.5 * 8 = 4.5. At wave 5 both give 3, so there is no jump, and wave -1 reads as the
    // curve's start.
    const Case cases[] = {{-1, 1.0f}, {0, 1.0f}, {3, 2.2f}, {5, 3.0f}, {8, 4.5f}};
    for (const Case& test : cases) {
        ArenaWave::SetNumber(test.number);
        EXPECT_FLOAT_EQ(wave->Scale(), test.scale) << "wave " << test.number;
    }
    ArenaWave::SetNumber(3);
    Attack blow(10, nullptr, nullptr);
    // The wave scale is applied before other changes only: 10 * 2.2 = 22, while PostModify returns
    // the attack's damage unscaled.
    EXPECT_FLOAT_EQ(wave->PreModify(blow), 22);
    EXPECT_FLOAT_EQ(wave->PostModify(blow), 10);
}

TEST_F(AttackModifierTest, TheSurvivalModifierScalesByTheMinutesOfTheRun) {
    Engine::DataAssets::Register<SurvivalAttackModifier>("TestSurvivalAttackModifier", [](SurvivalAttackModifier& m) {
        // The curve's time is in minutes and its last key is at 2, so 90 s falls halfway through
        // the second minute: 1 + 1.5 * 0.5 = 1.75.
        m.MultiplayCurve = Engine::AnimationCurve::Linear(0, 1, 2, 2);
        m.InfiniteOffset = 1.0f;
        m.InfiniteCoef = 0.5f;
    });
    auto* survival = Engine::DataAssets::Get<SurvivalAttackModifier>("TestSurvivalAttackModifier");
    EXPECT_FLOAT_EQ(survival->Scale(), 1.0f) << "no run: progress 0, the curve's start";
    SurvivalTimer::Start();
    RunFor(90, 0.25);
    EXPECT_FLOAT_EQ(survival->Scale(), 1.75f) << "a minute and a half in";
    // Together with the first 90 s this makes 600 s, or 10 minutes, and the line gives 1 + 0.5 *
    // 10 = 6.
    RunFor(510, 0.25);
    EXPECT_NEAR(survival->Scale(), 6.0f, 1e-4f) << "ten minutes: past the curve, on the line";
}

TEST_F(AttackModifierTest, ACurveWithoutKeysGivesWayToTheLineAfterProgressZero) {
    // No curve is set here, so the last curve time is 0 and every wave above 0 falls on the line.
    Engine::DataAssets::Register<WaveAttackModifier>("TestFlatWaveAttackModifier", [](WaveAttackModifier& m) {
        m.InfiniteOffset = 2.0f;
        m.InfiniteCoef = 1.0f;
    });
    auto* flat = Engine::DataAssets::Get<WaveAttackModifier>("TestFlatWaveAttackModifier");
    EXPECT_EQ(flat->LastCurveTime, 0);
    ArenaWave::SetNumber(0);
    EXPECT_EQ(flat->Scale(), 0.0f) << "only progress 0 reads the (empty) curve";
    // The counter goes from 0 to 1, and the line gives 2 + 1 * 1 = 3.
    ArenaWave::Next();
    EXPECT_EQ(flat->Scale(), 3.0f);

    flat->MultiplayCurve = Engine::AnimationCurve::Linear(-4, 1, -1, 2);
    // The last curve time is worked out in OnEnable, so after swapping the curve it has to be
    // called again by hand. The new last key, at -1, would otherwise go unnoticed.
    flat->OnEnable();
    EXPECT_EQ(flat->LastCurveTime, 0) << "never below 0";
}
