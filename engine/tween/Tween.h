#pragma once
// Tween: a handle to a running animation of a value. Handles are cheap to copy and all copies name the same
// tween; a default handle, or one whose tween was killed, ignores every call.
//
//     DOMove(t, target, 0.5f).SetEase(Ease::InOutSine).SetDelay(0.2f).OnComplete([this] { Arrived(); });
//
// A tween starts on the first tween phase after it is made (after its delay): only then does it read its
// start value. It advances by the frame's scaled time, or by real time after SetUpdate(true), so it runs
// at time scale 0. After its last loop it sets its end value exactly, calls OnStepComplete, OnComplete and
// is killed (OnKill) unless SetAutoKill(false). Kill() stops it where it is without OnComplete;
// Kill(true) jumps to the end first. A tween whose target object is destroyed ends quietly. Callbacks run
// on the main thread inside the tween phase; an exception in one is logged and ends only that call.
//
// Sequence: a timeline of tweens and callbacks (Append, Join, Insert, intervals), itself a tween with its
// own delay, loops and ease (Linear unless set). A tween put in a sequence is driven by it alone.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

namespace Detail {
struct TweenCore;
struct SequenceCore;
}  // namespace Detail

enum class UpdateType { Normal = 0, Late = 1, Fixed = 2, Manual = 3 };

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<Detail::TweenCore> core) : core_(std::move(core)) {}

    // Settings (each returns this handle, for chaining).
    Tween& SetEase(Ease ease);
    // A curve over [0, 1] that maps progress to eased progress.
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    // loops: how many times it plays (-1: for ever; 0 counts as 1).
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // true: real time (runs at time scale 0).
    Tween& SetUpdate(bool isIndependentUpdate);
    Tween& SetUpdate(UpdateType updateType, bool isIndependentUpdate = false);
    Tween& SetAutoKill(bool autoKillOnCompletion = true);
    // The end value is read as a change from the start value.
    Tween& SetRelative(bool isRelative = true);
    // Plays from the given value to the current one (set at once).
    Tween& From(bool isRelative = false);
    // The key DOTween::Kill and friends find it by (shortcuts set the animated object).
    Tween& SetTarget(const Object* target);
    Tween& SetId(std::string id);
    Tween& SetId(int id);
    // Speed factor of this tween alone.
    Tween& SetTimeScale(float scale);

    Tween& OnStart(std::function<void()> f);
    Tween& OnPlay(std::function<void()> f);
    Tween& OnPause(std::function<void()> f);
    // Every step, after the value is set.
    Tween& OnUpdate(std::function<void()> f);
    Tween& OnStepComplete(std::function<void()> f);
    Tween& OnComplete(std::function<void()> f);
    Tween& OnKill(std::function<void()> f);
    Tween& OnRewind(std::function<void()> f);

    // Controls.
    void Play();
    void Pause();
    void TogglePause();
    // Back to the start (and the delay again when includeDelay), playing.
    void Restart(bool includeDelay = true);
    // Back to the start, paused.
    void Rewind(bool includeDelay = true);
    // To the end at once (OnComplete runs); ignored for endless loops.
    void Complete();
    void Kill(bool complete = false);
    // To `seconds` after the delay (loops included).
    void Goto(float seconds, bool andPlay = false);

    // State.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const;
    float Delay() const;
    float ElapsedDelay() const;
    explicit operator bool() const { return IsActive(); }
    friend bool operator==(const Tween& a, const Tween& b) { return a.core_ == b.core_; }

    // co_await tween.WaitForCompletion(): resumes once it has completed or was killed.
    WaitUntil WaitForCompletion() const;
    WaitUntil WaitForKill() const;

    const std::shared_ptr<Detail::TweenCore>& core() const { return core_; }

protected:
    std::shared_ptr<Detail::TweenCore> core_;
};

using Tweener = Tween;

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<Detail::SequenceCore> core);

    Sequence& Append(const Tween& t);
    Sequence& Prepend(const Tween& t);
    // At the same time as the tween appended (or prepended) last.
    Sequence& Join(const Tween& t);
    Sequence& Insert(float atPosition, const Tween& t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& PrependCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

private:
    Detail::SequenceCore* seq() const;
};

}  // namespace Engine
