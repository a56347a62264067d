// The timing test's two loops: when they report, with which bound, and that two runs share it without a data
// race (run this binary under SANITIZE=thread).
#include "game/tools/debug/LightPolesSynching.h"

#include "tests/support/TestWorld.h"

#include "engine/jobs/BackgroundTask.h"

#include <chrono>
#include <regex>
#include <thread>

using Game::Tools::LightPolesSynching;

namespace {

class LightPolesSynchingTest : public Engine::Testing::TestWorld {
protected:
    // The background loops have ended (their log lines are in).
    static void WaitForWorkers() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Engine::BackgroundTask::pendingCount() > 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(Engine::BackgroundTask::pendingCount(), 0);
    }
    static std::vector<double> Took(const Engine::Testing::LogCapture& log, int loop) {
        const std::regex re("Time took " + std::to_string(loop) + ": ([0-9.e+-]+)");
        std::vector<double> seconds;
        std::smatch m;
        for (const std::string& line : log.lines())
            if (std::regex_search(line, m, re)) seconds.push_back(std::stod(m[1]));
        return seconds;
    }
};

TEST_F(LightPolesSynchingTest, BothLoopsReportOnceTwoSecondsInAndNotForAnEmptyOrNegativeLength) {
    const struct {
        int length;
        std::size_t reports;
    } cases[] = {{3, 1}, {1, 1}, {0, 0}, {-2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        Engine::Testing::LogCapture log;
        auto* timing = CreateWith<LightPolesSynching>("Timing");
        timing->length = c.length;
        RunFor(1.9);
        EXPECT_TRUE(Took(log, 3).empty()) << "nothing before 2 s";
        RunFor(0.2);
        WaitForWorkers();
        EXPECT_EQ(Took(log, 1).size(), c.reports);
        EXPECT_EQ(Took(log, 3).size(), c.reports);
        if (c.length == 3 && !Took(log, 1).empty()) {
            EXPECT_GE(Took(log, 1)[0], 0.002) << "two pauses before the last step";
        }
        if (c.length >= 0) {
            EXPECT_EQ(LightPolesSynching::checkLength.load(), c.length);
        }
        Engine::Object::DestroyImmediate(timing->gameObject());
    }
}

TEST_F(LightPolesSynchingTest, ASecondRunChangesTheBoundOfAFirstRunStillGoing) {
    Engine::Testing::LogCapture log;
    auto* first = CreateWith<LightPolesSynching>("First");
    first->length = 400;
    RunFor(2.0 + kStep);
    // The first background loop is some steps in (it needs at least 400 ms); a bound of 2 it has passed already
    // ends it without a report, as its step index plus one never equals it again.
    auto* second = CreateWith<LightPolesSynching>("Second");
    second->length = 2;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    RunFor(2.0 + kStep);
    WaitForWorkers();
    EXPECT_EQ(LightPolesSynching::checkLength.load(), 2);
    EXPECT_EQ(Took(log, 3).size(), 2u) << "each main-thread loop reports";
    EXPECT_EQ(Took(log, 1).size(), 1u) << "only the second background loop reports";
}

TEST_F(LightPolesSynchingTest, TheBackgroundLoopsHandleCompletesWhenItsLoopEnds) {
    LightPolesSynching::checkLength = 2;
    LightPolesSynching::t1 = LightPolesSynching::Clock::now().time_since_epoch().count();
    Engine::Testing::LogCapture log;
    Engine::JobHandle loop = CreateWith<LightPolesSynching>("Timing")->Method1();
    loop.Complete();
    EXPECT_TRUE(loop.IsCompleted());
    ASSERT_EQ(Took(log, 1).size(), 1u);
    EXPECT_GE(Took(log, 1)[0], 0.001) << "its only pause before the last step";
}

}  // namespace
