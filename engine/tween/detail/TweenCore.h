#pragma once
// Internal to engine/tween: the state of one tween or sequence, shared by its handles and the scheduler.
//
// A tween's place is a pure function of its elapsed time (Goto), so the scheduler, sequences and the
// controls (Goto, Restart, Complete) all go through the same path:
//   elapsed in [0, duration × loops] → loop index and phase → progress t (mirrored on yoyo's way back)
//   → eased progress → Apply.
// Times are whole nanoseconds counted like the engine clock's, so a 0.1 s tween ends after exactly five
// frames of 0.02 s.
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Detail {

struct TweenCore : std::enable_shared_from_this<TweenCore> {
    virtual ~TweenCore() = default;

    // Settings.
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<AnimationCurve> customEase;
    bool independentUpdate = false;
    bool autoKill = true;
    bool relative = false;
    float timeScale = 1.0f;

    // What it animates: an engine object (the tween dies with it) or any other key (materials).
    ObjectId targetId;
    const void* targetKey = nullptr;
    std::function<bool()> aliveCheck;  // for targets that are not engine objects
    std::string stringId;
    int intId = 0;
    bool hasIntId = false;

    std::function<void()> onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onKill, onRewind;

    // State.
    bool active = true;      // not killed
    bool playing = true;
    bool startedUp = false;  // start values captured
    bool startFired = false;
    bool complete = false;
    bool inSequence = false;
    std::int64_t delayElapsed = 0;
    std::int64_t elapsed = 0;  // after the delay, loops included
    int completedLoops = 0;

    static std::int64_t Ns(float seconds);
    static float Seconds(std::int64_t ns) { return static_cast<float>(static_cast<double>(ns) * 1e-9); }

    bool infinite() const { return loops < 0; }
    virtual std::int64_t durationNs() const { return Ns(duration); }
    std::int64_t delayNs() const { return Ns(delay); }
    // Length of all loops (the delay not included); a very large number when looping for ever.
    std::int64_t loopsDuration() const;
    // For sequences: delay plus every loop.
    std::int64_t fullDuration() const { return delayNs() + loopsDuration(); }

    // Whether what it animates still exists.
    virtual bool TargetAlive() const;
    // Reads the start values (first time the tween really starts).
    virtual void Startup() {}
    // Sets the animated value for eased progress e of loop `loop` (0 for the first).
    virtual void Apply(double e, int loop) = 0;
    // Goes back to before its first loop (Restart, Rewind).
    virtual void Rewound() {}
    // Just killed (before OnKill runs).
    virtual void Killed() {}
    // Takes the current value as the end and the given one as the start (From()).
    virtual void MakeFrom(bool isRelative) { (void)isRelative; }
    virtual bool isSequence() const { return false; }
    // Every target a sequence's children animate (for kills by target).
    virtual bool Animates(ObjectId id, const void* key) const;

    // Exact for Linear (sequences place their tweens from it), else the curve's float value.
    double EasedProgress(double t) const;

    // Moves the tween to `to` seconds after its delay (clamped to its loops); fires loop and completion
    // callbacks for what it crossed when fireCallbacks. Returns false once killed.
    bool Goto(std::int64_t to, bool fireCallbacks);
    // One scheduler step of dt nanoseconds. False once it has been killed (and may be dropped).
    bool Update(std::int64_t dt);
    void EnsureStarted();
    void Kill(bool completeFirst);
    void Call(const std::function<void()>& f, const char* what);
};

}  // namespace Engine::Detail
