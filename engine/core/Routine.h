#pragma once
// Timed routines on C++20 coroutines.
//
//     Engine::Routine Blink() {
//         while (true) {
//             co_await Engine::WaitSeconds(0.5f);
//             Toggle();
//         }
//     }
//     ...
//     StartRoutine(Blink());            // runs the body at once, up to the first co_await
//
// Waits (all exact under fixed frame steps):
//   WaitSeconds(s)      game time: resumes in the first frame whose Time::time() >= start + s (frozen at
//                       time scale 0); always at least one frame later.
//   WaitRealSeconds(s)  the same on unscaled time (runs at time scale 0).
//   NextFrame()         the next frame, after Update.
//   EndOfFrame()        the end of this frame (after rendering); the next frame's when already there.
//   NextPhysicsStep()   right after the next FixedUpdate phase (the current step's when awaited inside
//                       FixedUpdate); none run at time scale 0.
//   WaitUntil(pred)     checked once a frame after Update, from the next frame on; WaitWhile the opposite.
//   co_await Other()    runs Other at once and resumes when it has finished (it belongs to the same routine:
//                       stopping one stops both; an exception in it ends both).
// Frame waits are checked after Update, in the order the routines were started.
//
// A routine is hosted by a Behaviour (the one StartRoutine is called on). It stops when the host's object is
// deactivated or the host is destroyed; disabling only the behaviour does not stop it. Starting one on an
// object that is not active in the hierarchy logs an error and does nothing. An exception thrown inside a
// routine is logged and ends that routine. Routines are not copied by Instantiate.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

namespace Detail {
struct RoutineTask;
}

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept;
    };

    struct Awaiter {
        Handle inner;
        bool await_ready() const noexcept { return !inner || inner.done(); }
        std::coroutine_handle<> await_suspend(Handle outer) noexcept;
        void await_resume() const noexcept {}
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }
    // Hands the coroutine over (StartRoutine takes it).
    Handle Release() noexcept { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Names a started routine; stays valid (and reads not running) after it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    bool isRunning() const;
    explicit operator bool() const { return id_ != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    std::uint64_t id_ = 0;
};

namespace Detail {
enum class WaitKind : std::uint8_t { None, Seconds, RealSeconds, NextFrame, EndOfFrame, PhysicsStep, Until, While };
void SetWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> predicate);

template <WaitKind K>
struct Wait {
    double seconds = 0.0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { SetWait(h, K, seconds, std::move(predicate)); }
    void await_resume() const noexcept {}
};
}  // namespace Detail

struct WaitSeconds : Detail::Wait<Detail::WaitKind::Seconds> {
    explicit WaitSeconds(double s) { seconds = s; }
};
struct WaitRealSeconds : Detail::Wait<Detail::WaitKind::RealSeconds> {
    explicit WaitRealSeconds(double s) { seconds = s; }
};
struct NextFrame : Detail::Wait<Detail::WaitKind::NextFrame> {};
struct EndOfFrame : Detail::Wait<Detail::WaitKind::EndOfFrame> {};
struct NextPhysicsStep : Detail::Wait<Detail::WaitKind::PhysicsStep> {};
struct WaitUntil : Detail::Wait<Detail::WaitKind::Until> {
    explicit WaitUntil(std::function<bool()> p) { predicate = std::move(p); }
};
struct WaitWhile : Detail::Wait<Detail::WaitKind::While> {
    explicit WaitWhile(std::function<bool()> p) { predicate = std::move(p); }
};

}  // namespace Engine
