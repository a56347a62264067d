#pragma once
// PlayerLoop: one call per frame, in this order:
//   input → physics steps while the fixed clock is behind (each: BeforePhysicsStep, pending Starts,
//   FixedUpdate, routines waiting for the step, simulation with contact calls) → pending Starts, Update →
//   frame routines and delayed calls → tweens → animation → LateUpdate → render → end-of-frame routines →
//   deferred destroys and scene switches.
// An exception thrown by one call is logged and ends only that call; the loop goes on.
#include "engine/core/Object.h"

#include <functional>
#include <string_view>

namespace Engine {

enum class LoopPhase {
    Idle, Input, FixedUpdate, PhysicsRoutines, Physics, Update, Routines, Tweens, Animation, LateUpdate, Render,
    EndOfFrame, Cleanup
};

class PlayerLoop {
public:
    // One frame whose real length is exactly `unscaledDeltaTime` seconds (tests and fixed-step runs).
    static void Frame(double unscaledDeltaTime);
    // One frame measured on the clock since the previous one.
    static void Frame();
    // Real-time loop: frames at Application::targetFrameRate until Application::Quit, or until keepRunning
    // answers false. Returns the number of frames run.
    static long Run(const std::function<bool()>& keepRunning = {});
    // Fixed-step loop for headless runs: frames of exactly dt until `seconds` of unscaled time have passed
    // or Application::Quit.
    static long RunFixed(double seconds, double dt);

    static LoopPhase phase();
    static bool isInFrame() { return phase() != LoopPhase::Idle; }
};

namespace Detail {
void LogException(const Object* context, std::string_view what, const char* message);
}

// Runs f; what it throws is logged (naming `what` and the object) and swallowed. True when f returned.
template <typename F>
bool GuardedCall(const Object* context, std::string_view what, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Detail::LogException(context, what, e.what());
    } catch (...) {
        Detail::LogException(context, what, "unknown exception");
    }
    return false;
}

}  // namespace Engine
