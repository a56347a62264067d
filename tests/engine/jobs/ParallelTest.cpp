// Parallel-for: coverage of the range, batches, failures, scheduled work and job objects.
#include "engine/jobs/NativeArray.h"
#include "engine/jobs/Parallel.h"
#include "tests/support/TestWorld.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <ostream>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace Engine;
using Engine::Testing::TestWorld;

namespace {

// A half-open range, so end itself is not visited, plus the requested batch size.
struct RangeCase {
    int begin;
    int end;
    int batch;
};
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// RangeCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << "[" << c.begin << ", " << c.end << ") in batches of " << c.batch; }

class ParallelForCoverage : public ::testing::TestWithParam<RangeCase> {};

// Each index has its own counter: 0 at the end means it was skipped, 2 that two batches
// overlapped. The counters are atomic because steps may run on several threads at once.
TEST_P(ParallelForCoverage, EveryIndexRunsExactlyOnce) {
    const RangeCase c = GetParam();
    // A reversed range such as [5, 2) gives -3, which must become 0 before it is turned into an
    // unsigned size.
    const int n = std::max(0, c.end - c.begin);
    std::vector<std::atomic<int>> hits(static_cast<std::size_t>(n));
    std::atomic<int> outside{0};
    Parallel::For(c.begin, c.end, [&](int i) {
        // A stray index is counted instead of used, as it would write outside the vector. In the
        // range from -7, index -7 lands in slot 0.
        if (i < c.begin || i >= c.end) {
            outside.fetch_add(1);
            return;
        }
        hits[static_cast<std::size_t>(i - c.begin)].fetch_add(1);
    }, c.batch);
    EXPECT_EQ(outside.load(), 0);
    for (int i = 0; i < n; ++i) EXPECT_EQ(hits[static_cast<std::size_t>(i)].load(), 1) << "index " << c.begin + i;
}

INSTANTIATE_TEST_SUITE_P(Ranges, ParallelForCoverage,
                         ::testing::Values(RangeCase{0, 0, 1},        // empty
                                           RangeCase{5, 2, 1},        // reversed: nothing
                                           RangeCase{0, 1, 1},        // one index
                                           RangeCase{-7, 9, 1},       // negative start
                                           RangeCase{0, 100, 0},      // batch 0 counts as 1
                                           RangeCase{0, 10, 64},      // batch bigger than the range
                                           RangeCase{3, 10003, 7},    // uneven batches
                                           RangeCase{0, 200000, 1}),  // many tiny steps
                         [](const ::testing::TestParamInfo<RangeCase>& info) {
                             const RangeCase& c = info.param;
                             // Test names may hold only letters, digits and underscores, so a
                             // minus sign becomes "m": the range from -7 to 9 in batches of 1 is
                             // named "fromm7to9by1".
                             auto num = [](int v) { return (v < 0 ? "m" : "") + std::to_string(v < 0 ? -v : v); };
                             return "from" + num(c.begin) + "to" + num(c.end) + "by" + num(c.batch);
                         });

TEST(ParallelFor, UsesSeveralThreadsForSlowSteps) {
    if (Parallel::maxConcurrency() < 2) GTEST_SKIP() << "single-threaded machine";
    std::mutex m;
    std::set<std::thread::id> threads;
    Parallel::For(0, 64, [&](int) {
        // The sleep gives other threads time to take a share before one thread has done
        // everything. It comes before the lock, since sleeping while holding the mutex would make
        // the steps wait for each other.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::lock_guard lock(m);
        threads.insert(std::this_thread::get_id());
    });
    EXPECT_GT(threads.size(), 1u);
}

// For() blocks until the range is done, so a step's exception can be rethrown in the calling
// thread with its type kept.
TEST(ParallelFor, StepExceptionReachesTheCaller) {
    EXPECT_THROW(Parallel::For(0, 1000, [](int i) {
        if (i == 500) throw std::runtime_error("step 500 failed");
    }), std::runtime_error);
}

class ScheduledParallelTest : public TestWorld {};

TEST_F(ScheduledParallelTest, CompleteWaitsAndCallbackRunsOnTheMainThreadNextFrame) {
    std::vector<std::atomic<int>> hits(1000);
    std::thread::id callbackThread;
    int callbacks = 0;
    JobHandle h = Parallel::Schedule(0, 1000, [&](int i) { hits[static_cast<std::size_t>(i)].fetch_add(1); },
                                     [&] {
                                         callbackThread = std::this_thread::get_id();
                                         ++callbacks;
                                     });
    h.Complete();
    EXPECT_TRUE(h.IsCompleted());
    // ASSERT stops at the first wrong counter, where EXPECT could print a thousand failures.
    for (auto& x : hits) ASSERT_EQ(x.load(), 1);
    EXPECT_EQ(callbacks, 0) << "the callback waits for the frame";
    Step();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    // A further frame shows that the callback was taken off the queue and does not run again.
    Step();
    EXPECT_EQ(callbacks, 1);
}

// The first Complete() throws and uses up the exception, the second returns quietly, and failed()
// stays true. This callback receives no outcome, so it runs after a failure too, and code that
// cares has to ask the handle.
TEST_F(ScheduledParallelTest, FailureIsHandedOverByCompleteOnceAndTheCallbackStillRuns) {
    bool called = false;
    JobHandle h = Parallel::Schedule(0, 10, [](int i) {
        if (i == 3) throw std::runtime_error("bad pole");
    }, [&] { called = true; });
    EXPECT_THROW(h.Complete(), std::runtime_error);
    EXPECT_TRUE(h.failed());
    EXPECT_NO_THROW(h.Complete());
    Step();
    EXPECT_TRUE(called);
}

TEST(JobHandleTest, DefaultAndCombinedHandles) {
    // A handle that was never given work counts as finished, so waiting on it returns at once.
    JobHandle none;
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_NO_THROW(none.Complete());

    std::atomic<bool> release{false};
    JobHandle slow = Parallel::Schedule(0, 1, [&](int) {
        while (!release.load()) std::this_thread::yield();
    });
    JobHandle fast = Parallel::Schedule(0, 1, [](int) {});
    // The combined handle is done only when both parts are. With the slow job held back by the
    // flag, finishing the fast one must not be enough.
    JobHandle both = JobHandle::CombineDependencies(slow, fast);
    fast.Complete();
    EXPECT_FALSE(both.IsCompleted());
    // This has to come before the wait below, which would otherwise never end. That wait also
    // keeps the flag alive for as long as the slow job reads it.
    release.store(true);
    both.Complete();
    EXPECT_TRUE(slow.IsCompleted());
}

// The shape the street-light job has: a job value with a shared array, scheduled and completed at once.
struct NameLengthJob : IJobParallelFor {
    // Copies of a NativeArray share one storage, as NativeArrayTest checks, so a job that is
    // copied still writes where the caller can read.
    NativeArray<int> lengths;
    // Shared ownership keeps the names alive for every copy of the job, and being const they can
    // be read from several threads without a lock.
    std::shared_ptr<const std::vector<std::string>> names;
    // Each index writes only its own slot, which is why parallel steps do not collide.
    void Execute(int index) override { lengths[index] = static_cast<int>((*names)[static_cast<std::size_t>(index)].size()); }
};

TEST(JobObjects, ScheduledCopyWritesIntoTheCallersArray) {
    auto names = std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"a", "bb", "ccc", ""});
    NameLengthJob job;
    job.names = names;
    job.lengths = NativeArray<int>(4, Allocator::TempJob);
    Schedule(job, job.lengths.Length(), 1).Complete();
    // Read after Complete(), when the workers have finished, and before Dispose(), which ends the
    // storage.
    EXPECT_EQ((std::vector<int>(job.lengths.begin(), job.lengths.end())), (std::vector<int>{1, 2, 3, 0}));
    job.lengths.Dispose();
    EXPECT_FALSE(job.lengths.IsCreated());

    // Zero steps over a zero-length array must schedule and complete like any other job.
    NameLengthJob empty;
    empty.names = names;
    empty.lengths = NativeArray<int>(0, Allocator::TempJob);
    EXPECT_NO_THROW(Schedule(empty, 0, 1).Complete());
}

TEST(NativeArrayTest, BadUseThrowsInsteadOfCorruptingMemory) {
    NativeArray<float> a(3, Allocator::Temp);
    // New elements start at zero. Valid indices here are 0 to 2, so both 3 and -1 are refused.
    EXPECT_FLOAT_EQ(a[2], 0.0f);
    EXPECT_THROW(a[3], Error);
    EXPECT_THROW(a[-1], Error);
    NativeArray<float> copy = a;
    copy[1] = 5.0f;
    EXPECT_FLOAT_EQ(a[1], 5.0f);
    // Disposing through one copy ends the storage for all of them; the other copy notices and
    // throws instead of reading freed memory.
    a.Dispose();
    EXPECT_FALSE(copy.IsCreated());
    EXPECT_THROW(copy[0], Error);
    EXPECT_THROW(NativeArray<int>(-1, Allocator::Temp), Error);
    // A default array has no storage at all, so even index 0 is out of reach.
    NativeArray<int> never;
    EXPECT_THROW(never[0], Error);
}

}  // namespace
