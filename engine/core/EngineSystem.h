#pragma once
// EngineSystem: how engine modules (input, physics, tweens, animation, render, audio...) plug into the player
// loop. One virtual per phase; systems run in ascending order() within each phase (ties: creation order).
// They are owned by the runtime, created on first use (Runtime::GetOrCreateSystem<T>()) and destroyed
// when the runtime resets, after every object is gone.
namespace Engine {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    virtual int order() const { return 0; }

    // Frame start: read devices, fill virtual axes.
    virtual void Input() {}
    // Each physics step, before FixedUpdate (kinematic targets, animate-physics animators).
    virtual void BeforePhysicsStep() {}
    // Each physics step, after FixedUpdate and the routines waiting for it: simulate, then contact and
    // trigger calls.
    virtual void PhysicsStep(float dt) { (void)dt; }
    virtual void BeforeUpdate() {}
    virtual void AfterUpdate() {}
    // After the frame's routines.
    virtual void Tweens() {}
    // Animator evaluation, root-motion calls, IK calls.
    virtual void Animation() {}
    virtual void BeforeLateUpdate() {}
    virtual void AfterLateUpdate() {}
    virtual void Render() {}
    // After the end-of-frame routines, before deferred destroys and scene switches.
    virtual void EndOfFrame() {}

    virtual void ApplicationPause(bool paused) { (void)paused; }
    virtual void ApplicationFocus(bool focused) { (void)focused; }
    virtual void ApplicationQuit() {}

    // The runtime is resetting: every object is already destroyed; the system is deleted right after.
    virtual void Reset() {}
};

}  // namespace Engine
