#pragma once
// Internal to engine/jobs: the threads that run background tasks and scheduled parallel work.
// Threads start on demand up to a limit and stay; at exit the pool drops what is queued, lets running work
// end and joins its threads.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine::Detail {

class WorkerPool {
public:
    static WorkerPool& Instance();

    explicit WorkerPool(int maxThreads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Submit(std::function<void()> work);
    int maxThreads() const { return maxThreads_; }
    int pending();

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> threads_;
    int idle_ = 0;
    int running_ = 0;
    int maxThreads_;
    bool stopping_ = false;
};

}  // namespace Engine::Detail
