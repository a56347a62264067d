#pragma once
// Behaviour: a component with an enabled switch, the lifecycle calls, timed routines and delayed calls.
//
// Lifecycle (all on the main thread, each call guarded: an exception is logged and ends only that call):
//   Awake        once, when the object is first active in the hierarchy (at AddComponent on an active
//                object, at Instantiate of an active copy, or at the first activation), even if disabled.
//   OnEnable     each time it goes live (object active in the hierarchy and behaviour enabled).
//   Start        once, before its first FixedUpdate or Update; not before it is live. Behaviours that go live
//                during Update start at the next frame (so their first LateUpdate also comes then).
//   FixedUpdate  each physics step; Update each frame; LateUpdate each frame after animation.
//   OnDisable    each time it stops being live (also before OnDestroy when it was live).
//   OnDestroy    once, when it (or its object) is destroyed, if it ever woke.
// Activating a parent brings every child that is active itself to life, parent first.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>
#include <string_view>

namespace Engine {

class Behaviour : public Component {
    ENGINE_COMPONENT(Behaviour)
public:
    Behaviour();
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    bool enabled() const { return componentEnabled(); }
    void SetEnabled(bool enabled) { SetComponentEnabled(enabled); }
    // Live: object active in the hierarchy and behaviour enabled.
    bool isActiveAndEnabled() const;

    // Lifecycle calls (see above).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
    virtual void OnValidate() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

    // Called by the physics module (after the step's simulation).
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    // Called by the animation module on behaviours beside an Animator.
    virtual void OnAnimatorMove() {}
    virtual void OnAnimatorIK(int layerIndex) { (void)layerIndex; }
    // Called by the render module.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    // Timed routines hosted by this behaviour (see Routine.h).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    int runningRoutineCount() const { return routineCount_; }

    // Delayed calls of this behaviour's named messages, on game time, checked after Update (from the next
    // frame on). They keep running while the behaviour is disabled or its object inactive and end when it is
    // destroyed. A name this class did not declare logs an error naming it and schedules nothing.
    void Invoke(std::string_view method, float seconds);
    // First call after `delay`, then every `period` seconds (period <= 0: a single call, with a warning).
    void InvokeRepeating(std::string_view method, float delay, float period);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

private:
    int routineCount_ = 0;
    int loopIndex_[3] = {-1, -1, -1};  // positions in the update, fixed-update and late-update lists
    int startIndex_ = -1;              // position in the pending-start list
    bool started_ = false;

    friend struct Detail::CoreAccess;
};

}  // namespace Engine
