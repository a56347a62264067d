// Arena spawn data walked by the generators, and the modifiers that set each spawn's health and attacks.
#include "game/missions/ArenaWave.h"
#include "game/missions/Generator.h"
#include "game/missions/HitEntityModifier.h"
#include "game/missions/SurvivalTimer.h"

#include "game/combat/attacks/AnimatedAttackBehaviour.h"
#include "game/hero/damage/HitEntity.h"
#include "tests/support/TestWorld.h"

#include <map>
#include <string>

using Game::Character::CharacterController::HitEntity;
using Game::Missions::ArenaWave;
using Game::Missions::SurvivalTimer;
using namespace Vorbek::SpawnSystem;

namespace {

class SpawnGeneratorTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        for (const char* n : {"A", "B", "C"}) templates[n] = CreateWith<HitEntity>(n);
        ArenaWave::Reset();
        SurvivalTimer::IsStarted = false;
    }
    // The names of every spawn until the generator is used up (at most `limit`).
    static std::string Walk(Generator& g, int limit = 100) {
        std::string out;
        while (g.HasCurrent() && limit-- > 0) {
            const HitEntityModifablePair p = g.CurrentSpawnPair();
            out += p.Entity ? p.Entity->gameObject()->name() : "-";
            g.Next();
        }
        return out;
    }
    GenerableSubblock Sub(const char* n, int count) { return {count, templates[n], nullptr}; }

    std::map<std::string, HitEntity*> templates;
};

TEST_F(SpawnGeneratorTest, OrderedBlocksSpawnTheirSubblocksInTurnAndDataSetsTheirBlocksInOrder) {
    BlockGenerator three(GenerableBlock{false, {Sub("A", 3)}});
    EXPECT_EQ(Walk(three), "AAA");
    EXPECT_FALSE(three.HasCurrent());
    EXPECT_EQ(three.CurrentSpawnPair(), HitEntityModifablePair{});

    BlockGenerator ab(GenerableBlock{false, {Sub("A", 2), Sub("B", 1)}});
    EXPECT_EQ(Walk(ab), "AAB");

    // A random first block never mixes with the second; Reset yields the same counts again.
    GenerableData data;
    data.m_Blocks = {GenerableBlock{true, {Sub("A", 2), Sub("B", 2)}}, GenerableBlock{false, {Sub("C", 2)}}};
    DataGenerator generator(data);
    for (int round = 0; round < 3; ++round) {
        const std::string walked = Walk(generator);
        ASSERT_EQ(walked.size(), 6u) << walked;
        EXPECT_EQ(walked.substr(4), "CC");
        EXPECT_EQ(std::count(walked.begin(), walked.begin() + 4, 'A'), 2) << walked;
        generator.Reset();
    }

    EmptyGenerator empty;
    EXPECT_EQ(Walk(empty), "");
    GenerableData nothing;
    DataGenerator none(nothing);
    EXPECT_EQ(Walk(none), "");
    // Bad data: a Count of 0 yields nothing.
    BlockGenerator zero(GenerableBlock{false, {Sub("A", 0)}});
    EXPECT_EQ(Walk(zero), "");
}

TEST_F(SpawnGeneratorTest, ARandomBlockDrawsAmongSubblocksWithEqualChance) {
    // A (1) and B (5): the first spawn is A about half the time, not one time in six.
    int firstA = 0;
    const int runs = 2000;
    for (int i = 0; i < runs; ++i) {
        BlockGenerator block(GenerableBlock{true, {Sub("A", 1), Sub("B", 5)}});
        const std::string walked = Walk(block);
        ASSERT_EQ(walked.size(), 6u);
        ASSERT_EQ(std::count(walked.begin(), walked.end(), 'A'), 1);
        firstA += walked[0] == 'A' ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(firstA) / runs, 0.5, 0.05);
}

TEST_F(SpawnGeneratorTest, ModifiersSetHealthByProgressAndReplaceTheAttacks) {
    Engine::GameObject* go = CreateObject("Zombie");
    auto* entity = go->AddComponent<HitEntity>();
    auto* attacker = go->AddComponent<Vorbek::AttaskSystem::AnimatedAttackBehaviour>();
    attacker->SetAttacks({nullptr});

    SimpleHitEntityModifier simple;
    simple.m_Health = 250;
    simple.Modify(*entity);
    EXPECT_EQ(entity->Health.Max, 250);
    EXPECT_EQ(entity->Health.Current, 250);
    EXPECT_TRUE(attacker->Attacks().empty());

    // Survival: minutes survived; 90 s is 1.5 on the curve, past its last key the line.
    SurvivalHitEntityModifier survival;
    survival.HealthCurve = Engine::AnimationCurve{{0.0f, 100.0f}, {1.0f, 200.0f}, {2.0f, 300.0f}};
    survival.HealthInfiniteCoef = 50;
    survival.HealthInfiniteOffset = 1000;
    SurvivalTimer::Start();
    RunFor(90.0);
    survival.Modify(*entity);
    EXPECT_NEAR(entity->Health.Max, survival.HealthCurve.Evaluate(SurvivalTimer::CurrentTime() / 60.0f), 0.01);
    EXPECT_NEAR(entity->Health.Max, 250, 5);
    RunFor(90.0);  // 3 minutes
    survival.Modify(*entity);
    EXPECT_NEAR(entity->Health.Max, 1000 + 50 * 3, 1);
    SurvivalTimer::IsStarted = false;

    // Wave: before the first wave 1, on the curve, then the line; a curve without keys is always the line.
    WaveHitEntityModifier wave;
    wave.HealthCurve = Engine::AnimationCurve{{0.0f, 100.0f}, {4.0f, 500.0f}};
    wave.HealthInfiniteCoef = 200;
    wave.HealthInfiniteOffset = 10;
    WaveHitEntityModifier linear;
    linear.HealthInfiniteCoef = 3;
    linear.HealthInfiniteOffset = 7;
    const struct {
        int number;
        float health;
        float linearHealth;
    } cases[] = {{-1, 1, 1}, {0, 100, 7}, {4, 500, 19}, {5, 1010, 22}};
    for (const auto& c : cases) {
        ArenaWave::SetNumber(c.number);
        wave.Modify(*entity);
        EXPECT_NEAR(entity->Health.Max, c.health, 0.01) << c.number;
        linear.Modify(*entity);
        EXPECT_NEAR(entity->Health.Max, c.linearHealth, 0.01) << c.number;
    }
    EXPECT_EQ(linear.LastCurveTime(), -1);
}

}  // namespace
