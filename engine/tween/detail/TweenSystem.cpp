/*
 * Holds the registered tweens and advances them once per tween phase. Tweens walks the list by
 * index, gives each top-level tween its scaled or unscaled step, and removes dead or nested
 * entries only after the walk, so indices stay valid while callbacks run.
 */
#include "engine/tween/detail/TweenSystem.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine::Detail {

TweenSystem& TweenSystem::Get() { return Runtime::GetOrCreateSystem<TweenSystem>(); }

TweenSystem* TweenSystem::Find() { return Runtime::FindSystem<TweenSystem>(); }

TweenSystem::~TweenSystem() { Reset(); }

void TweenSystem::Reset() {
    // Quietly: no callbacks, their objects are gone.
    std::vector<std::shared_ptr<TweenCore>> all = std::move(tweens_);
    tweens_.clear();
    // Handles may still share these tweens; clearing active makes them inert without running
    // Killed or OnKill.
    for (auto& t : all) t->active = false;
}

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) { tweens_.push_back(std::move(tween)); }

void TweenSystem::Tweens() {
    const std::int64_t scaled = Time::ToNanos(Time::deltaTime());
    const std::int64_t unscaled = Time::ToNanos(Time::unscaledDeltaTime());
    // The count is taken before the loop, so tweens added by callbacks land beyond it and first
    // move next frame.
    const std::size_t n = tweens_.size();
    updating_ = true;
    for (std::size_t i = 0; i < n; ++i) {
        // Hold a reference: a callback may kill it or add tweens (which may move the vector).
        std::shared_ptr<TweenCore> t = tweens_[i];
        if (!t->active || t->inSequence) continue;
        t->Update(t->independentUpdate ? unscaled : scaled);
    }
    updating_ = false;
    // Nested tweens leave the list as well, since their sequence keeps them in its items and moves
    // them itself.
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const std::shared_ptr<TweenCore>& t) { return !t->active || t->inSequence; }),
                  tweens_.end());
}

// The result holds its own references, so the caller can kill or restart what it got even if
// callbacks add tweens to the list meanwhile.
std::vector<std::shared_ptr<TweenCore>> TweenSystem::Select(const std::function<bool(const TweenCore&)>& match) const {
    std::vector<std::shared_ptr<TweenCore>> out;
    for (const auto& t : tweens_) {
        if (t->active && !t->inSequence && match(*t)) out.push_back(t);
    }
    return out;
}

std::size_t TweenSystem::activeCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<TweenCore>& t) {
        return t->active && !t->inSequence;
    }));
}

}  // namespace Engine::Detail
