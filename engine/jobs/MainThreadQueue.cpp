/*
 * Collects calls from any thread in one locked list and runs them on the main thread when
 * JobsSystem calls Drain. Each entry carries a generation number. A runtime reset raises the
 * current number and empties the list, so outdated work is refused on posting or skipped while
 * draining.
 */
#include "engine/jobs/MainThreadQueue.h"

#include "engine/core/PlayerLoop.h"
#include "engine/core/Runtime.h"
#include "engine/jobs/JobsSystem.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Engine {
namespace {

struct Entry {
    std::uint64_t generation;
    std::function<void()> call;
};

struct QueueState {
    std::mutex mutex;
    std::vector<Entry> entries;
    std::atomic<std::uint64_t> generation{1};
    // Taken when Q() first runs, which g_mainThreadRecorded forces during static initialisation.
    std::thread::id mainThread = std::this_thread::get_id();
    bool resetHooked = false;
};

QueueState& Q() {
    static QueueState q;
    return q;
}

// Static initialisation runs on the process's main thread.
[[maybe_unused]] const bool g_mainThreadRecorded = [] {
    (void)Q();
    return true;
}();

void HookReset() {
    QueueState& q = Q();
    // Read without the lock because Attach, the one caller, has already checked the thread. The
    // flag keeps repeated Attach calls from subscribing again.
    if (q.resetHooked) return;
    q.resetHooked = true;
    Runtime::resetting() += [] {
        QueueState& s = Q();
        std::vector<Entry> dropped;
        {
            std::lock_guard lock(s.mutex);
            // Raised under the lock that PostForGeneration holds for its comparison, so an
            // outdated entry is either swapped out here or refused there, never left in the list.
            s.generation.fetch_add(1);
            dropped.swap(s.entries);
        }
        // Destroyed outside the lock: captured state may post again while it goes.
    };
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> call) { PostForGeneration(generation(), std::move(call)); }

void MainThreadQueue::PostForGeneration(std::uint64_t gen, std::function<void()> call) {
    if (!call) return;
    QueueState& q = Q();
    {
        std::lock_guard lock(q.mutex);
        if (gen != q.generation.load()) return;
        q.entries.push_back(Entry{gen, std::move(call)});
    }
    // A worker's post only queues the call; it can't create the system, so code that schedules
    // work attaches beforehand.
    if (IsMainThread()) Attach();
}

void MainThreadQueue::Attach() {
    if (!IsMainThread()) return;
    HookReset();
    Runtime::GetOrCreateSystem<Detail::JobsSystem>();
}

bool MainThreadQueue::Drain() {
    if (!IsMainThread()) return false;
    QueueState& q = Q();
    std::vector<Entry> batch;
    {
        std::lock_guard lock(q.mutex);
        // Taking the whole list lets the calls run unlocked, so they may Post without deadlock.
        batch.swap(q.entries);
    }
    for (Entry& e : batch) {
        // Checked per entry because a call may reset the runtime: if the first of three raises the
        // generation from 1 to 2, the other two are skipped.
        if (e.generation != q.generation.load()) continue;
        GuardedCall(nullptr, "main-thread call", [&] { e.call(); });
    }
    return true;
}

std::size_t MainThreadQueue::pendingCount() {
    QueueState& q = Q();
    std::lock_guard lock(q.mutex);
    return q.entries.size();
}

bool MainThreadQueue::IsMainThread() { return std::this_thread::get_id() == Q().mainThread; }

void MainThreadQueue::SetMainThread() { Q().mainThread = std::this_thread::get_id(); }

std::uint64_t MainThreadQueue::generation() { return Q().generation.load(); }

namespace Detail {
void JobsSystem::BeforeUpdate() { MainThreadQueue::Drain(); }
}  // namespace Detail

}  // namespace Engine
