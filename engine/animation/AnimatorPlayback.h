#pragma once
// The state-machine side of an animator: parameter values, the state and transition of each
// layer, state behaviours, and the list of clips to sample with their weights and time spans.
// It knows nothing of objects or transforms, so it is tested and measured on its own.
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AnimationClip;
class Animator;
class Motion;

// One clip sampled this evaluation: its weight inside its layer and the span of its own time
// (unwrapped seconds, prevTime → time) covered since the previous evaluation.
struct ClipPlay {
    const AnimationClip* clip = nullptr;
    int layer = 0;
    float weight = 0.0f;
    float prevTime = 0.0f;
    float time = 0.0f;
    bool startInclusive = false;  // first evaluation of the state: an event at its start time fires
    bool looping = false;
    bool heaviestOfState = false; // fires events (only the heaviest clip of a blend tree does)
    bool footIK = false;          // its state asks for foot placement
};

class AnimatorPlayback {
public:
    AnimatorPlayback() = default;
    AnimatorPlayback(const AnimatorPlayback&) = delete;
    AnimatorPlayback& operator=(const AnimatorPlayback&) = delete;

    // Validates the controller (throws AnimationError) and starts every layer over at its default
    // state; parameters take their defaults. `owner` is handed to state behaviours.
    void Bind(std::shared_ptr<RuntimeAnimatorController> controller, Animator* owner);
    void Unbind();
    bool bound() const { return controller_ != nullptr; }
    const RuntimeAnimatorController* runtimeController() const { return runtime_.get(); }
    const AnimatorController* controller() const { return controller_; }
    // Back to the default states and parameter defaults, keeping the controller.
    void Reset();

    // Parameters. Index from ParameterIndex (-1 when missing); wrong kinds are ignored.
    int ParameterIndex(int nameHash) const;
    int ParameterIndex(std::string_view name) const;
    int parameterCount() const { return static_cast<int>(values_.size()); }
    float GetFloat(int index) const;
    int GetInteger(int index) const;
    bool GetBool(int index) const;
    void SetFloat(int index, float value);
    // Smooth-damp towards value (critically damped spring, damp time ≈ time to close most of the gap).
    void SetFloat(int index, float value, float dampTime, float deltaTime);
    void SetInteger(int index, int value);
    void SetBool(int index, bool value);
    void SetTrigger(int index);
    void ResetTrigger(int index);

    int layerCount() const { return static_cast<int>(layers_.size()); }
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    std::span<const float> layerWeights() const { return weights_; }
    int GetLayerIndex(std::string_view name) const;

    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    AnimatorStateInfo GetNextStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    AnimatorTransitionInfo GetTransitionInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentClipInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetNextClipInfo(int layer) const;
    bool HasState(int layer, int stateHash) const;

    static constexpr float kNoTime = -std::numeric_limits<float>::infinity();
    // Queued; applied at the start of the next Update. layer -1: the first layer holding the state.
    // Returns false when no layer has the state.
    bool Play(int stateHash, int layer, float normalizedTime, bool fixedTime);
    bool CrossFade(int stateHash, float duration, bool fixedDuration, int layer, float timeOffset, bool fixedOffset,
                   float transitionTime);

    // Advances every layer by deltaTime (already scaled by the animator's speed) and fills clips(). Unposed (a
    // culled animator), the states run all the same but clips() lists only the states whose clips move the root,
    // raise events or write fields: what is seen without a pose.
    void Update(float deltaTime, bool unposed = false);
    const std::vector<ClipPlay>& clips() const { return clips_; }

    // Each animator owns copies of the controller's state behaviours.
    template <typename T>
    T* GetBehaviour() const {
        for (const auto& layer : layers_)
            for (const auto* lists : {&layer.stateBehaviours, &layer.machineBehaviours})
                for (const auto& list : *lists)
                    for (const auto& b : list)
                        if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    StateMachineBehaviour* FindBehaviour(const std::function<bool(StateMachineBehaviour&)>& match) const {
        for (const auto& layer : layers_) {
            for (const auto& list : layer.stateBehaviours)
                for (const auto& b : list)
                    if (match(*b)) return b.get();
            for (const auto& list : layer.machineBehaviours)
                for (const auto& b : list)
                    if (match(*b)) return b.get();
        }
        return nullptr;
    }
    // Whether any state or machine of the controller has behaviours.
    bool hasBehaviours() const { return anyBehaviours_; }
    // Behaviours of the states playing on a layer (for the move and IK calls).
    void CallStateMove(int layer);
    void CallStateIK(int layer);

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
        float velocity = 0.0f;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    };
    struct Slot {
        int state = -1;
        float time = 0.0f;      // normalised
        float prevTime = 0.0f;
        bool entered = false;   // entered during this update: no update call yet
        bool fresh = true;      // not yet evaluated once (events at its start fire)
        // The state's length in seconds as last measured, and what it was measured from.
        mutable int lengthState = -1;
        mutable std::uint64_t lengthStamp = 0;
        mutable float length = 0.0f;
        // The state's clips with their weights inside it as last listed, and what they were listed from.
        struct Listed {
            const AnimationClip* clip = nullptr;
            float weight = 0.0f;
            float length = 0.0f;
            bool looping = false;
            bool heaviest = false;  // raises the state's events
        };
        std::vector<Listed> listed;
        int listedState = -1;
        std::uint64_t listedStamp = 0;
    };
    struct Pending {
        enum Kind { PlayState, CrossFadeState } kind = PlayState;
        int state = -1;
        float time = kNoTime;
        bool fixedTime = false;
        float duration = 0.0f;
        bool fixedDuration = false;
        float transitionTime = 0.0f;
    };
    struct Layer {
        const AnimatorControllerLayer* def = nullptr;  // the controller's layer (held here: it is read all the time)
        Slot current, next;
        bool inTransition = false;
        float elapsed = 0.0f;
        float duration = 0.0f;
        const AnimatorStateTransition* transition = nullptr;
        bool anyState = false;
        std::optional<Pending> pending;
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> stateBehaviours;
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> machineBehaviours;
        std::size_t firstState = 0;  // where its states start in states_
    };
    // Per state, what an update must do for it (one short list for all layers: it is read every frame).
    enum StateFlag : std::uint8_t {
        kHasBehaviours = 1,  // on itself or an enclosing machine
        kSeenUnposed = 2,    // some clip of it moves the root, raises events or writes fields
        kHasWays = 4,        // transitions of its own or from any state to look at
    };
    struct StatePlan {
        const AnimatorState* def = nullptr;  // the controller's state (its deque keeps it in place)
        std::uint8_t flags = 0;
    };

    const AnimatorControllerLayer& Def(int layer) const { return *layers_[static_cast<std::size_t>(layer)].def; }
    const StatePlan& Plan(int layer, int state) const {
        return states_[layers_[static_cast<std::size_t>(layer)].firstState + static_cast<std::size_t>(state)];
    }
    const AnimatorState& StateDef(int layer, int state) const { return *Plan(layer, state).def; }
    float StateSpeed(int layer, int state) const;
    float StateDuration(int layer, int state) const;
    // StateDuration of the slot's state, measured again only when the state or the stamp changed.
    float SlotDuration(int layer, const Slot& slot) const {
        return slot.lengthState == slot.state && slot.lengthStamp == stamp_ ? slot.length : MeasureSlot(layer, slot);
    }
    float MeasureSlot(int layer, const Slot& slot) const;
    bool StateLoops(int layer, int state) const;
    AnimatorStateInfo MakeInfo(int layer, const Slot& slot) const;
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    void ConsumeTriggers(const AnimatorStateTransition& t);
    bool FindTransition(int layer, float fromTime, float toTime, const AnimatorStateTransition*& chosen, float& fraction,
                        bool& anyState) const;
    void EnterState(int layer, Slot& slot, int state, float time, int fromState);
    void ExitState(int layer, Slot& slot, int toState);
    void StartTransition(int layer, int destination, float durationSeconds, float offset, float remaining,
                         const AnimatorStateTransition* transition, bool anyState);
    void CompleteTransition(int layer);
    void ApplyPending(int layer);
    void Advance(int layer, Slot& slot, float deltaTime);
    void UpdateLayer(int layer, float deltaTime);
    void EmitClips(int layer, bool unposed);
    void EmitSlot(int layer, Slot& slot, float weight, bool unposed);
    // Works out kSeenUnposed again when clips were edited or swapped since it last did.
    void PlanUnposed();
    bool StateIs(int layer, int state, StateFlag flag) const { return Plan(layer, state).flags & flag; }
    void ListMotion(const Motion* motion, float weight, std::vector<Slot::Listed>& out) const;
    // The clips of the slot's state, listed again only when parameters, clips or the state changed.
    const std::vector<Slot::Listed>& ListedClips(int layer, Slot& slot) {
        return slot.listedState == slot.state && slot.listedStamp == stamp_ ? slot.listed : ListSlot(layer, slot);
    }
    const std::vector<Slot::Listed>& ListSlot(int layer, Slot& slot);
    bool HasBehaviours(int layer, int state) const;
    void ForEachBehaviour(int layer, int state, const std::function<void(StateMachineBehaviour&)>& fn);

    std::shared_ptr<RuntimeAnimatorController> runtime_;
    const AnimatorController* controller_ = nullptr;
    Animator* owner_ = nullptr;
    std::vector<Value> values_;
    // Grows when a float or int parameter changes (blend weights, so lengths, follow) or clips were edited or
    // swapped; what is measured from the clips is kept while it holds. Clip changes are noticed by Restamp(), at
    // each update, after state behaviours ran and before state information is handed out.
    mutable std::uint64_t stamp_ = 1;
    mutable std::uint64_t clipStamp_ = 0;  // grows with clip edits and swaps alone
    mutable std::uint64_t stampEdits_ = 0;  // AnimationClip::editCount() and the controller's revision last seen
    mutable unsigned stampRevision_ = 0;
    void Restamp() const;
    std::vector<Layer> layers_;
    std::vector<float> weights_;  // per layer, side by side as the pose reads them
    std::vector<StatePlan> states_;
    bool anyBehaviours_ = false;
    bool planned_ = false;
    std::uint64_t plannedStamp_ = 0;  // clipStamp_ at the plan
    std::vector<ClipPlay> clips_;
    std::vector<float> scratch_;
};

}  // namespace Engine
