// Time, physics stepping and the system phases of the player loop.
#include "tests/support/TestWorld.h"

#include <string>
#include <vector>

using namespace Engine;
using Engine::Testing::TestWorld;

namespace {

// Components and engine systems write to the same list, which makes the order of a whole frame
// visible in one place.
std::vector<std::string> g_order;

class TimeProbe : public Behaviour {
    ENGINE_COMPONENT(TimeProbe)
public:
    std::vector<float> fixedDeltas, fixedTimes, frameDeltas;
    std::vector<bool> inFixed;
    void FixedUpdate() override {
        // During a physics step deltaTime and time give the values of the fixed clock, not those
        // of the frame; the two lists keep them apart.
        fixedDeltas.push_back(Time::deltaTime());
        fixedTimes.push_back(Time::time());
        inFixed.push_back(Time::inFixedTimeStep());
        g_order.push_back("FixedUpdate");
    }
    void Update() override {
        frameDeltas.push_back(Time::deltaTime());
        inFixed.push_back(Time::inFixedTimeStep());
        g_order.push_back("Update");
    }
    void LateUpdate() override { g_order.push_back("LateUpdate"); }
};

class TimeTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        g_order.clear();
    }
};

struct StepCase {
    std::vector<double> frames;
    int steps;
};

class PhysicsSteps : public TimeTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PhysicsSteps, RunWhileTheFixedClockIsBehind) {
    // Frames of different lengths feed the same clock, and what is left over from one carries into
    // the next: 0.01 three times gives one step, with 0.01 remaining.
    for (double dt : GetParam().frames) Frame(dt);
    EXPECT_EQ(Time::fixedStepCount(), GetParam().steps);
    // The fixed clock does not run ahead of game time and stays less than one step behind it. The
    // margin covers rounding in the sums.
    EXPECT_LE(Time::fixedTimeAsDouble(), Time::timeAsDouble() + 1e-9);
    EXPECT_GT(Time::fixedTimeAsDouble() + 0.02, Time::timeAsDouble());
}

INSTANTIATE_TEST_SUITE_P(Table, PhysicsSteps,
                         ::testing::Values(StepCase{{0.02, 0.02, 0.02}, 3}, StepCase{{0.01, 0.01, 0.01}, 1},
                                           StepCase{{0.05}, 2}, StepCase{{1.0 / 60, 1.0 / 60, 1.0 / 60}, 2},
                                           StepCase{{0.1}, 5},
                                           // A long frame is capped at maximumDeltaTime (0.3333333 s).
                                           StepCase{{2.0}, 16}, StepCase{{0.0}, 0}));

TEST_F(TimeTest, DeltasClocksAndCounters) {
    auto* p = CreateWith<TimeProbe>("p");
    Step(3);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_FLOAT_EQ(Time::time(), 0.06f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.06f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.06f) << "the manual clock moves with the frames";
    EXPECT_EQ(p->fixedDeltas, (std::vector<float>{0.02f, 0.02f, 0.02f}));
    EXPECT_EQ(p->frameDeltas, (std::vector<float>{0.02f, 0.02f, 0.02f}));
    EXPECT_EQ(p->fixedTimes, (std::vector<float>{0.02f, 0.04f, 0.06f}));
    // Each frame has one physics step followed by one Update, so the flag alternates and must be
    // off again when Update runs.
    EXPECT_EQ(p->inFixed, (std::vector<bool>{true, false, true, false, true, false}));

    Frame(2.0);
    // The cap applies to scaled time; the unscaled delta reports the full frame.
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.0f);
    EXPECT_NEAR(Time::deltaTime(), 0.3333333f, 1e-6f) << "capped";

    Time::SetTimeScale(0.5f);
    Frame(0.04);
    // 0.04 s at half scale.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.04f);
    // A fixed step of 0.02 s of game time takes 0.02 / 0.5 = 0.04 s of real time at half scale.
    EXPECT_FLOAT_EQ(Time::fixedUnscaledDeltaTime(), 0.04f);
}

TEST_F(TimeTest, SettersRefuseNonsense) {
    EXPECT_THROW(Time::SetTimeScale(-1.0f), Error);
    EXPECT_THROW(Time::SetFixedDeltaTime(0.0f), Error);
    EXPECT_THROW(Time::SetMaximumDeltaTime(-0.1f), Error);
    // A refused value must leave the earlier setting in place.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

class PhaseSystem : public EngineSystem {
public:
    int order() const override { return 10; }
    void Input() override { g_order.push_back("Input"); }
    void BeforePhysicsStep() override { g_order.push_back("BeforePhysicsStep"); }
    // Written in hundredths of a second, so a 0.02 step reads "PhysicsStep 2".
    void PhysicsStep(float dt) override { g_order.push_back("PhysicsStep " + std::to_string(static_cast<int>(dt * 100))); }
    void BeforeUpdate() override { g_order.push_back("BeforeUpdate"); }
    void AfterUpdate() override { g_order.push_back("AfterUpdate"); }
    void Tweens() override { g_order.push_back("Tweens"); }
    void Animation() override { g_order.push_back("Animation"); }
    void BeforeLateUpdate() override { g_order.push_back("BeforeLateUpdate"); }
    void AfterLateUpdate() override { g_order.push_back("AfterLateUpdate"); }
    void Render() override { g_order.push_back("Render"); }
    void EndOfFrame() override { g_order.push_back("EndOfFrame"); }
    void Reset() override { ++resets; }
    // Static, because the reset removes the system itself and the count has to be readable
    // afterwards.
    static inline int resets = 0;
};

class EarlySystem : public EngineSystem {
public:
    // Lower numbers run first. This system is created after PhaseSystem, so its early place can
    // come only from this value.
    int order() const override { return -5; }
    void Input() override { g_order.push_back("EarlyInput"); }
};

class ThrowingSystem : public EngineSystem {
public:
    // Fails in every frame. The expected list still ends with Render and EndOfFrame, so an error
    // in one system must not cut the frame short for the others.
    void Render() override { throw Error("render failed"); }
};

TEST_F(TimeTest, SystemsPlugIntoEachPhaseInOrder) {
    CreateWith<TimeProbe>("p");
    PhaseSystem& s = Runtime::GetOrCreateSystem<PhaseSystem>();
    // Asking again returns the same system and does not make a second one.
    EXPECT_EQ(&Runtime::GetOrCreateSystem<PhaseSystem>(), &s);
    Runtime::GetOrCreateSystem<EarlySystem>();
    Runtime::GetOrCreateSystem<ThrowingSystem>();
    Step();
    g_order.clear();
    Step();
    EXPECT_EQ(g_order, (std::vector<std::string>{"EarlyInput", "Input", "BeforePhysicsStep", "FixedUpdate",
                                                 "PhysicsStep 2", "BeforeUpdate", "Update", "AfterUpdate", "Tweens",
                                                 "Animation", "BeforeLateUpdate", "LateUpdate", "AfterLateUpdate",
                                                 "Render", "EndOfFrame"}));
    EXPECT_EQ(Runtime::systems().front(), Runtime::FindSystem<EarlySystem>());
    // The count is shared by the whole process and may hold resets from earlier tests.
    PhaseSystem::resets = 0;
    Runtime::Reset();
    EXPECT_EQ(PhaseSystem::resets, 1);
    EXPECT_EQ(Runtime::FindSystem<PhaseSystem>(), nullptr) << "systems go with the reset";
}

TEST_F(TimeTest, FrameInsideAFrameIsRefused) {
    class Nested : public Behaviour {
        ENGINE_COMPONENT(Nested)
    public:
        // Runs during the outer frame's update, so the loop is entered a second time while its
        // first call is still active.
        void Update() override { PlayerLoop::Frame(0.02); }
    };
    Testing::LogCapture log;
    CreateWith<Nested>("n");
    Step();
    // The refused inner call must not advance the counter; the outer frame is the one that counts.
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_TRUE(log.Contains("inside a frame", LogLevel::Error));
    // The loop must also be back at rest after the error, or the next frame would be taken for a
    // nested one.
    EXPECT_EQ(PlayerLoop::phase(), LoopPhase::Idle);
}

}  // namespace
