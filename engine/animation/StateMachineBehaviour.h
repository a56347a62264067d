#pragma once
// Code attached to a controller state or sub-state machine. Each animator gets its own copy.
#include <functional>
#include <memory>
#include <string>

namespace Engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateMove(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateIK(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateMachineEnter(Animator& /*animator*/, int /*stateMachinePathHash*/) {}
    virtual void OnStateMachineExit(Animator& /*animator*/, int /*stateMachinePathHash*/) {}
};

// A behaviour as authored on the asset: a prototype plus a way to copy it for each animator.
struct StateMachineBehaviourSlot {
    std::shared_ptr<StateMachineBehaviour> prototype;
    std::function<std::unique_ptr<StateMachineBehaviour>(const StateMachineBehaviour&)> clone;

    std::unique_ptr<StateMachineBehaviour> Instantiate() const { return clone(*prototype); }

    template <typename T>
    static StateMachineBehaviourSlot Of(std::shared_ptr<T> prototype) {
        return StateMachineBehaviourSlot{std::move(prototype), [](const StateMachineBehaviour& p) {
                                             return std::unique_ptr<StateMachineBehaviour>(
                                                 std::make_unique<T>(static_cast<const T&>(p)));
                                         }};
    }
};

// Behaviour types known by name, so controllers written as data can name them.
class StateMachineBehaviourRegistry {
public:
    using Factory = std::function<StateMachineBehaviourSlot()>;

    template <typename T>
    static void Register(const std::string& typeName) {
        Add(typeName, [] { return StateMachineBehaviourSlot::Of(std::make_shared<T>()); });
    }
    static void Add(const std::string& typeName, Factory factory);
    static bool Has(const std::string& typeName);
    // Throws AnimationError for an unknown name.
    static StateMachineBehaviourSlot Create(const std::string& typeName);
};

}  // namespace Engine
