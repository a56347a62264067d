#pragma once
// The animator of a graph NPC's body: a smoothed forward-speed parameter written every frame, the run flag, a
// random walk-cycle offset so that NPCs spawned together do not walk in step, and the death trigger.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Vorbek::AI {

class NPCAnimationController : public Engine::Behaviour {
    ENGINE_COMPONENT(NPCAnimationController)
public:
    // A value that eases from where it was to a new target over ThresholdTime of game time along ModifyCurve.
    class SmoothValue {
    public:
        float ThresholdTime = 0.2f;
        // From 0 to 1 over the easing time.
        Engine::AnimationCurve ModifyCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);

        float Value();
        void SetValue(float target);
        float TargetValue() const { return m_TargetValue; }

    private:
        float m_Value = 0.0f;
        float m_oldValue = 0.0f;
        float m_TargetValue = 0.0f;
        float m_changeTime = 0.0f;
        float m_getterTime = -1.0f;
    };

    Engine::Ref<Engine::Animator> m_animator;
    float m_MaxCicleOffset = 1.0f;
    SmoothValue ForwardSetting;
    bool m_isRun = false;

    static inline bool initedHash = false;
    static inline int OnAttakcHash = 0;
    static inline int OnDeadHash = 0;
    static inline int ForwardHash = 0;
    static inline int RunHash = 0;
    static inline int OffsetHash = 0;

    // Reads the animator's "Forward"; writing sets a new easing target.
    float Forward() const;
    void SetForward(float value) { ForwardSetting.SetValue(value); }
    bool IsRun() const;
    void SetIsRun(bool run);
    Engine::Vector3 RootPosition() const;
    void SetRootPosition(const Engine::Vector3& position);
    Engine::Quaternion RootRotation() const;
    void SetRootRotation(const Engine::Quaternion& rotation);
    // Fires "OnDead" (for editor-bound and animation events).
    void Dead();

    void Awake() override;
    void Update() override;

private:
    Engine::Animator* ActiveAnimator() const;
};

}  // namespace Vorbek::AI
