#include "engine/tween/detail/SequenceCore.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {

bool SequenceCore::Animates(ObjectId id, const void* key) const {
    if (TweenCore::Animates(id, key)) return true;
    for (const Item& i : items) {
        if (i.tween && i.tween->Animates(id, key)) return true;
    }
    return false;
}

bool SequenceCore::Insert(std::int64_t at, const std::shared_ptr<TweenCore>& tween) {
    if (!tween || !tween->active || tween->inSequence || tween.get() == this) return false;
    if (tween->infinite()) {
        Log::Warning("A tween that loops for ever was put in a sequence; it plays its loop once");
        tween->loops = 1;
    }
    tween->inSequence = true;
    tween->autoKill = false;  // the sequence rewinds and replays it
    items.push_back(Item{std::max<std::int64_t>(0, at), tween, {}});
    Recompute();
    return true;
}

void SequenceCore::InsertCallback(std::int64_t at, std::function<void()> callback) {
    items.push_back(Item{std::max<std::int64_t>(0, at), nullptr, std::move(callback)});
    Recompute();
}

void SequenceCore::Extend(std::int64_t at) {
    items.push_back(Item{std::max<std::int64_t>(0, at), nullptr, {}});  // a spacer
    Recompute();
}

void SequenceCore::Shift(std::int64_t by) {
    for (Item& i : items) i.at += by;
    lastAppendAt += by;
    Recompute();
}

void SequenceCore::Recompute() {
    std::int64_t end = 0;
    for (const Item& i : items) end = std::max(end, i.at + (i.tween ? i.tween->fullDuration() : 0));
    length = end;
    duration = Seconds(end);
}

void SequenceCore::FireCallbacks(std::int64_t from, std::int64_t to) {
    const std::int64_t lo = std::min(from, to);
    const std::int64_t hi = std::max(from, to);
    for (const Item& i : items) {
        if (!i.callback || !active) continue;
        // Half-open, so a callback on a boundary fires once; one at 0 fires when the timeline begins.
        if ((i.at > lo && i.at <= hi) || (lo < 0 && i.at == 0)) Call(i.callback, "sequence callback");
    }
}

void SequenceCore::PlaceChildren(std::int64_t local) {
    auto reached = [local](const Item& i) { return local - i.at > i.tween->delayNs(); };
    auto place = [&](Item& i) {
        TweenCore& t = *i.tween;
        if (!t.active || !t.TargetAlive()) return;
        if (!reached(i)) {
            if (t.startedUp) t.Goto(0, false);
            return;
        }
        t.EnsureStarted();
        if (t.active) t.Goto(local - i.at - t.delayNs(), true);
    };
    // Children not reached yet go back to their start first (latest first), so the ones the timeline is
    // inside have the last word on a shared target.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->tween && !reached(*it)) place(*it);
    }
    for (Item& i : items) {
        if (!active) return;
        if (i.tween && reached(i)) place(i);
    }
}

void SequenceCore::Killed() {
    for (Item& i : items) {
        if (i.tween) i.tween->Kill(false);
    }
}

void SequenceCore::Rewound() {
    lastLocal = -1;
    lastLoop = 0;
}

void SequenceCore::Apply(double e, int loopNow) {
    const std::int64_t local = std::llround(std::clamp(e, 0.0, 1.0) * static_cast<double>(length));
    if (loopNow < lastLoop) Rewound();
    // A new loop: finish the old one first, so nothing in its tail is skipped.
    if (loopNow > lastLoop && lastLocal >= 0) {
        const bool wasBackwards = loopType == LoopType::Yoyo && (lastLoop % 2 == 1);
        const std::int64_t edge = wasBackwards ? 0 : length;
        FireCallbacks(lastLocal, edge);
        PlaceChildren(edge);
        lastLocal = loopType == LoopType::Yoyo ? edge : -1;
    }
    lastLoop = loopNow;
    FireCallbacks(lastLocal, local);
    if (!active) return;
    PlaceChildren(local);
    lastLocal = local;
}

}  // namespace Engine::Detail
