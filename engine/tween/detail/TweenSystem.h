#pragma once
// Internal to engine/tween: the scheduler. Runs in the player loop's tween phase (after the frame's
// routines): every running top-level tween moves on by the frame's delta time (scaled, or unscaled for
// tweens set to independent update), in creation order. Tweens made during the pass wait for the next
// frame. A reset drops every tween without calling anything.
#include "engine/core/EngineSystem.h"
#include "engine/tween/detail/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine::Detail {

class TweenSystem final : public EngineSystem {
public:
    static TweenSystem& Get();
    static TweenSystem* Find();

    ~TweenSystem() override;
    void Tweens() override;
    void Reset() override;

    void Add(std::shared_ptr<TweenCore> tween);
    // Every live top-level tween (sequences, not their nested tweens) for which match answers true.
    std::vector<std::shared_ptr<TweenCore>> Select(const std::function<bool(const TweenCore&)>& match) const;
    std::size_t activeCount() const;

private:
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    bool updating_ = false;
};

}  // namespace Engine::Detail
