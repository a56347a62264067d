// The demo's small utilities: the health bar's holder, the named stopwatches and the chase camera.
#include "game/tools/debug/SmoothFollow2.h"
#include "game/tools/demo/HealthBar.h"
#include "game/tools/demo/Profiler.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

using Game::Character::Extras::HealthBar;
using Game::Character::Utils::Profiler;
using Game::Tools::SmoothFollow2;

namespace {

using HealthBarTest = Engine::Testing::TestWorld;

// Three helpers are checked by their results: a health bar reached through a static instance,
// stopwatches kept by name in shared storage, and a camera that eases toward a target. The
// stopwatches outlive a single test, so their test clears them before and after.
TEST_F(HealthBarTest, ANegativeHealthKeepsASliverAndZeroStaysZero) {
    auto* bar = CreateWith<HealthBar>("Bar");
    EXPECT_EQ(HealthBar::Instance.Get(), bar);
    const struct {
        float given, stored;
    } cases[] = {{-5.0f, 0.1f}, {0.0f, 0.0f}, {42.0f, 42.0f}};
    for (const auto& c : cases) {
        bar->SetHealth(c.given);
        EXPECT_FLOAT_EQ(bar->health, c.stored) << c.given;
    }
}

TEST(ProfilerTest, StopOfAnUnknownSegmentThrowsAndAStartRestartsFromZero) {
    Profiler::Clear();
    EXPECT_THROW(Profiler::Stop("never"), std::out_of_range);
    Profiler::Start("load");
    // If the second start kept the old time, the result would show about 30 ms instead of 0. It
    // must also reuse the entry, leaving one result.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    Profiler::Start("load");
    Profiler::Stop("load");
    const auto results = Profiler::GetResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].rfind("load 0 [ms] | ", 0), 0u) << results[0];
    EXPECT_NE(results[0].find(" [us]"), std::string::npos);
    Profiler::Clear();
}

TEST(SmoothFollow2Test, TheYawTurnsTheShortWay) {
    const struct {
        // The result isn't wrapped: 350 to 10 goes up by 20 and ends at 370, not 10. t is held to
        // 0 to 1, so 2 gives 90 and -1 gives 0.
        float current, wanted, t, eased;
    } cases[] = {{0, 350, 1, -10}, {0, 350, 0.5f, -5}, {350, 10, 1, 370}, {0, 90, 2, 90}, {0, 90, -1, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(SmoothFollow2::EaseYaw(c.current, c.wanted, c.t), c.eased, 1e-4f) << c.current << " to " << c.wanted;
}

using SmoothFollow2WorldTest = Engine::Testing::TestWorld;

TEST_F(SmoothFollow2WorldTest, WithoutATargetTheCameraStaysAndWithOneItTrailsBehindAndAbove) {
    auto* follow = CreateWith<SmoothFollow2>("Camera");
    follow->transform()->SetPosition({3, 4, 5});
    Step(5);
    EXPECT_EQ(follow->transform()->position(), Engine::Vector3(3, 4, 5));
    Engine::GameObject* car = CreateObject("Car");
    follow->target = car->transform();
    // Ten seconds let the easing settle. The car stands at the origin, so the camera ends 5 above
    // it and 10 behind it along z.
    RunFor(10.0);
    EXPECT_NEAR(follow->transform()->position().y, 5.0f, 0.05f);
    EXPECT_NEAR(follow->transform()->position().z, -10.0f, 0.05f);
}

}  // namespace
