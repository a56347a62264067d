#pragma once
// Runs every live animator in the frame's animation phase: evaluation (states, pose, events), then the
// root-motion calls, then the IK calls. Animators register themselves when they go live.
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <vector>

namespace Engine {

class Animation;
class Animator;

class AnimationSystem : public EngineSystem {
public:
    // Root motion for an object that a physics body moves: the physics module installs this and
    // answers true when it took the delta (the animator then leaves the transform alone).
    using BodyMotionHook = std::function<bool(Animator&, const Vector3& deltaPosition, const Quaternion& deltaRotation)>;

    // The runtime's animation system (made when first asked for).
    static AnimationSystem& Get();
    ~AnimationSystem() override;

    void Register(Animator* animator);
    void Unregister(Animator* animator);
    int animatorCount() const;
    void SetBodyMotionHook(BodyMotionHook hook) { bodyHook_ = std::move(hook); }
    const BodyMotionHook& bodyMotionHook() const { return bodyHook_; }

    // Legacy single-clip players advance in the same phase.
    void Register(class Animation* animation);
    void Unregister(class Animation* animation);

    void Animation() override;
    // One phase with an explicit step (tests and benchmarks without the whole loop).
    void Step(float scaledDeltaTime, float unscaledDeltaTime);
    void Reset() override;

private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<class Animation>> legacy_;
    BodyMotionHook bodyHook_;
    static AnimationSystem* current_;  // Get()'s answer, kept: every animator asks every frame
};

}  // namespace Engine
