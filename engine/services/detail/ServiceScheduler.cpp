#include "engine/services/detail/ServiceScheduler.h"

#include "engine/core/PlayerLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/jobs/MainThreadQueue.h"
#include "engine/services/ServicePanel.h"

#include <algorithm>
#include <utility>

namespace Engine::Detail {
namespace {

struct ResetHooks {
    std::vector<std::function<void()>> hooks;
    bool subscribed = false;
};

ResetHooks& Hooks() {
    static ResetHooks h;
    return h;
}

void SubscribeReset() {
    ResetHooks& h = Hooks();
    if (h.subscribed) return;
    h.subscribed = true;
    Runtime::resetting() += [] {
        ServiceScheduler::Instance().Clear();
        for (auto& hook : Hooks().hooks) GuardedCall(nullptr, "services reset", hook);
    };
}

}  // namespace

ServiceScheduler& ServiceScheduler::Instance() {
    static ServiceScheduler s;
    return s;
}

void ServiceScheduler::After(double delaySeconds, std::function<void()> action) {
    if (!action) return;
    const bool main = MainThreadQueue::IsMainThread();
    Op op;
    op.delay = Time::ToNanos(std::max(0.0, delaySeconds));
    if (main) {
        op.due = Time::unscaledTimeNanos() + op.delay;
        op.stamped = true;
    }
    op.action = std::move(action);
    {
        std::lock_guard lock(mutex_);
        op.sequence = nextSequence_++;
        ops_.push_back(std::move(op));
    }
    if (main) {
        Attach();
    } else {
        MainThreadQueue::Post([] { Attach(); });
    }
}

void ServiceScheduler::Tick() {
    const std::int64_t now = Time::unscaledTimeNanos();
    std::vector<Op> due;
    {
        std::lock_guard lock(mutex_);
        for (auto& op : ops_) {
            if (!op.stamped) {
                op.due = now + op.delay;
                op.stamped = true;
            }
        }
        auto split = std::stable_partition(ops_.begin(), ops_.end(), [now](const Op& op) { return op.due > now; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(ops_.end()));
        ops_.erase(split, ops_.end());
    }
    std::sort(due.begin(), due.end(), [](const Op& a, const Op& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    for (auto& op : due) GuardedCall(nullptr, "service step", op.action);
}

void ServiceScheduler::Clear() {
    std::vector<Op> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(ops_);
    }
    // Destroyed outside the lock: captured state may schedule again while it goes.
}

std::size_t ServiceScheduler::pendingCount() {
    std::lock_guard lock(mutex_);
    return ops_.size();
}

void ServiceScheduler::Deliver(std::function<void()> call) { MainThreadQueue::Post(std::move(call)); }

void ServiceScheduler::OnMainThread(std::function<void()> f) {
    if (MainThreadQueue::IsMainThread()) {
        Attach();
        f();
    } else {
        MainThreadQueue::Post(std::move(f));
    }
}

void ServiceScheduler::Attach() {
    if (!MainThreadQueue::IsMainThread()) return;
    SubscribeReset();
    MainThreadQueue::Attach();
    Runtime::GetOrCreateSystem<ServicesSystem>();
}

void ServiceScheduler::AddResetHook(std::function<void()> hook) { Hooks().hooks.push_back(std::move(hook)); }

void ServicesSystem::BeforeUpdate() {
    ServiceScheduler::Instance().Tick();
    ServicePanels::UpdatePresenter();
}

}  // namespace Engine::Detail
