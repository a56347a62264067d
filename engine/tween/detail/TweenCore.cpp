/*
 * Turns elapsed time into an animated value and fires the callbacks for what was crossed. Update
 * takes a time step, uses up the delay, starts the tween once and calls Goto; Goto works out loop
 * and progress, eases it and hands it to the virtual Apply. A callback may kill the tween, so
 * active is tested again after calls that can run one.
 */
#include "engine/tween/detail/TweenCore.h"

#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine::Detail {

namespace {
// About 36 years in nanoseconds, and far enough below the 64-bit limit that fullDuration can add a
// delay without overflow.
constexpr std::int64_t kForever = std::int64_t{1} << 60;
}

std::int64_t TweenCore::Ns(float seconds) {
    // Written as a negated test so that NaN gives 0 too, as zero and negative times do.
    if (!(seconds > 0.0f)) return 0;
    return Time::ToNanos(std::min(static_cast<double>(seconds), 1e9));
}

std::int64_t TweenCore::loopsDuration() const {
    if (infinite()) return kForever;
    return durationNs() * std::max(1, loops);
}

bool TweenCore::TargetAlive() const {
    if (targetId && !Object::Resolve(targetId)) return false;
    if (aliveCheck && !aliveCheck()) return false;
    return true;
}

bool TweenCore::Animates(ObjectId id, const void* key) const {
    if (key && targetKey == key) return true;
    return id && targetId == id;
}

double TweenCore::EasedProgress(double t) const {
    t = std::clamp(t, 0.0, 1.0);
    if (customEase) return customEase->Evaluate(static_cast<float>(t));
    if (ease == Ease::Linear) return t;
    return EaseCurve::Evaluate(ease, static_cast<float>(t));
}

void TweenCore::Call(const std::function<void()>& f, const char* what) {
    if (!f) return;
    const std::function<void()> copy = f;  // the callback may replace itself
    GuardedCall(nullptr, what, copy);
}

void TweenCore::EnsureStarted() {
    if (!startedUp) {
        startedUp = true;
        Startup();
    }
    // Kept apart from startedUp because MakeFrom sets that flag itself: such a tween skips Startup
    // but still gets its OnStart and OnPlay.
    if (!startFired) {
        startFired = true;
        Call(onStart, "tween OnStart");
        if (active) Call(onPlay, "tween OnPlay");
    }
}

bool TweenCore::Goto(std::int64_t to, bool fireCallbacks) {
    if (!active) return false;
    const std::int64_t total = loopsDuration();
    to = std::clamp<std::int64_t>(to, 0, total);
    const int loopCount = infinite() ? INT_MAX : std::max(1, loops);
    const bool atEnd = !infinite() && to >= total;
    const std::int64_t d = durationNs();

    int loop = 0;
    double t = 1.0;
    int completed = 0;
    // With 1 s, 3 loops and Yoyo, 1.25 s gives whole 1, loop 1 and t 0.25, mirrored to 0.75.
    // Exactly 3 s is atEnd: it stays in loop 2 at t 1 instead of opening a fourth loop at 0.
    if (d > 0) {
        const std::int64_t whole = to / d;
        completed = whole >= loopCount ? loopCount : static_cast<int>(whole);
        if (atEnd) {
            loop = loopCount - 1;
            t = 1.0;
        } else {
            loop = completed;
            t = static_cast<double>(to - whole * d) / static_cast<double>(d);
        }
    } else {
        completed = atEnd ? loopCount : 0;
        loop = atEnd ? loopCount - 1 : 0;
        t = atEnd ? 1.0 : 0.0;
    }
    const bool backwards = loopType == LoopType::Yoyo && (loop % 2 == 1);
    Apply(EasedProgress(backwards ? 1.0 - t : t), loop);
    if (!active) return false;

    const int before = completedLoops;
    completedLoops = completed;
    elapsed = to;
    // Moving back from the end clears the flag, so reaching the end again can fire OnComplete
    // again.
    if (!atEnd) complete = false;
    if (!fireCallbacks) {
        complete = atEnd;
        return true;
    }
    Call(onUpdate, "tween OnUpdate");
    // One call for each loop boundary crossed: a jump from loop 0 to the end of 3 loops gives
    // three, a move backwards none.
    for (int i = before; i < completed && active; ++i) Call(onStepComplete, "tween OnStepComplete");
    if (atEnd && !complete && active) {
        complete = true;
        Call(onComplete, "tween OnComplete");
        if (autoKill && active) Kill(false);
    }
    return active;
}

bool TweenCore::Update(std::int64_t dt) {
    if (!active) return false;
    if (!TargetAlive()) {
        active = false;  // its object is gone: end quietly, its callbacks may refer to it
        Killed();
        return false;
    }
    if (!playing || complete) return true;
    if (timeScale != 1.0f) dt = static_cast<std::int64_t>(std::llround(static_cast<double>(dt) * timeScale));
    const std::int64_t wait = delayNs();
    if (delayElapsed < wait) {
        delayElapsed += dt;
        if (delayElapsed < wait) return true;
        // Time beyond the delay goes into the animation: with a 0.2 s delay, 0.19 s waited and a
        // 0.02 s step, the tween starts 0.01 s in.
        dt = delayElapsed - wait;
        delayElapsed = wait;
    }
    EnsureStarted();
    if (!active) return false;
    return Goto(elapsed + dt, true);
}

void TweenCore::Kill(bool completeFirst) {
    if (!active) return;
    if (completeFirst && !complete && !infinite() && TargetAlive()) {
        EnsureStarted();
        if (active) Goto(loopsDuration(), true);
        // Goto has already killed the tween when autoKill is set; returning here keeps OnKill from
        // running twice.
        if (!active) return;
    }
    active = false;
    Killed();
    Call(onKill, "tween OnKill");
}

}  // namespace Engine::Detail
