#pragma once
// Animator: plays a controller on the object's bones. Evaluated once a frame in the animation phase
// (after Update, routines and tweens, before LateUpdate): state machines and pose, clip events, then
// the root-motion call (OnAnimatorMove) and, per layer with an IK pass, the IK call (OnAnimatorIK).
#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/BoneRestPose.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Avatar;
class Behaviour;
class AnimatorPlayback;
class Renderer;
class PoseEvaluator;
class RuntimeAnimatorController;
class StateMachineBehaviour;
class Transform;

enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };
enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

class Animator : public Component {
    ENGINE_COMPONENT(Animator)
public:
    Animator();
    // Copies the settings; the copy starts over from its controller's default states.
    Animator(const Animator& other);
    ~Animator() override;

    bool enabled() const { return componentEnabled(); }
    void SetEnabled(bool enabled) { SetComponentEnabled(enabled); }

    // The controller (or override controller). Swapping it starts the new one at its default states.
    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return controller_; }
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);
    const std::shared_ptr<Avatar>& avatar() const { return avatar_; }
    void SetAvatar(std::shared_ptr<Avatar> avatar);
    bool isHuman() const;
    bool hasBoundPlayables() const { return isInitialized(); }
    // False while the object is inactive, the animator disabled, or without a controller.
    bool isInitialized() const;

    // Parameters, by name or by hash. Unknown names and wrong kinds are ignored (logged once).
    static int StringToHash(std::string_view name) { return Engine::StringToHash(name); }
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void SetFloat(int id, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    int parameterCount() const;
    std::vector<AnimatorControllerParameter> parameters() const;
    AnimatorControllerParameter GetParameter(int index) const;

    int layerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;
    bool IsInTransition(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;
    int GetCurrentAnimatorClipInfoCount(int layer) const { return static_cast<int>(GetCurrentAnimatorClipInfo(layer).size()); }
    bool HasState(int layer, int stateId) const;

    // Applied at the next evaluation. normalizedTime left out: a state already playing carries on.
    static constexpr float kNoTime = -std::numeric_limits<float>::infinity();
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kNoTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kNoTime);
    void PlayInFixedTime(std::string_view stateName, int layer = -1, float fixedTime = kNoTime);
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kNoTime, float normalizedTransitionTime = 0.0f);
    void CrossFade(int stateHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kNoTime, float normalizedTransitionTime = 0.0f);
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f, float normalizedTransitionTime = 0.0f);
    // Binds the bones again and starts over at the default states with default parameters.
    void Rebind();
    // Recorder playback does not exist here; kept so callers that stop it compile and carry on.
    void StopPlayback() {}
    // Evaluates now by deltaTime (outside the player loop, e.g. to pose a model once), whatever the culling.
    void Update(float deltaTime);

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    bool applyRootMotion() const { return applyRootMotion_; }
    void SetApplyRootMotion(bool value) { applyRootMotion_ = value; }
    // While no renderer under the animator is seen by a camera: AlwaysAnimate carries on; CullUpdateTransforms
    // runs the states, events and root motion but writes no pose and runs no IK; CullCompletely runs nothing.
    AnimatorCullingMode cullingMode() const { return cullingMode_; }
    void SetCullingMode(AnimatorCullingMode mode) { cullingMode_ = mode; }
    // True when the last evaluation was culled (as its culling mode and the renderers' visibility decided).
    bool culledLastFrame() const { return culled_ != Culling::None; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    bool keepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
    void SetKeepAnimatorStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }
    bool fireEvents() const { return fireEvents_; }
    void SetFireEvents(bool fire) { fireEvents_ = fire; }
    bool logWarnings() const { return logWarnings_; }
    void SetLogWarnings(bool log) { logWarnings_ = log; }

    // Root motion of the last evaluation, in world space.
    Vector3 deltaPosition() const { return deltaPosition_; }
    Quaternion deltaRotation() const { return deltaRotation_; }
    Vector3 velocity() const { return velocity_; }
    Vector3 angularVelocity() const { return angularVelocity_; }
    bool hasRootMotion() const;
    // Where root motion would put the object: its pose plus the last delta. Writing moves the object.
    Vector3 rootPosition() const;
    void SetRootPosition(const Vector3& position);
    Quaternion rootRotation() const;
    void SetRootRotation(const Quaternion& rotation);
    Vector3 bodyPosition() const;
    Quaternion bodyRotation() const;
    float humanScale() const { return 1.0f; }

    // The transform of a humanoid bone (null without a humanoid avatar or when the model lacks it).
    Transform* GetBoneTransform(HumanBodyBones bone) const;

    // IK goals, hints and look-at: set them inside OnAnimatorIK; they are cleared before every IK call.
    void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    Quaternion GetIKRotation(AvatarIKGoal goal) const;
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    float GetIKRotationWeight(AvatarIKGoal goal) const;
    void SetIKHintPosition(AvatarIKHint hint, const Vector3& position);
    void SetIKHintPositionWeight(AvatarIKHint hint, float weight);
    Vector3 GetIKHintPosition(AvatarIKHint hint) const;
    float GetIKHintPositionWeight(AvatarIKHint hint) const;
    void SetLookAtPosition(const Vector3& position);
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f, float eyesWeight = 0.0f,
                         float clampWeight = 0.5f);

    // This animator's copies of the controller's state behaviours.
    template <typename T>
    T* GetBehaviour() const;
    StateMachineBehaviour* FindBehaviour(const std::function<bool(StateMachineBehaviour&)>& match) const;

    // The animation phase calls these; tests and tools may too.
    void EngineEvaluate(float deltaTime);
    void EngineRootMotion();
    void EngineIK();

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;
    void OnEngineDestroy() override;

private:
    struct IKGoalState {
        Vector3 position;
        Quaternion rotation;
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
        bool positionSet = false;
        bool rotationSet = false;
    };
    struct IKHintState {
        Vector3 position;
        float weight = 0.0f;
    };
    struct LookAtState {
        Vector3 position;
        float weight = 0.0f, body = 0.0f, head = 1.0f, eyes = 0.0f, clamp = 0.5f;
    };

    enum class Culling : std::uint8_t { None, Transforms, Everything };
    void Evaluate(float deltaTime, Culling culling);
    Culling CullingNow();
    bool AnyRendererSeen();
    bool EnsureBound();
    void Unbind();
    int Resolve(std::string_view name, const char* use) const;
    int ResolveHash(int id, const char* use) const;
    void Warn(const std::string& text) const;
    bool FiniteWrite(float value, float dampTime = 0.0f, float deltaTime = 0.0f) const;
    void ResetIK();
    void SolveIK();
    void DispatchEvents();
    std::vector<Ref<Behaviour>> Behaviours() const;
    void ReturnScratch(std::vector<Ref<Behaviour>>&& list) const;
    void FinishUpdate();
    void CaptureLookAxes();
    void LookAt();
    void SolveLimb(AvatarIKGoal goal);

    // Settings (copied with the component).
    std::shared_ptr<RuntimeAnimatorController> controller_;
    std::shared_ptr<Avatar> avatar_;
    float speed_ = 1.0f;
    bool applyRootMotion_ = false;
    AnimatorCullingMode cullingMode_ = AnimatorCullingMode::AlwaysAnimate;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable_ = false;
    bool fireEvents_ = true;
    bool logWarnings_ = true;

    // Run-time state (never copied).
    std::unique_ptr<AnimatorPlayback> playback_;
    std::unique_ptr<PoseEvaluator> pose_;
    // Kept across rebinding, for the bones this animator bound (a copy binds its own).
    BoneRestPose restPose_;
    bool live_ = false;
    bool updating_ = false;
    bool unbindPending_ = false;
    bool rebindPending_ = false;
    // Each look bone's forward axis in its own frame, measured at bind time.
    Vector3 lookAxes_[7];
    bool hasPendingController_ = false;
    std::shared_ptr<RuntimeAnimatorController> pendingController_;
    unsigned boundRevision_ = 0;
    float lastDeltaTime_ = 0.0f;
    Vector3 deltaPosition_;
    Quaternion deltaRotation_;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    IKGoalState goals_[4];
    IKHintState hints_[4];
    LookAtState lookAt_;
    mutable std::vector<std::string> warned_;
    mutable std::vector<Ref<Behaviour>> behaviourScratch_;
    Culling culled_ = Culling::None;
    std::vector<Ref<Renderer>> renderers_;  // the renderers under this animator
    bool renderersFound_ = false;           // looked up at least once
    std::uint64_t renderersStructure_ = 0;  // the tree's structureCount() at the lookup
    bool hasMoveHandler_ = false;           // a behaviour beside it takes the root motion (OnAnimatorMove)
    bool moveHandlersFound_ = false;
    std::uint64_t moveHandlersStructure_ = 0;
};

}  // namespace Engine

#include "engine/animation/AnimatorPlayback.h"

template <typename T>
T* Engine::Animator::GetBehaviour() const {
    return playback_ ? playback_->GetBehaviour<T>() : nullptr;
}
