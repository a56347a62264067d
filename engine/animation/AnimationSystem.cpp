/*
 * Holds the registered animators and legacy clip players and advances them once per animation
 * phase. Registering adds a reference once; unregistering only empties it, and the next Step
 * removes the empty ones before walking copies of the lists. All animators are evaluated before
 * the first root-motion call, and all root motion is applied before the first IK call, so those
 * callbacks see the other figures already posed for this frame.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

AnimationSystem* AnimationSystem::current_ = nullptr;

AnimationSystem& AnimationSystem::Get() {
    if (!current_) current_ = &Runtime::GetOrCreateSystem<AnimationSystem>();
    return *current_;
}

// Forgets the cached pointer only if it is this instance, so the next Get() asks the runtime
// again.
AnimationSystem::~AnimationSystem() {
    if (current_ == this) current_ = nullptr;
}

void AnimationSystem::Register(Animator* animator) {
    for (const auto& a : animators_)
        if (a.Get() == animator) return;
    animators_.emplace_back(animator);
}

void AnimationSystem::Unregister(Animator* animator) {
    // Cleared in place (the list may be walked right now) and compacted at the next phase.
    for (auto& a : animators_)
        if (a.Get() == animator) a.Reset();
}

int AnimationSystem::animatorCount() const {
    return static_cast<int>(std::count_if(animators_.begin(), animators_.end(), [](const Ref<Animator>& a) { return a.Get(); }));
}

void AnimationSystem::Register(class Animation* animation) {
    for (const auto& a : legacy_)
        if (a.Get() == animation) return;
    legacy_.emplace_back(animation);
}

void AnimationSystem::Unregister(class Animation* animation) {
    for (auto& a : legacy_)
        if (a.Get() == animation) a.Reset();
}

void AnimationSystem::Animation() { Step(Time::deltaTime(), Time::unscaledDeltaTime()); }

void AnimationSystem::Step(float scaledDeltaTime, float unscaledDeltaTime) {
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a.Get(); });
    std::erase_if(legacy_, [](const Ref<class Animation>& a) { return !a.Get(); });
    // Snapshots: a call below may add or remove animators.
    const std::vector<Ref<Animator>> animators = animators_;
    // An animator unregistered during the step is still in this copy; its own live check turns the
    // evaluation away.
    for (const auto& ref : animators)
        if (Animator* a = ref.Get())
            a->EngineEvaluate(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : scaledDeltaTime);
    for (const auto& ref : animators)
        if (Animator* a = ref.Get()) a->EngineRootMotion();
    for (const auto& ref : animators)
        if (Animator* a = ref.Get()) a->EngineIK();
    // Copied after the animator passes, so a player registered by one of their callbacks advances
    // in this same step.
    const std::vector<Ref<class Animation>> legacy = legacy_;
    for (const auto& ref : legacy)
        if (class Animation* a = ref.Get()) a->EngineAdvance(scaledDeltaTime);
}

void AnimationSystem::Reset() {
    animators_.clear();
    legacy_.clear();
    bodyHook_ = nullptr;
}

}  // namespace Engine
