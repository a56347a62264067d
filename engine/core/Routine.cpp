// The routine scheduler and delayed calls.
#include "engine/core/Log.h"
#include "engine/core/RuntimeState.h"

#include <algorithm>

namespace Engine {

using Detail::RoutineTask;
using Detail::State;
using Detail::WaitKind;

namespace Detail {
namespace {

// Ends a task and frees its coroutine frames, but leaves the RoutineTask in the list, marked
// removed, until CompactRoutines or ClearRoutines. Passes that walk the list by index therefore
// keep valid positions and pointers.
void DestroyTask(RoutineTask* t) {
    if (t->removed) return;
    // Set before the frame is destroyed: destructors of the routine's locals run in there, and one
    // that stops this routine again must find nothing left to do.
    t->removed = true;
    auto& st = State();
    st.routinesById.erase(t->id);
    if (t->host && Object::Resolve(t->host->id())) --CoreAccess::routineCount(t->host);
    t->predicate = nullptr;
    if (t->top) {
        Routine::Handle top = std::exchange(t->top, {});
        top.destroy();  // destroys nested routines awaited by it as well
    }
}

// Stops a task; one that is running right now is destroyed when it next suspends.
void StopTask(RoutineTask* t) {
    if (t->removed) return;
    // A coroutine frame may only be destroyed while suspended, so for a running task the flag is
    // all that is set; Resume sees it once control comes back.
    t->stopped = true;
    if (!t->running) DestroyTask(t);
}

void Resume(RoutineTask* t) {
    if (t->removed || t->running) return;
    t->running = true;
    // Cleared before resuming, because the body may reach its next co_await inside resume(), and
    // SetWait then stores the new wait in these same fields. Clearing them afterwards would erase
    // it.
    t->kind = WaitKind::None;
    t->predicate = nullptr;
    // The innermost suspended coroutine is resumed, not top: when a routine awaits another, the
    // inner one holds the wait.
    std::coroutine_handle<> leaf = t->leaf;
    leaf.resume();
    t->running = false;
    if (t->finished || t->stopped || t->failed) DestroyTask(t);
}

bool HostAlive(const RoutineTask* t) { return t->host && Object::Resolve(t->host->id()); }

template <typename Ready>
void RunWaiting(Ready&& ready) {
    auto& tasks = State().routines;
    // The count is taken up front, so routines started during the pass wait for a later one.
    // Elements are fetched by index because such a start can reallocate the vector; the tasks
    // themselves do not move, being held by unique_ptr.
    const std::size_t n = tasks.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineTask* t = tasks[i].get();
        if (t->removed || t->running) continue;
        if (!HostAlive(t)) {
            DestroyTask(t);
            continue;
        }
        bool go = false;
        try {
            // A wait condition is user code and may throw. That ends only the routine it belongs
            // to, and the pass goes on with the rest.
            go = ready(*t);
        } catch (const std::exception& e) {
            LogException(t->host, "a routine's wait condition", e.what());
            DestroyTask(t);
            continue;
        } catch (...) {
            LogException(t->host, "a routine's wait condition", "unknown exception");
            DestroyTask(t);
            continue;
        }
        if (go) Resume(t);
    }
}

}  // namespace

// Called when a routine suspends on a wait. It records which coroutine to resume and when: target
// is a time in nanoseconds, while eligible is the first frame, or for PhysicsStep the first fixed
// step, in which the wait may end. Without a task there is nothing to schedule.
void SetWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> predicate) {
    RoutineTask* t = h.promise().task;
    if (!t) return;
    auto& st = State();
    t->leaf = h;
    t->kind = kind;
    t->predicate = std::move(predicate);
    const int frame = st.time.frameCount;
    switch (kind) {
        case WaitKind::Seconds:
            t->target = Time::timeNanos() + Time::ToNanos(seconds);
            // A wait begun in frame 10 cannot end before frame 11, even with zero seconds.
            t->eligible = frame + 1;
            break;
        case WaitKind::RealSeconds:
            t->target = st.time.unscaled + Time::ToNanos(seconds);
            t->eligible = frame + 1;
            break;
        case WaitKind::NextFrame:
        case WaitKind::Until:
        case WaitKind::While:
            t->eligible = frame + 1;
            break;
        case WaitKind::EndOfFrame:
            // Begun in frame 10 before the end-of-frame phase, the wait ends in frame 10. Begun
            // during that phase or Cleanup it gets 11, otherwise a loop awaiting EndOfFrame could
            // be due again in the same frame.
            t->eligible = (st.phase == LoopPhase::EndOfFrame || st.phase == LoopPhase::Cleanup) ? frame + 1 : frame;
            break;
        case WaitKind::PhysicsStep:
            // With fixedSteps at 7, a wait begun inside FixedUpdate may end at step 7, and one
            // begun elsewhere needs step 8.
            t->eligible = st.phase == LoopPhase::FixedUpdate ? st.time.fixedSteps : st.time.fixedSteps + 1;
            break;
        case WaitKind::None:
            break;
    }
}

void RunPhysicsStepRoutines() {
    const std::int64_t step = State().time.fixedSteps;
    RunWaiting([step](RoutineTask& t) { return t.kind == WaitKind::PhysicsStep && step >= t.eligible; });
}

void RunFrameRoutines() {
    const auto& time = State().time;
    const int frame = time.frameCount;
    RunWaiting([&](RoutineTask& t) {
        // Tested before the switch, so a predicate is not called in the frame that began the wait.
        if (frame < t.eligible) return false;
        switch (t.kind) {
            case WaitKind::NextFrame: return true;
            case WaitKind::Seconds: return time.time >= t.target;
            case WaitKind::RealSeconds: return time.unscaled >= t.target;
            // An empty predicate ends the wait at once, for Until and While alike, instead of
            // calling an empty std::function, which would throw.
            case WaitKind::Until: return !t.predicate || t.predicate();
            case WaitKind::While: return !t.predicate || !t.predicate();
            // EndOfFrame and PhysicsStep waits are left to their own passes; for the latter,
            // eligible counts steps and not frames.
            default: return false;
        }
    });
}

void RunEndOfFrameRoutines() {
    const int frame = State().time.frameCount;
    RunWaiting([frame](RoutineTask& t) { return t.kind == WaitKind::EndOfFrame && frame >= t.eligible; });
}

void StopRoutinesOf(Behaviour* host) {
    // The per-host count, raised in StartRoutine and lowered in DestroyTask, spares hosts without
    // routines a walk over the whole list.
    if (CoreAccess::routineCount(host) <= 0) return;
    for (auto& t : State().routines) {
        if (!t->removed && t->host == host) StopTask(t.get());
    }
}

void ClearRoutines() {
    auto& st = State();
    for (auto& t : st.routines) {
        if (!t->removed) {
            t->running = false;
            DestroyTask(t.get());
        }
    }
    st.routines.clear();
    st.routinesById.clear();
}

void CompactRoutines() {
    auto& tasks = State().routines;
    std::erase_if(tasks, [](const std::unique_ptr<RoutineTask>& t) { return t->removed; });
}

// Delayed calls.

void RunInvokes() {
    auto& st = State();
    if (st.invokes.empty()) return;
    const std::int64_t now = st.time.time;
    const int frame = st.time.frameCount;
    // Calls scheduled by the methods run below lie beyond n and are not visited in this pass.
    const std::size_t n = st.invokes.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Copy the fields: a call may add invokes (and reallocate the list).
        if (st.invokes[i].cancelled || frame < st.invokes[i].eligibleFrame || st.invokes[i].due > now) continue;
        const ObjectId target = st.invokes[i].target;
        const std::string method = st.invokes[i].method;
        auto* b = static_cast<Behaviour*>(Object::Resolve(target));
        if (!b) {
            st.invokes[i].cancelled = true;
            continue;
        }
        int calls = 0;
        // Catches up when a frame spans several periods. With a period of 10 ms, due at 100 ms and
        // now at 135 ms, it calls for 100, 110, 120 and 130 and leaves due at 140. After 100 calls
        // it stops for this frame; due stays behind, so the rest follow in later frames.
        do {
            if (st.invokes[i].period > 0) {
                // The entry is advanced or marked cancelled before the call, so the method sees
                // the state after this call: inside a one-shot method, IsInvoking no longer counts
                // the entry that is running.
                st.invokes[i].due += st.invokes[i].period;
            } else {
                st.invokes[i].cancelled = true;
            }
            GuardedCall(b, method, [&] { b->messages().Call(*b, method); });
            // The method may have destroyed its own object, so the target is looked up again
            // before another turn.
            if (!Object::Resolve(target)) break;
        } while (++calls < 100 && !st.invokes[i].cancelled && st.invokes[i].due <= now);
    }
    std::erase_if(st.invokes, [](const InvokeEntry& e) { return e.cancelled; });
}

void CancelInvokesOf(const Behaviour* host) {
    for (auto& e : State().invokes) {
        // Entries are only marked here and erased at the end of RunInvokes; erasing now would
        // shift the indices if a running call cancels.
        if (e.target == host->id()) e.cancelled = true;
    }
}

}  // namespace Detail

// Coroutine plumbing.

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    // Runs when a coroutine has finished. A nested one passes control straight to the coroutine
    // that awaited it, which becomes the leaf again. If the task has failed or was stopped, the
    // outer one is not resumed: control returns to Resume, which destroys the chain from top.
    promise_type& p = h.promise();
    RoutineTask* t = p.task;
    if (p.continuation) {
        if (t && !t->failed && !t->stopped) {
            t->leaf = p.continuation;
            return p.continuation;
        }
        if (t) t->finished = true;
        return std::noop_coroutine();
    }
    if (t) t->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    const Object* host = task ? task->host : nullptr;
    if (host && !Object::Resolve(host->id())) host = nullptr;
    try {
        // Rethrows the exception in flight so that its type can be sorted out by the handlers
        // below.
        throw;
    } catch (const std::exception& e) {
        Detail::LogException(host, "a routine", e.what());
    } catch (...) {
        Detail::LogException(host, "a routine", "unknown exception");
    }
    // Set before final suspension, where FinalAwaiter reads it and ends the awaiting coroutines
    // too.
    if (task) task->failed = true;
}

// Starts a nested routine, which has been suspended since its creation. Sharing the task pointer
// lets waits inside it reach the same task. When A awaits B, leaf goes from A to B, and back to A
// once B ends. A task already stopped does not start B.
std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle outer) noexcept {
    RoutineTask* t = outer.promise().task;
    inner.promise().task = t;
    inner.promise().continuation = outer;
    if (!t || t->stopped) return std::noop_coroutine();
    t->leaf = inner;
    return inner;
}

// Id 0 is never issued, as numbering starts at 1, and Runtime::Reset does not restart it, so an
// old handle does not match a newer routine.
bool RoutineHandle::isRunning() const { return id_ != 0 && State().routinesById.count(id_) != 0; }

// Behaviour side.

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!routine) return {};
    GameObject* go = gameObject();
    // On refusal the Routine parameter still owns the coroutine, and its destructor frees the
    // frame.
    if (!go || !go->activeInHierarchy() || isDestroyPending()) {
        Log::Error("Routine couldn't be started because '{}' is not active", go ? go->name() : name());
        return {};
    }
    auto& st = State();
    auto task = std::make_unique<RoutineTask>();
    RoutineTask* t = task.get();
    t->id = st.nextRoutineId++;
    t->host = this;
    // From here the task owns the frame, and DestroyTask frees it.
    t->top = routine.Release();
    t->top.promise().task = t;
    t->leaf = t->top;
    st.routines.push_back(std::move(task));
    st.routinesById[t->id] = t;
    ++routineCount_;
    const RoutineHandle handle(t->id);
    // Comes after all registration, since the body runs right here and may stop itself or start
    // others. A body that never waits has ended by the time the handle is returned.
    Detail::Resume(t);
    return handle;
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    auto& st = State();
    auto it = st.routinesById.find(handle.id());
    // A behaviour can stop only routines it hosts; a handle from another host, or of an ended
    // routine, is ignored.
    if (it == st.routinesById.end() || it->second->host != this) return;
    Detail::StopTask(it->second);
}

void Behaviour::StopAllRoutines() { Detail::StopRoutinesOf(this); }

namespace {
void ScheduleInvoke(Behaviour& b, std::string_view method, float delay, float period) {
    if (!b.messages().Accepts(method, MessageArgKind::None)) {
        Log::Error("Trying to Invoke method {}.{} on '{}', which its class does not declare", b.typeName(), method,
                   b.name());
        return;
    }
    auto& st = State();
    Detail::InvokeEntry e;
    e.id = st.nextInvokeId++;
    e.target = b.id();
    e.method = std::string(method);
    e.due = Time::timeNanos() + Time::ToNanos(delay);
    e.period = Time::ToNanos(period);
    // Even with zero delay the call comes in the next frame at the earliest.
    e.eligibleFrame = st.time.frameCount + 1;
    st.invokes.push_back(std::move(e));
}
}  // namespace

void Behaviour::Invoke(std::string_view method, float seconds) { ScheduleInvoke(*this, method, seconds, 0.0f); }

void Behaviour::InvokeRepeating(std::string_view method, float delay, float period) {
    if (period <= 0.0f) {
        Log::Warning("InvokeRepeating of {}.{} with period {}: calling it once", typeName(), method, period);
        // RunInvokes treats a period of 0 as a single call.
        period = 0.0f;
    }
    ScheduleInvoke(*this, method, delay, period);
}

void Behaviour::CancelInvoke() { Detail::CancelInvokesOf(this); }

void Behaviour::CancelInvoke(std::string_view method) {
    for (auto& e : State().invokes) {
        if (e.target == id() && e.method == method) e.cancelled = true;
    }
}

bool Behaviour::IsInvoking() const {
    for (auto& e : State().invokes) {
        if (e.target == id() && !e.cancelled) return true;
    }
    return false;
}

bool Behaviour::IsInvoking(std::string_view method) const {
    for (auto& e : State().invokes) {
        if (e.target == id() && !e.cancelled && e.method == method) return true;
    }
    return false;
}

}  // namespace Engine
