#pragma once
// Internal to engine/tween: a sequence, a timeline of nested tweens and callbacks. Its own progress (with
// its ease, delay and loops) gives a local time; every nested tween is placed at local time minus its
// insertion time. Nested tweens start (read their start values) when the timeline first reaches them, and
// are put back to their start when a loop rewinds past them.
#include "engine/tween/detail/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine::Detail {

struct SequenceCore final : TweenCore {
    struct Item {
        std::int64_t at = 0;  // nanoseconds into the timeline
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };

    std::vector<Item> items;
    std::int64_t length = 0;        // the timeline, nanoseconds
    std::int64_t lastAppendAt = 0;  // where Join puts the next tween
    std::int64_t lastLocal = -1;
    int lastLoop = 0;

    SequenceCore() { ease = Ease::Linear; }

    bool isSequence() const override { return true; }
    std::int64_t durationNs() const override { return length; }
    bool Animates(ObjectId id, const void* key) const override;
    void Apply(double e, int loop) override;
    void Rewound() override;
    // Its tweens go with it.
    void Killed() override;

    // Adds a tween at `at` (false when it cannot be nested: killed, already nested, or this sequence).
    bool Insert(std::int64_t at, const std::shared_ptr<TweenCore>& tween);
    void InsertCallback(std::int64_t at, std::function<void()> callback);
    // Lengthens the timeline to at least `at` (intervals).
    void Extend(std::int64_t at);
    // Moves everything later (Prepend).
    void Shift(std::int64_t by);
    void Recompute();

private:
    void PlaceChildren(std::int64_t local);
    void FireCallbacks(std::int64_t from, std::int64_t to);
};

}  // namespace Engine::Detail
