/*
 * Advances the game clocks and runs one frame's phases in a fixed order. Both Frame overloads
 * settle the frame length and hand it to RunFrame, while Run and RunFixed repeat Frame until told
 * to stop. All of them share the time and phase kept in the runtime state. Engine systems are
 * called through a guard, so an exception in one is logged and the rest still run.
 */
#include "engine/core/PlayerLoop.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeState.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Engine {

using Detail::CoreAccess;
using Detail::ForEachSystem;
using Detail::State;

namespace Detail {

void LogException(const Object* context, std::string_view what, const char* message) {
    if (context) {
        Log::Error("Exception in {} of {} on '{}': {}", what, context->typeName(), context->name(), message);
    } else {
        Log::Error("Exception in {}: {}", what, message);
    }
}

}  // namespace Detail

namespace {

// Resets the phase however RunFrame exits, even by exception. Left at another value, it would make
// every later frame be rejected as nested.
struct PhaseGuard {
    ~PhaseGuard() {
        State().phase = LoopPhase::Idle;
        State().time.inFixed = false;
    }
};

template <typename F>
void Systems(std::string_view what, F&& f) {
    ForEachSystem([&](EngineSystem& s) { GuardedCall(nullptr, what, [&] { f(s); }); });
}

void SetPhase(LoopPhase p) { State().phase = p; }

void RunFrame(double unscaledDelta) {
    auto& st = State();
    if (st.phase != LoopPhase::Idle) {
        Log::Error("PlayerLoop::Frame called from inside a frame; ignored");
        return;
    }
    Runtime::EnsureStandingSystems();
    // Created after the nesting check, so a rejected inner call can't set the outer frame's phase
    // back to Idle.
    PhaseGuard guard;
    auto& t = st.time;
    const std::int64_t dt = Time::ToNanos(unscaledDelta);
    t.unscaledDelta = dt;
    t.unscaled += dt;
    // The cap limits game time but not unscaled time. With a cap of 0.1 s and a time scale of 0.5,
    // a 0.5 s frame adds 0.5 s unscaled and 0.05 s of game time.
    const std::int64_t capped = std::min(dt, t.maxDelta);
    const std::int64_t scaled =
        t.timeScale == 1.0f ? capped : std::llround(static_cast<double>(capped) * static_cast<double>(t.timeScale));
    t.delta = scaled;
    t.time += scaled;
    t.accumulator += scaled;
    ++t.frameCount;
    const float dtSeconds = static_cast<float>(static_cast<double>(scaled) * 1e-9);
    // Moves a fifth of the way towards the new length: from 0.010 s, a 0.020 s frame gives 0.012
    // s. The first frame sets the starting value.
    t.smoothDelta = t.frameCount == 1 ? dtSeconds : t.smoothDelta + (dtSeconds - t.smoothDelta) * 0.2f;

    SetPhase(LoopPhase::Input);
    Systems("Input", [](EngineSystem& s) { s.Input(); });

    // Whole steps are taken and the remainder carries over: 50 ms accumulated with 20 ms steps
    // runs two and keeps 10 ms. A zero step length must skip the loop, as the accumulator would
    // never shrink.
    while (t.fixedDelta > 0 && t.accumulator >= t.fixedDelta) {
        t.accumulator -= t.fixedDelta;
        t.fixedTime += t.fixedDelta;
        t.fixedUnscaledTime = t.unscaled;
        ++t.fixedSteps;
        t.inFixed = true;
        SetPhase(LoopPhase::FixedUpdate);
        Systems("BeforePhysicsStep", [](EngineSystem& s) { s.BeforePhysicsStep(); });
        CoreAccess::RunPendingStarts();
        CoreAccess::RunLoop(1);
        SetPhase(LoopPhase::PhysicsRoutines);
        Detail::RunPhysicsStepRoutines();
        SetPhase(LoopPhase::Physics);
        const float fixedDt = Time::fixedDeltaTime();
        Systems("PhysicsStep", [fixedDt](EngineSystem& s) { s.PhysicsStep(fixedDt); });
        t.inFixed = false;
    }

    SetPhase(LoopPhase::Update);
    Systems("BeforeUpdate", [](EngineSystem& s) { s.BeforeUpdate(); });
    // Repeated here because a short frame may have run no fixed step, and the calls before Update
    // may have queued more Starts.
    CoreAccess::RunPendingStarts();
    CoreAccess::RunLoop(0);
    Systems("AfterUpdate", [](EngineSystem& s) { s.AfterUpdate(); });

    SetPhase(LoopPhase::Routines);
    Detail::RunFrameRoutines();
    Detail::RunInvokes();

    SetPhase(LoopPhase::Tweens);
    Systems("Tweens", [](EngineSystem& s) { s.Tweens(); });
    SetPhase(LoopPhase::Animation);
    Systems("Animation", [](EngineSystem& s) { s.Animation(); });

    SetPhase(LoopPhase::LateUpdate);
    Systems("BeforeLateUpdate", [](EngineSystem& s) { s.BeforeLateUpdate(); });
    CoreAccess::RunLoop(2);
    Systems("AfterLateUpdate", [](EngineSystem& s) { s.AfterLateUpdate(); });

    SetPhase(LoopPhase::Render);
    Systems("Render", [](EngineSystem& s) { s.Render(); });

    SetPhase(LoopPhase::EndOfFrame);
    Detail::RunEndOfFrameRoutines();
    Systems("EndOfFrame", [](EngineSystem& s) { s.EndOfFrame(); });

    SetPhase(LoopPhase::Cleanup);
    CoreAccess::ProcessDestroys();
    Detail::ProcessSceneOps();
    // A second pass picks up destroys queued by the scene operations, which would otherwise wait
    // for the next frame's cleanup.
    CoreAccess::ProcessDestroys();
    CoreAccess::CompactLoops();
    Detail::CompactRoutines();
}

}  // namespace

void PlayerLoop::Frame(double unscaledDeltaTime) {
    // Written as a negated comparison so that NaN becomes zero along with negative lengths.
    if (!(unscaledDeltaTime >= 0.0)) unscaledDeltaTime = 0.0;
    // The clock is stepped before it is read, so a later Frame() without an argument measures from
    // the end of this step.
    Time::clock().OnFrameStepped(unscaledDeltaTime);
    State().time.lastFrameClock = Time::clock().Now();
    RunFrame(unscaledDeltaTime);
}

void PlayerLoop::Frame() {
    auto& t = State().time;
    const double now = Time::clock().Now();
    double dt = 0.0;
    // A negative value means no earlier frame was timed. The first frame then assumes the target
    // length, 1/30 s at 30 fps, or 1/60 s when no target is set.
    if (t.lastFrameClock >= 0.0) {
        dt = now - t.lastFrameClock;
    } else {
        const int fps = Application::targetFrameRate();
        dt = fps > 0 ? 1.0 / fps : 1.0 / 60.0;
    }
    t.lastFrameClock = now;
    // A clock that went backwards yields a zero-length frame.
    RunFrame(std::max(0.0, dt));
}

long PlayerLoop::Run(const std::function<bool()>& keepRunning) {
    long frames = 0;
    while (!Application::isQuitting()) {
        if (keepRunning && !keepRunning()) break;
        const double start = Time::clock().Now();
        Frame();
        ++frames;
        const int fps = Application::targetFrameRate();
        if (fps > 0) {
            // Sleeps only for what is left of the frame: at 50 fps, 12 ms of work leaves 8 ms. A
            // frame that overruns goes straight on to the next.
            const double wait = 1.0 / fps - (Time::clock().Now() - start);
            if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
    }
    return frames;
}

long PlayerLoop::RunFixed(double seconds, double dt) {
    if (!(dt > 0.0)) throw Error("RunFixed needs a positive frame length");
    // Rounds to the nearest whole frame, because 0.3 / 0.1 comes out just under 3 in floating
    // point and truncation would lose a frame. A length of 1 s with dt 0.3 runs 3 frames.
    const long count = static_cast<long>(std::llround(seconds / dt));
    long frames = 0;
    while (frames < count && !Application::isQuitting()) {
        Frame(dt);
        ++frames;
    }
    return frames;
}

LoopPhase PlayerLoop::phase() { return State().phase; }

}  // namespace Engine
