// CPU particles through the player loop, without a window.
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::TestWorld;

// Runs particle systems on the CPU by stepping the player loop in frames of 0.02 s, then counts
// particles or reads their state. The helper makes a system that is silent and has a fixed seed,
// so each particle seen comes from what the test sets up: a rate, a burst or a direct Emit. Long
// lifetimes are used where a count must not be disturbed by particles dying, and short ones where
// dying is the point. Later tests cover limits, pausing, enabling and repeatable seeds.
class ParticleSystemTest : public TestWorld {
protected:
    // A system that emits nothing by itself until told.
    ParticleSystem* MakeSystem(const char* name = "Particles", GameObject* parent = nullptr) {
        auto* ps = CreateObject(name, parent)->AddComponent<ParticleSystem>();
        ps->main().playOnAwake = false;
        // By default a system emits at a steady rate, which would add to the counts in the tests.
        ps->emission().rateOverTime = MinMaxCurve(0.0f);
        ps->SetUseAutoRandomSeed(false);
        ps->SetRandomSeed(1);
        return ps;
    }
};

// A frame of 0.02 s at 10 per second is worth 0.2 of a particle, so the system has to carry the
// fraction over: rounding in each frame would emit nothing. The lifetime of 100 s keeps every
// particle alive.
TEST_F(ParticleSystemTest, RateOverTimeEmitsAtTheGivenRate) {
    auto* ps = MakeSystem();
    ps->emission().rateOverTime = MinMaxCurve(10.0f);
    ps->main().startLifetime = MinMaxCurve(100.0f);
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->isEmitting());
    RunFor(1.0);
    EXPECT_EQ(ps->particleCount(), 10);
    RunFor(0.5);
    EXPECT_EQ(ps->particleCount(), 15);
}

TEST_F(ParticleSystemTest, BurstsFireOnceOrEveryInterval) {
    auto* ps = MakeSystem();
    ps->main().startLifetime = MinMaxCurve(100.0f);
    // Longer than the whole run, so the bursts do not start over with a new cycle.
    ps->main().duration = 10.0f;
    // Time, count, number of cycles and interval. The second burst fires 2 particles at 0.5, 0.7
    // and 0.9 s, so the totals are 5, then 5 + 2 = 7 after 0.52 s and 5 + 6 = 11 after 1.52 s.
    ps->emission().bursts = {ParticleBurst{0.0f, 5, 1, 0.1f}, ParticleBurst{0.5f, 2, 3, 0.2f}};
    ps->Play();
    Step(1);
    EXPECT_EQ(ps->particleCount(), 5);
    RunFor(0.5);
    EXPECT_EQ(ps->particleCount(), 7);
    RunFor(1.0);
    EXPECT_EQ(ps->particleCount(), 11) << "the second burst fires three times in all";
}

TEST_F(ParticleSystemTest, ParticlesDieAfterTheirLifetimeAndTheCountIsCapped) {
    auto* ps = MakeSystem();
    ps->main().startLifetime = MinMaxCurve(0.5f);
    ps->main().maxParticles = 20;
    // Emit works without Play. What does not fit under the maximum is dropped: 20 of 50 are made.
    ps->Emit(50);
    EXPECT_EQ(ps->particleCount(), 20);
    RunFor(0.4);
    EXPECT_EQ(ps->particleCount(), 20);
    RunFor(0.2);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, VelocityGravityAndSimulationSpace) {
    auto* ps = MakeSystem();
    ps->shape().enabled = false;  // from the origin along +Z
    ps->main().startSpeed = MinMaxCurve(2.0f);
    ps->main().gravityModifier = MinMaxCurve(1.0f);
    ps->main().simulationSpace = ParticleSystemSimulationSpace::World;
    ps->transform()->SetPosition(Vector3(5, 0, 0));
    ps->Emit(1);
    Step(50);  // one second
    ASSERT_EQ(ps->particleCount(), 1);
    const auto& p = ps->particles()[0];
    EXPECT_NEAR(p.position.x, 5.0f, 1e-4f);
    EXPECT_NEAR(p.position.z, 2.0f, 1e-3f);
    EXPECT_NEAR(p.velocity.y, -9.81f, 1e-3f);
    // Velocity is updated before position, so the fall is 9.81 * 0.02² * (1 + 2 + ... + 50) = 5.00
    // instead of the exact 4.91. The tolerance of 0.15 leaves room for that.
    EXPECT_NEAR(p.position.y, -9.81f * 0.5f, 0.15f) << "semi-implicit steps of 0.02 s";

    // In local space the particles ride with the system.
    auto* local = MakeSystem("Local");
    local->shape().enabled = false;
    local->main().startSpeed = MinMaxCurve(0.0f);
    local->Emit(1);
    // Moved after the particle was made. The stored position is relative to the system and stays
    // zero, while the bounds are in world space and follow to z = 7.
    local->transform()->SetPosition(Vector3(0, 0, 7));
    Step(1);
    EXPECT_EQ(local->particles()[0].position, Vector3::zero);
    EXPECT_NEAR(local->bounds().center().z, 7.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheChildren) {
    auto* root = MakeSystem("Root");
    auto* child = MakeSystem("Child", root->gameObject());
    for (auto* ps : {root, child}) {
        ps->emission().rateOverTime = MinMaxCurve(50.0f);
        ps->main().startLifetime = MinMaxCurve(0.3f);
    }
    root->Play();
    EXPECT_TRUE(child->isPlaying());
    RunFor(0.2);
    EXPECT_GT(child->particleCount(), 0);
    root->Stop();
    EXPECT_FALSE(child->isEmitting());
    const int left = child->particleCount();
    EXPECT_GT(left, 0) << "stopping lets the particles live out their lives";
    // Longer than the lifetime of 0.3 s, so even the particles made just before the stop are gone.
    RunFor(0.4);
    EXPECT_EQ(child->particleCount(), 0);
    // With false the call stays with the root. The child, stopped above, must not start again.
    root->Play(false);
    EXPECT_TRUE(root->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    root->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(root->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ANonLoopingSystemEndsAndRunsItsStopAction) {
    auto* ps = MakeSystem();
    ps->main().loop = false;
    // Emission ends at 0.5 s and the last particle can live until 0.7 s. The stop action waits for
    // that, so the object is still active at 0.5 s and inactive at 0.8 s.
    ps->main().duration = 0.5f;
    ps->main().startLifetime = MinMaxCurve(0.2f);
    ps->main().stopAction = ParticleSystemStopAction::Disable;
    ps->emission().rateOverTime = MinMaxCurve(20.0f);
    ps->Play();
    RunFor(0.5);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->gameObject()->activeSelf());
    RunFor(0.3);
    EXPECT_FALSE(ps->gameObject()->activeSelf()) << "disabled once the last particle died";
}

TEST_F(ParticleSystemTest, ReadAndWriteTheParticleArray) {
    auto* ps = MakeSystem();
    ps->main().startLifetime = MinMaxCurve(10.0f);
    ps->Emit(4);
    // The buffer may be larger than needed: GetParticles fills the front and returns how many
    // entries are valid, and the rest must not be read as particles.
    std::vector<ParticleSystem::Particle> particles(10);
    ASSERT_EQ(ps->GetParticles(particles), 4);
    for (int i = 0; i < 4; ++i) {
        particles[static_cast<std::size_t>(i)].position = Vector3(static_cast<float>(i), 0, 0);
        particles[static_cast<std::size_t>(i)].velocity = Vector3::zero;
        particles[static_cast<std::size_t>(i)].startColor = Color32(255, 255, 255, 0);
    }
    particles[3].remainingLifetime = 0;  // gone at once
    // Entries with no lifetime left are dropped while the order of the others is kept, so 3 remain
    // and index 2 is still the one at x = 2.
    ps->SetParticles(particles, 4);
    ASSERT_EQ(ps->particleCount(), 3);
    EXPECT_EQ(ps->particles()[2].position, Vector3(2, 0, 0));
    EXPECT_EQ(ps->particles()[1].startColor.a, 0);
    // With zero velocity a step must leave the written positions as they are.
    Step(1);
    EXPECT_EQ(ps->particles()[2].position, Vector3(2, 0, 0));
}

TEST_F(ParticleSystemTest, SizeAndColourOverLifetime) {
    auto* ps = MakeSystem();
    ps->main().startLifetime = MinMaxCurve(1.0f);
    ps->main().startSize = MinMaxCurve(2.0f);
    ps->main().startColor = MinMaxGradient(Color(1, 0.5f, 0.5f, 1));
    ps->sizeOverLifetime().enabled = true;
    // The curve multiplies the start size: halfway through life it gives 0.5, and 2 * 0.5 = 1.
    ps->sizeOverLifetime().size = MinMaxCurve(1.0f, AnimationCurve::Linear(0, 1, 1, 0));
    ps->colorOverLifetime().enabled = true;
    Gradient fade;
    fade.SetKeys({GradientColorKey(Color::white, 0), GradientColorKey(Color::white, 1)},
                 {GradientAlphaKey(1, 0), GradientAlphaKey(0, 1)});
    // Multiplied with the start colour as well. The gradient stays white, so green remains 0.5,
    // while alpha falls to 1 * 0.5 at half the lifetime.
    ps->colorOverLifetime().color = MinMaxGradient(fade);
    ps->Emit(1);
    RunFor(0.5);
    const auto& p = ps->particles()[0];
    EXPECT_NEAR(ps->CurrentSize(p), 1.0f, 0.03f);
    const Color c = ps->CurrentColor(p);
    EXPECT_NEAR(c.g, 0.5f, 0.01f);
    EXPECT_NEAR(c.a, 0.5f, 0.03f);
}

TEST_F(ParticleSystemTest, TheQualityLevelsBudgetCapsAllSystemsTogether) {
    QualityLevel level = QualitySettings::current();
    level.particleBudget = 30;
    // Writes the level back with a single field changed. The budget is shared: A takes 20 of the
    // 30, so B gets the 10 that are left, though its own maximum would allow more.
    QualitySettings::SetLevel(QualitySettings::GetQualityLevel(), level);
    auto* a = MakeSystem("A");
    auto* b = MakeSystem("B");
    a->main().startLifetime = b->main().startLifetime = MinMaxCurve(1.0f);
    a->Emit(20);
    b->Emit(20);
    EXPECT_EQ(a->particleCount(), 20);
    EXPECT_EQ(b->particleCount(), 10);
    // Past the lifetime of 1 s, so both systems are empty and the full 30 are free again.
    RunFor(1.1);
    b->Emit(20);
    EXPECT_EQ(b->particleCount(), 20) << "dead particles give their budget back";
}

TEST_F(ParticleSystemTest, UnscaledSystemsRunWhileTheGameIsPaused) {
    auto* scaled = MakeSystem("Scaled");
    auto* unscaled = MakeSystem("Unscaled");
    unscaled->main().useUnscaledTime = true;
    for (auto* ps : {scaled, unscaled}) {
        ps->emission().rateOverTime = MinMaxCurve(10.0f);
        ps->main().startLifetime = MinMaxCurve(100.0f);
        ps->Play();
    }
    // Scaled time now stands still, so the first system gets no time to emit in, while the other
    // still gets its full second.
    Time::SetTimeScale(0);
    RunFor(1.0);
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_EQ(unscaled->particleCount(), 10);
    // The time scale is global, so it is put back for whatever runs next. The checks above do not
    // end the test when they fail, so this line is still reached.
    Time::SetTimeScale(1);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWhenTheObjectIsEnabledAndDisablingClears) {
    // Made directly and not with the helper, which turns play on awake off.
    auto* ps = CreateObject("Fx")->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying()) << "play on awake is on by default";
    RunFor(0.5);
    EXPECT_GT(ps->particleCount(), 0);
    // Deactivating stops the system and clears it at once, without letting the particles live on,
    // unlike Stop.
    ps->gameObject()->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, SeededSystemsRepeatThemselves) {
    // Each run uses a new system, so no random state is carried over from the one before. The seed
    // is set before Emit, since the random speed and direction are drawn when a particle is made.
    auto run = [this](std::uint32_t seed) {
        auto* ps = MakeSystem();
        ps->SetRandomSeed(seed);
        ps->main().startSpeed = MinMaxCurve(1.0f, 5.0f);
        ps->shape().shapeType = ParticleSystemShapeType::Sphere;
        ps->Emit(5);
        Step(3);
        // The positions are copied out because the particles go away with the system.
        std::vector<Vector3> positions;
        for (const auto& p : ps->particles()) positions.push_back(p.position);
        Object::DestroyImmediate(ps->gameObject());
        return positions;
    };
    const auto first = run(42);
    const auto again = run(42);
    const auto other = run(43);
    // Must hold before the first element is read below.
    ASSERT_EQ(first.size(), 5u);
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(first[i].Equals(again[i]));
    EXPECT_FALSE(first[0].Equals(other[0]));
}

}  // namespace
}  // namespace Engine
