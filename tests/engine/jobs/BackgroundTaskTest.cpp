// Background tasks and the main-thread queue: where callbacks run, when, in which order, and what a reset
// drops.
#include "engine/jobs/BackgroundTask.h"
#include "engine/jobs/MainThreadQueue.h"
#include "tests/support/TestWorld.h"

#include <atomic>
#include <stdexcept>
#include <thread>

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

class BackgroundTaskTest : public TestWorld {};

// Complete() waits for the work but does not run the callback; that happens in the next Step().
// The callback's variables are thus touched on the main thread only, and workThread may be read
// once Complete() has returned.
TEST_F(BackgroundTaskTest, WorkRunsOffTheMainThreadAndTheOutcomeComesBackOnIt) {
    std::thread::id workThread;
    std::thread::id doneThread;
    TaskOutcome seen;
    int done = 0;
    JobHandle h = BackgroundTask::Run([&] { workThread = std::this_thread::get_id(); },
                                      [&](const TaskOutcome& o) {
                                          doneThread = std::this_thread::get_id();
                                          seen = o;
                                          ++done;
                                      });
    h.Complete();
    EXPECT_NE(workThread, std::this_thread::get_id());
    EXPECT_EQ(done, 0);
    Step();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(doneThread, std::this_thread::get_id());
    EXPECT_TRUE(seen.succeeded);
}

// A failure travels two ways: Complete() rethrows the exception to whoever waits, and the callback
// still gets an outcome with the text and the exception itself. Handling one does not use up the
// other.
TEST_F(BackgroundTaskTest, FailureReachesTheCallbackWithItsText) {
    TaskOutcome seen;
    JobHandle h = BackgroundTask::Run([] { throw std::runtime_error("no network"); },
                                      [&](const TaskOutcome& o) { seen = o; });
    EXPECT_THROW(h.Complete(), std::runtime_error);
    Step();
    EXPECT_FALSE(seen.succeeded);
    EXPECT_EQ(seen.error, "no network");
    EXPECT_TRUE(seen.exception);
}

TEST_F(BackgroundTaskTest, UnobservedFailureIsLogged) {
    // The capture has to exist before the task starts, or a quick failure could be logged before
    // anyone listens.
    LogCapture log;
    JobHandle h = BackgroundTask::Run([] { throw std::runtime_error("lost"); });
    EXPECT_THROW(h.Complete(), std::runtime_error);
    // No Step() comes before this check, so the warning must be out by the time Complete() throws,
    // and exactly once.
    EXPECT_EQ(log.Count("Background task failed: lost", LogLevel::Warning), 1);
}

// The flag is set only after the five frames, so a Step() that waited for running tasks would hang
// here instead of failing an expectation.
TEST_F(BackgroundTaskTest, SleepingTaskDoesNotHoldUpTheFrame) {
    std::atomic<bool> release{false};
    bool done = false;
    JobHandle h = BackgroundTask::Run([&] {
        while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }, [&](const TaskOutcome&) { done = true; });
    Step(5);
    EXPECT_FALSE(done);
    EXPECT_FALSE(h.IsCompleted());
    release.store(true);
    // Besides allowing the callback, this wait keeps the captured locals alive until the worker
    // has stopped reading them.
    h.Complete();
    Step();
    EXPECT_TRUE(done);
}

TEST_F(BackgroundTaskTest, ResetDropsTheCompletionOfAnOlderRuntime) {
    std::atomic<bool> release{false};
    bool done = false;
    JobHandle h = BackgroundTask::Run([&] {
        while (!release.load()) std::this_thread::yield();
    }, [&](const TaskOutcome&) { done = true; });
    // The reset comes while the work is still spinning, so the completion arises only afterwards
    // and belongs to the runtime that is gone. It must neither run in the two later frames nor
    // stay behind in the queue.
    Runtime::Reset();
    release.store(true);
    h.Complete();
    Step(2);
    EXPECT_FALSE(done);
    EXPECT_EQ(MainThreadQueue::pendingCount(), 0u);
}

class MainThreadQueueTest : public TestWorld {};

// Update() uses the pointer unchecked, so a test has to set it before the first Step() after
// creating the component.
class Recorder : public Behaviour {
    ENGINE_COMPONENT(Recorder)
public:
    std::vector<std::string>* out = nullptr;
    void Update() override { out->push_back("Update"); }
};

TEST_F(MainThreadQueueTest, PostsFromAnyThreadRunBeforeUpdateInPostingOrder) {
    std::vector<std::string> calls;
    auto* r = CreateWith<Recorder>("recorder");
    r->out = &calls;
    MainThreadQueue::Attach();
    std::thread other([&] {
        // The index is captured by value because the closure runs long after the loop variable has
        // gone. Only the posting happens on this thread; the vector is changed later, on the main
        // thread, so it needs no lock.
        for (int i = 0; i < 3; ++i) MainThreadQueue::Post([&calls, i] { calls.push_back("post" + std::to_string(i)); });
    });
    // Joining first makes sure all three posts are queued before the frame, which fixes the
    // expected order.
    other.join();
    EXPECT_TRUE(calls.empty());
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"post0", "post1", "post2", "Update"}));
}

TEST_F(MainThreadQueueTest, PostedWhileDrainingWaitsAFrameAndAFailingCallDoesNotStopTheRest) {
    LogCapture log;
    std::vector<int> calls;
    // The first frame runs 1, the throwing call and 2; the call posted from inside waits for the
    // second frame and adds 3. Were it drained at once, a callback that posts itself again could
    // keep a frame from ever ending.
    MainThreadQueue::Post([&] {
        calls.push_back(1);
        MainThreadQueue::Post([&] { calls.push_back(3); });
    });
    MainThreadQueue::Post([] { throw std::runtime_error("callback broke"); });
    MainThreadQueue::Post([&] { calls.push_back(2); });
    Step();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.Contains("callback broke", LogLevel::Error));
    Step();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

TEST_F(MainThreadQueueTest, DrainOffTheMainThreadRefuses) {
    bool ran = false;
    MainThreadQueue::Post([&] { ran = true; });
    // Starting at true means the false expected below must come from Drain() itself. The lambda
    // further down does the same with onMain.
    bool drained = true;
    std::thread other([&] { drained = MainThreadQueue::Drain(); });
    other.join();
    EXPECT_FALSE(drained);
    EXPECT_FALSE(ran);
    EXPECT_FALSE([] {
        bool onMain = true;
        std::thread t([&] { onMain = MainThreadQueue::IsMainThread(); });
        t.join();
        return onMain;
    }());
    EXPECT_TRUE(MainThreadQueue::IsMainThread());
}

}  // namespace
