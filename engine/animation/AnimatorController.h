#pragma once
// The controller asset: parameters, layers, state machines, states and transitions.
// Authored in C++ or loaded from JSON; names are resolved and checked by Validate(), which the
// animator calls before first use, so a misspelt parameter or state fails at load, not mid-game.
#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AvatarMask;
class Motion;

// Values as the engine numbers them.
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
enum class AnimatorLayerBlendingMode { Override = 0, Additive = 1 };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;

    int parameterIndex = -1;  // resolved by Validate
};

struct AnimatorStateTransition {
    std::string name;
    // Exactly one destination: a state (short name, or path "Sub.State" inside the layer), a
    // sub-state machine (entered at its default state), or the exit of the state's machine.
    std::string destinationState;
    std::string destinationStateMachine;
    bool isExit = false;

    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0.75f;         // normalised time of the source state
    bool hasFixedDuration = true;   // duration in seconds, else in source-state lengths
    float duration = 0.25f;
    float offset = 0.0f;            // normalised start time of the destination
    bool canTransitionToSelf = true;  // any-state transitions only
    bool mute = false;

    AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, std::string parameter, float threshold = 0.0f);

    int destinationIndex = -1;      // resolved by Validate (state index in the layer)
    int destinationMachine = -1;    // machine entered (for its enter call), -1 when none
};

struct AnimatorState {
    std::string name;
    std::string tag;
    std::shared_ptr<Motion> motion;
    float speed = 1.0f;
    std::string speedParameter;     // float parameter multiplying speed; empty for none
    float cycleOffset = 0.0f;
    bool mirror = false;            // mirroring is not supported; Validate refuses it
    bool iKOnFeet = false;          // foot placement (FootPlacement): mixed foot goals, planted feet held
    std::vector<AnimatorStateTransition> transitions;
    std::vector<StateMachineBehaviourSlot> behaviours;
    int machine = 0;                // index into the layer's stateMachines

    AnimatorStateTransition& AddTransition(std::string destinationState);
    AnimatorStateTransition& AddExitTransition();
    template <typename T>
    T& AddStateMachineBehaviour() {
        auto p = std::make_shared<T>();
        behaviours.push_back(StateMachineBehaviourSlot::Of(p));
        return *p;
    }

    // Filled by Validate.
    std::string fullPath;
    int fullPathHash = 0;
    int shortNameHash = 0;
    int tagHash = 0;
    int speedParameterIndex = -1;
};

struct AnimatorStateMachine {
    std::string name;
    int parent = -1;                // -1 for the layer's root machine
    std::string defaultState;       // short name or path; empty: the first state of the machine
    std::vector<StateMachineBehaviourSlot> behaviours;

    template <typename T>
    T& AddStateMachineBehaviour() {
        auto p = std::make_shared<T>();
        behaviours.push_back(StateMachineBehaviourSlot::Of(p));
        return *p;
    }

    std::string fullPath;           // filled by Validate
    int fullPathHash = 0;
    int defaultStateIndex = -1;
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.0f;     // AddLayer gives later layers 0; the first always plays at weight 1
    AnimatorLayerBlendingMode blendingMode = AnimatorLayerBlendingMode::Override;
    std::shared_ptr<AvatarMask> avatarMask;
    bool iKPass = false;
    std::deque<AnimatorState> states;
    std::deque<AnimatorStateMachine> stateMachines;  // [0] is the root, named after the layer
    std::vector<AnimatorStateTransition> anyStateTransitions;

    AnimatorState& AddState(std::string name, std::shared_ptr<Motion> motion = nullptr, int machine = 0);
    // A sub-state machine under `parent`; returns its index.
    int AddStateMachine(std::string name, int parent = 0);
    AnimatorStateTransition& AddAnyStateTransition(std::string destinationState);

    int FindState(const std::string& nameOrPath) const;
    int FindStateByHash(int hash) const;    // full path hash or short name hash
    int FindStateMachine(const std::string& nameOrPath) const;
};

class AnimatorController : public RuntimeAnimatorController {
public:
    AnimatorController() = default;
    explicit AnimatorController(std::string name) { SetName(std::move(name)); }

    std::vector<AnimatorControllerParameter>& parameters() { return parameters_; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    std::deque<AnimatorControllerLayer>& layers() { return layers_; }
    const std::deque<AnimatorControllerLayer>& layers() const { return layers_; }

    void AddParameter(const std::string& name, AnimatorControllerParameterType type);
    void AddParameter(AnimatorControllerParameter parameter);
    AnimatorControllerLayer& AddLayer(std::string name);
    int FindParameter(const std::string& name) const;
    int FindParameterByHash(int hash) const;

    // Resolves every name and checks the asset; throws AnimationError naming the first fault.
    void Validate();
    bool validated() const { return validated_; }

    const AnimatorController* controller() const override { return this; }

private:
    std::vector<AnimatorControllerParameter> parameters_;
    std::deque<AnimatorControllerLayer> layers_;
    bool validated_ = false;
};

}  // namespace Engine
