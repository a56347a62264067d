/*
 * Runs queued work in first-in, first-out order on threads that Submit starts as demand grows.
 * Each thread stays in Loop, sleeping on wake_ until there is work or the pool stops; mutex_
 * guards the queue, the counters and the stop flag.
 */
#include "engine/jobs/WorkerPool.h"

#include <algorithm>

namespace Engine::Detail {

WorkerPool& WorkerPool::Instance() {
    // hardware_concurrency may return 0, and the minimum of four leaves room for tasks that block.
    static WorkerPool pool(std::max(4, static_cast<int>(std::thread::hardware_concurrency())));
    return pool;
}

WorkerPool::WorkerPool(int maxThreads) : maxThreads_(std::max(1, maxThreads)) {}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // Joined without the lock, which the threads need to leave Loop.
    for (std::thread& t : threads_) {
        if (t.joinable()) t.join();
    }
}

void WorkerPool::Submit(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        queue_.push_back(std::move(work));
        // A new thread only when every existing one is busy.
        if (idle_ < static_cast<int>(queue_.size()) && static_cast<int>(threads_.size()) < maxThreads_) {
            // A woken thread counts as idle until it retakes the lock, hence the comparison with
            // the whole queue: one idle thread and two queued items start another thread.
            threads_.emplace_back([this] { Loop(); });
        }
    }
    wake_.notify_one();
}

int WorkerPool::pending() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(queue_.size()) + running_;
}

void WorkerPool::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        --idle_;
        if (stopping_) return;
        std::function<void()> work = std::move(queue_.front());
        queue_.pop_front();
        ++running_;
        lock.unlock();
        work();  // callers wrap their work; nothing escapes
        // Releases the captures while unlocked, so their destructors may call Submit.
        work = nullptr;
        lock.lock();
        --running_;
    }
}

}  // namespace Engine::Detail
