/*
 * Implements the Tween and Sequence handles, which are thin wrappers round a shared core. Setters
 * and playback calls check that the core is still alive and otherwise do nothing, so a handle kept
 * after its tween has been killed can still be called, and the setters return the handle for
 * chaining. Playback calls change the core's time, held in whole nanoseconds, and its flags, then
 * fire callbacks. A Sequence is a Tween whose core is a SequenceCore, and its builder calls place
 * other tweens and callbacks on that core's timeline.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/detail/MakeTween.h"
#include "engine/tween/detail/SequenceCore.h"
#include "engine/tween/detail/TweenCore.h"

#include <algorithm>

namespace Engine {

using Detail::TweenCore;

namespace {

bool Live(const std::shared_ptr<TweenCore>& c) { return c && c->active; }

}  // namespace

Tween& Tween::SetEase(Ease ease) {
    if (Live(core_)) {
        // Unset picks up the default ease as it is at this call. Any curve set earlier is dropped,
        // so the latest SetEase call decides.
        core_->ease = ease == Ease::Unset ? Detail::DefaultEase() : ease;
        core_->customEase.reset();
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (Live(core_)) core_->customEase = curve;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (Live(core_)) core_->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    if (Live(core_)) {
        // Any negative count means endless and is stored as -1; 0 becomes 1.
        core_->loops = loops < 0 ? -1 : std::max(1, loops);
        core_->loopType = loopType;
        // A sequence lays its children out by length, so an endless child would have no place on
        // the timeline.
        if (core_->inSequence && core_->loops < 0) core_->loops = 1;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool isIndependentUpdate) {
    if (Live(core_)) core_->independentUpdate = isIndependentUpdate;
    return *this;
}

Tween& Tween::SetUpdate(UpdateType updateType, bool isIndependentUpdate) {
    (void)updateType;  // every tween runs in the tween phase
    return SetUpdate(isIndependentUpdate);
}

Tween& Tween::SetAutoKill(bool autoKillOnCompletion) {
    if (Live(core_) && !core_->inSequence) core_->autoKill = autoKillOnCompletion;
    return *this;
}

Tween& Tween::SetRelative(bool isRelative) {
    if (Live(core_)) core_->relative = isRelative;
    return *this;
}

Tween& Tween::From(bool isRelative) {
    // Only works before the tween has started; later calls are ignored without a warning.
    if (Live(core_) && !core_->startedUp && core_->TargetAlive()) core_->MakeFrom(isRelative);
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (Live(core_)) {
        // Key and id are changed together so that both name the same object; null clears both.
        core_->targetKey = target;
        core_->targetId = target ? target->id() : ObjectId{};
    }
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (Live(core_)) core_->stringId = std::move(id);
    return *this;
}

Tween& Tween::SetId(int id) {
    if (Live(core_)) {
        core_->intId = id;
        // Every int, 0 included, is a valid id, so a separate flag records that one was set.
        core_->hasIntId = true;
    }
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    if (Live(core_)) core_->timeScale = std::max(0.0f, scale);
    return *this;
}

// Each setter holds one function, so a second call replaces the first callback instead of adding
// to it.
#define ENGINE_TWEEN_CALLBACK(Name, field)        \
    Tween& Tween::Name(std::function<void()> f) { \
        if (Live(core_)) core_->field = std::move(f); \
        return *this;                             \
    }
ENGINE_TWEEN_CALLBACK(OnStart, onStart)
ENGINE_TWEEN_CALLBACK(OnPlay, onPlay)
ENGINE_TWEEN_CALLBACK(OnPause, onPause)
ENGINE_TWEEN_CALLBACK(OnUpdate, onUpdate)
ENGINE_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
ENGINE_TWEEN_CALLBACK(OnComplete, onComplete)
ENGINE_TWEEN_CALLBACK(OnKill, onKill)
ENGINE_TWEEN_CALLBACK(OnRewind, onRewind)
#undef ENGINE_TWEEN_CALLBACK

void Tween::Play() {
    // Returning early when already playing means OnPlay fires only on a real change. The flag is
    // set before the callback, so the callback sees the new state; Pause works the same way.
    if (!Live(core_) || core_->playing) return;
    core_->playing = true;
    core_->Call(core_->onPlay, "tween OnPlay");
}

void Tween::Pause() {
    if (!Live(core_) || !core_->playing) return;
    core_->playing = false;
    core_->Call(core_->onPause, "tween OnPause");
}

void Tween::TogglePause() {
    if (IsPlaying()) {
        Pause();
    } else {
        Play();
    }
}

void Tween::Restart(bool includeDelay) {
    // Rewind leaves the tween paused, so Play gets past its early return and OnPlay follows
    // OnRewind.
    Rewind(includeDelay);
    Play();
}

void Tween::Rewind(bool includeDelay) {
    if (!Live(core_)) return;
    TweenCore& c = *core_;
    // The start value must be written before Rewound clears the tween's own state: an added
    // rotation, for example, needs its last progress to know how far to turn back. A tween that
    // has not started has nothing to undo.
    if (c.startedUp && c.TargetAlive()) c.Goto(0, false);
    c.Rewound();
    c.elapsed = 0;
    c.completedLoops = 0;
    c.complete = false;
    // Without the delay, it is marked as already served, so the next play begins at once.
    c.delayElapsed = includeDelay ? 0 : c.delayNs();
    c.playing = false;
    c.Call(c.onRewind, "tween OnRewind");
}

void Tween::Complete() {
    // An endless tween has no end to jump to, and one already complete is not completed twice.
    if (!Live(core_) || core_->infinite() || core_->complete || !core_->TargetAlive()) return;
    core_->delayElapsed = core_->delayNs();
    core_->EnsureStarted();
    // Checked again because starting the tween may have ended it.
    if (core_->active) core_->Goto(core_->loopsDuration(), true);
}

void Tween::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

void Tween::Goto(float seconds, bool andPlay) {
    if (!Live(core_) || !core_->TargetAlive()) return;
    // The time given counts from the end of the delay, so the delay is treated as over.
    core_->delayElapsed = core_->delayNs();
    core_->EnsureStarted();
    if (!core_->active) return;
    core_->Goto(TweenCore::Ns(seconds), false);
    // The flag is set directly, so neither OnPlay nor OnPause fires here.
    core_->playing = andPlay;
}

// Turns false as soon as the target is gone, even if the core has not been killed yet.
bool Tween::IsActive() const { return Live(core_) && core_->TargetAlive(); }
bool Tween::IsPlaying() const { return Live(core_) && core_->playing && !core_->complete; }
// Does not ask for a live core, so a handle can still report completion after the tween has been
// killed.
bool Tween::IsComplete() const { return core_ && core_->complete; }

float Tween::Duration(bool includeLoops) const {
    if (!Live(core_)) return 0.0f;
    if (!includeLoops) return TweenCore::Seconds(core_->durationNs());
    // -1 stands for an endless tween.
    return core_->infinite() ? -1.0f : TweenCore::Seconds(core_->loopsDuration());
}

float Tween::Elapsed(bool includeLoops) const {
    if (!Live(core_)) return 0.0f;
    const std::int64_t d = core_->durationNs();
    if (includeLoops || d <= 0) return TweenCore::Seconds(core_->elapsed);
    // Time within the current loop. With 3 loops of 2 seconds, 5 seconds elapsed and 2 loops done
    // gives 1. The cap at loops - 1 matters at the end: 6 seconds and 3 loops done gives 2, the
    // full loop, and not 0.
    const int before = std::min(core_->completedLoops, core_->infinite() ? core_->completedLoops : std::max(1, core_->loops) - 1);
    return TweenCore::Seconds(core_->elapsed - static_cast<std::int64_t>(before) * d);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    if (!Live(core_)) return 0.0f;
    const float d = includeLoops ? TweenCore::Seconds(core_->loopsDuration()) : TweenCore::Seconds(core_->durationNs());
    // Avoids dividing by zero; a tween with no length is either not done or fully done.
    if (d <= 0.0f) return core_->complete ? 1.0f : 0.0f;
    return std::clamp(Elapsed(includeLoops) / d, 0.0f, 1.0f);
}

int Tween::CompletedLoops() const { return Live(core_) ? core_->completedLoops : 0; }
int Tween::Loops() const { return Live(core_) ? core_->loops : 0; }
float Tween::Delay() const { return Live(core_) ? core_->delay : 0.0f; }
float Tween::ElapsedDelay() const { return Live(core_) ? TweenCore::Seconds(core_->delayElapsed) : 0.0f; }

WaitUntil Tween::WaitForCompletion() const {
    // The condition keeps its own share of the core, so it outlasts this handle. A kill also ends
    // the wait, and an empty handle does not wait at all.
    std::shared_ptr<TweenCore> c = core_;
    return WaitUntil([c] { return !c || !c->active || c->complete; });
}

WaitUntil Tween::WaitForKill() const {
    std::shared_ptr<TweenCore> c = core_;
    // Completion alone is not enough here: a finished tween with auto-kill off keeps this waiting
    // until it is killed.
    return WaitUntil([c] { return !c || !c->active; });
}

Sequence::Sequence(std::shared_ptr<Detail::SequenceCore> core) : Tween(std::move(core)) {}

Detail::SequenceCore* Sequence::seq() const {
    // The cast holds because a Sequence is constructed from a SequenceCore. Null for a killed
    // sequence, which turns the builder calls into no-ops.
    return Live(core_) ? static_cast<Detail::SequenceCore*>(core_.get()) : nullptr;
}

namespace {

bool Nest(Detail::SequenceCore* s, std::int64_t at, const Tween& t) {
    // A dead sequence is skipped silently; only a tween that the sequence refuses is logged.
    if (!s) return false;
    if (!s->Insert(at, t.core())) {
        Log::Warning("A tween that is killed, already in a sequence or null cannot be put in a sequence");
        return false;
    }
    return true;
}

}  // namespace

Sequence& Sequence::Append(const Tween& t) {
    if (auto* s = seq()) {
        // Read before nesting, which can lengthen the sequence. After appending 2 seconds and then
        // 1 second, lastAppendAt is 2, so a Join starts alongside the second tween.
        const std::int64_t at = s->length;
        if (Nest(s, at, t)) s->lastAppendAt = at;
    }
    return *this;
}

Sequence& Sequence::Prepend(const Tween& t) {
    auto* s = seq();
    // A tween that would be refused is caught before Shift, which would otherwise leave an empty
    // gap at the front. Nest is still called so that the warning is logged.
    if (!s || !t.core() || !t.core()->active || t.core()->inSequence) {
        Nest(s, 0, t);
        return *this;
    }
    // Moves everything already placed later by the new tween's full length to make room at 0.
    s->Shift(t.core()->fullDuration());
    if (Nest(s, 0, t)) s->lastAppendAt = 0;
    return *this;
}

Sequence& Sequence::Join(const Tween& t) {
    if (auto* s = seq()) Nest(s, s->lastAppendAt, t);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& t) {
    if (auto* s = seq()) Nest(s, TweenCore::Ns(atPosition), t);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // lastAppendAt stays as it was, so a Join after an interval still lines up with the last
    // appended tween.
    if (auto* s = seq()) s->Extend(s->length + TweenCore::Ns(seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = seq()) {
        s->Shift(TweenCore::Ns(seconds));
        s->Extend(TweenCore::Ns(seconds));
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = seq()) s->InsertCallback(s->length, std::move(callback));
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> callback) {
    // Placed at 0 without shifting anything, since a callback takes no time.
    if (auto* s = seq()) s->InsertCallback(0, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (auto* s = seq()) s->InsertCallback(TweenCore::Ns(atPosition), std::move(callback));
    return *this;
}

}  // namespace Engine
