/*
 * Builds an animation controller in memory and then turns its names into indices and hashes. The
 * Add methods append plain data and mostly check nothing, so parameters, states and machines can
 * be declared before the things they refer to exist. Validate then walks parameters, layers,
 * machines, states and transitions in that order, each stage relying on what the one before it
 * filled in. It uses the Find methods for lookups and a Checker for motions, conditions and error
 * text, and the first problem ends the walk with an AnimationError. The resolved indices are
 * positions in the containers, so reordering or removing entries makes them stale until Validate
 * runs again.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationError.h"
#include "engine/animation/BlendTree.h"

#include <cmath>
#include <fmt/format.h>
#include <set>

namespace Engine {

// Returns the transition itself so that calls can be chained. The parameter name is not looked up
// here; the index stays -1 until Validate resolves it.
AnimatorStateTransition& AnimatorStateTransition::AddCondition(AnimatorConditionMode mode, std::string parameter,
                                                               float threshold) {
    conditions.push_back(AnimatorCondition{mode, std::move(parameter), threshold, -1});
    return *this;
}

// The returned reference points into a vector, so adding another transition to the same state may
// invalidate it; finish setting one up before adding the next. Validate refuses the transition
// unless it gets a condition or an exit time.
AnimatorStateTransition& AnimatorState::AddTransition(std::string destinationState) {
    AnimatorStateTransition t;
    t.destinationState = std::move(destinationState);
    transitions.push_back(std::move(t));
    return transitions.back();
}

// Leaves both destination names empty, because isExit counts as the single destination Validate
// demands. The state to enter is worked out there from the parent of this state's machine.
AnimatorStateTransition& AnimatorState::AddExitTransition() {
    AnimatorStateTransition t;
    t.isExit = true;
    transitions.push_back(std::move(t));
    return transitions.back();
}

// States live in a deque, so the returned reference survives later AddState calls. The machine
// index is stored unchecked; Validate rejects one that is out of range.
AnimatorState& AnimatorControllerLayer::AddState(std::string stateName, std::shared_ptr<Motion> motion, int machine) {
    // Machine 0 must exist because it is the default owner of a state. The initialiser is
    // positional, so it depends on the field order of AnimatorStateMachine; `name` is the layer's
    // name.
    if (stateMachines.empty()) stateMachines.push_back(AnimatorStateMachine{name, -1, {}, {}, {}, 0, -1});
    AnimatorState s;
    s.name = std::move(stateName);
    s.motion = std::move(motion);
    s.machine = machine;
    states.push_back(std::move(s));
    return states.back();
}

// Creating the root first means the returned index is at least 1. Pass that index as `machine` to
// AddState, or as `parent` for a deeper machine.
int AnimatorControllerLayer::AddStateMachine(std::string machineName, int parent) {
    if (stateMachines.empty()) stateMachines.push_back(AnimatorStateMachine{name, -1, {}, {}, {}, 0, -1});
    AnimatorStateMachine m;
    m.name = std::move(machineName);
    m.parent = parent;
    stateMachines.push_back(std::move(m));
    return static_cast<int>(stateMachines.size()) - 1;
}

// The reference is into a vector and may dangle after the next any-state transition is added to
// this layer.
AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(std::string destinationState) {
    AnimatorStateTransition t;
    t.destinationState = std::move(destinationState);
    anyStateTransitions.push_back(std::move(t));
    return anyStateTransitions.back();
}

// Paths are filled by Validate, so before that only short names match. Afterwards path matches win
// over short names across the whole layer: with "Sub.Walk" at index 0 and a root-level "Walk" at
// 1, asking for "Walk" gives 1.
int AnimatorControllerLayer::FindState(const std::string& nameOrPath) const {
    // A full path ("Base Layer.Sub.Walk"), a path inside the layer ("Sub.Walk"), or a short name.
    for (std::size_t i = 0; i < states.size(); ++i) {
        const auto& s = states[i];
        if (!s.fullPath.empty()) {
            if (s.fullPath == nameOrPath) return static_cast<int>(i);
            // Skips the layer name and its dot: for layer "Base Layer" the comparison starts at
            // 11, leaving "Sub.Walk". The size test comes first because compare throws when the
            // start lies beyond the end of the string.
            if (s.fullPath.size() > name.size() + 1 && s.fullPath.compare(name.size() + 1, std::string::npos,
                                                                           nameOrPath) == 0)
                return static_cast<int>(i);
        }
    }
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == nameOrPath) return static_cast<int>(i);
    return -1;
}

// Two passes, so a full path hash anywhere in the layer beats a short name hash. States sharing a
// short name resolve to the earliest one.
int AnimatorControllerLayer::FindStateByHash(int hash) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].fullPathHash == hash) return static_cast<int>(i);
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].shortNameHash == hash) return static_cast<int>(i);
    return -1;
}

// Unlike FindState this makes a single pass, so the lowest index matching in any form wins, and a
// short name can beat a path that belongs to a later machine.
int AnimatorControllerLayer::FindStateMachine(const std::string& nameOrPath) const {
    for (std::size_t i = 0; i < stateMachines.size(); ++i) {
        const auto& m = stateMachines[i];
        if (m.fullPath == nameOrPath || m.name == nameOrPath) return static_cast<int>(i);
        if (m.fullPath.size() > name.size() + 1 &&
            m.fullPath.compare(name.size() + 1, std::string::npos, nameOrPath) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

void AnimatorController::AddParameter(const std::string& paramName, AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = paramName;
    p.type = type;
    AddParameter(std::move(p));
}

// Duplicate or empty names are accepted here and rejected by Validate, which has to run again
// because the flag is cleared.
void AnimatorController::AddParameter(AnimatorControllerParameter parameter) {
    validated_ = false;
    parameters_.push_back(std::move(parameter));
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName) {
    validated_ = false;
    AnimatorControllerLayer layer;
    // Copied rather than moved, because the same string is moved into the root machine's name
    // below.
    layer.name = layerName;
    // Layers added after the first start silent, as in the editor; the first always plays fully.
    layer.defaultWeight = layers_.empty() ? 1.0f : 0.0f;
    layer.stateMachines.push_back(AnimatorStateMachine{std::move(layerName), -1, {}, {}, {}, 0, -1});
    layers_.push_back(std::move(layer));
    return layers_.back();
}

int AnimatorController::FindParameter(const std::string& paramName) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == paramName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameterByHash(int hash) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].nameHash() == hash) return static_cast<int>(i);
    return -1;
}

namespace {

// Carries the context for error messages. Validate updates `where` as it moves along, giving text
// such as "controller 'Hero': layer 'Base': the layer has no states".
struct Checker {
    AnimatorController& controller;
    std::string where;

    // Never returns, which is why callers use an index or pointer straight after a check without a
    // further branch.
    [[noreturn]] void Fail(const std::string& what) const {
        throw AnimationError(fmt::format("controller '{}': {}: {}", controller.name(), where, what));
    }

    int Parameter(const std::string& name, const char* use) const {
        const int i = controller.FindParameter(name);
        if (i < 0) Fail(fmt::format("{} names the missing parameter '{}'", use, name));
        return i;
    }

    // Accepts Float and Int, and refuses Bool and Trigger. The resolved position is written to
    // `index`, a field of the asset, so the name need not be searched again.
    void FloatParameter(const std::string& name, const char* use, int& index) const {
        index = Parameter(name, use);
        const auto type = controller.parameters()[static_cast<std::size_t>(index)].type;
        if (type != AnimatorControllerParameterType::Float && type != AnimatorControllerParameterType::Int)
            Fail(fmt::format("{} needs a number parameter but '{}' is a {}", use, name, ToString(type)));
    }

    // Checks a motion and everything below it. A null motion passes here, so a state may have
    // none, while a blend tree child without one is refused further down. The method's name hides
    // the class Motion inside this struct, hence the Engine:: qualifier.
    void Motion(const std::shared_ptr<Engine::Motion>& motion, std::set<const Engine::Motion*>& seen) {
        if (!motion) return;
        if (auto* clip = AnimationClip::Of(motion.get())) {
            // Clips stay in `seen` for the whole Validate run, so a clip shared by several states
            // or layers is validated once.
            if (seen.insert(clip).second) clip->Validate();
            return;
        }
        auto* tree = BlendTree::Of(motion.get());
        if (!tree) Fail("a state plays a motion of unknown kind");
        // Trees are in the set only while their own subtree is being walked, so a failed insert
        // means this tree was reached from inside itself. Without this the recursion would not end
        // on a cycle.
        if (!seen.insert(tree).second) Fail(fmt::format("blend tree '{}' contains itself", tree->name()));
        if (tree->children.empty()) Fail(fmt::format("blend tree '{}' has no children", tree->name()));
        // Direct trees take one parameter per child; the other kinds take one for the tree, plus a
        // second unless the blend is Simple1D.
        if (tree->blendType == BlendTreeType::Direct) {
            for (auto& c : tree->children) FloatParameter(c.directBlendParameter, "a direct blend child", c.directParameterIndex);
        } else {
            FloatParameter(tree->blendParameter, "a blend tree", tree->parameterIndex);
            if (tree->blendType != BlendTreeType::Simple1D)
                FloatParameter(tree->blendParameterY, "a 2-D blend tree", tree->parameterYIndex);
        }
        for (std::size_t i = 0; i < tree->children.size(); ++i) {
            const auto& c = tree->children[i];
            if (!c.motion) Fail(fmt::format("blend tree '{}' child {} has no motion", tree->name(), i));
            if (!std::isfinite(c.threshold) || !std::isfinite(c.position.x) || !std::isfinite(c.position.y) ||
                !std::isfinite(c.timeScale))
                Fail(fmt::format("blend tree '{}' child {} has a value that is not finite", tree->name(), i));
            // Thresholds must rise strictly: 0, 0.5, 0.5 fails at child 2.
            if (tree->blendType == BlendTreeType::Simple1D && i > 0 &&
                !(c.threshold > tree->children[i - 1].threshold))
                Fail(fmt::format("blend tree '{}' thresholds are not ascending at child {}", tree->name(), i));
        }
        for (auto& c : tree->children) Motion(c.motion, seen);
        seen.erase(tree);  // a tree may be shared, only cycles are faults
    }

    void Conditions(AnimatorStateTransition& t) const {
        for (auto& c : t.conditions) {
            c.parameterIndex = Parameter(c.parameter, "a transition condition");
            const auto type = controller.parameters()[static_cast<std::size_t>(c.parameterIndex)].type;
            const bool flag = type == AnimatorControllerParameterType::Bool ||
                              type == AnimatorControllerParameterType::Trigger;
            // Bool and Trigger take If and IfNot; Greater and Less take Float or Int; Equals and
            // NotEqual take Int alone, so Equals on a Float is refused. A mode outside the
            // enumeration falls through to false.
            const bool ok = [&] {
                switch (c.mode) {
                    case AnimatorConditionMode::If:
                    case AnimatorConditionMode::IfNot: return flag;
                    case AnimatorConditionMode::Greater:
                    case AnimatorConditionMode::Less: return !flag;
                    case AnimatorConditionMode::Equals:
                    case AnimatorConditionMode::NotEqual: return type == AnimatorControllerParameterType::Int;
                }
                return false;
            }();
            if (!ok) Fail(fmt::format("condition on '{}' does not fit its kind ({})", c.parameter, ToString(type)));
            if (!std::isfinite(c.threshold)) Fail(fmt::format("condition on '{}' has a threshold that is not finite", c.parameter));
        }
        // Checked even when hasExitTime is false. Values above 1 are allowed, and the offset below
        // may be negative.
        if (!std::isfinite(t.exitTime) || t.exitTime < 0.0f) Fail("a transition has a bad exit time");
        if (!std::isfinite(t.duration) || t.duration < 0.0f) Fail("a transition has a bad duration");
        if (!std::isfinite(t.offset)) Fail("a transition has a bad offset");
        if (!t.hasExitTime && t.conditions.empty())
            Fail("a transition has neither an exit time nor a condition, so it can never fire");
    }
};

}  // namespace

// Writes the resolved values into the asset while checking, and can be repeated after edits. If a
// check throws, whatever was resolved before it stays in place.
void AnimatorController::Validate() {
    Checker check{*this, "parameters"};
    std::set<std::string> names;
    for (const auto& p : parameters_) {
        if (p.name.empty()) check.Fail("a parameter has no name");
        if (!names.insert(p.name).second) check.Fail(fmt::format("parameter '{}' is declared twice", p.name));
        if (!std::isfinite(p.defaultFloat)) check.Fail(fmt::format("parameter '{}' has a default that is not finite", p.name));
    }
    if (layers_.empty()) {
        check.where = "layers";
        check.Fail("the controller has no layer");
    }
    // Shared by all layers, so clip checks are not repeated from one layer to the next.
    std::set<const Motion*> seen;
    for (auto& layer : layers_) {
        check.where = fmt::format("layer '{}'", layer.name);
        // Covers layers put into the container without AddLayer or AddState, so machine 0 can be
        // relied on from here on.
        if (layer.stateMachines.empty())
            layer.stateMachines.push_back(AnimatorStateMachine{layer.name, -1, {}, {}, {}, 0, -1});
        if (!std::isfinite(layer.defaultWeight)) check.Fail("the layer weight is not finite");
        // Machine paths (parents come first).
        for (std::size_t m = 0; m < layer.stateMachines.size(); ++m) {
            auto& machine = layer.stateMachines[m];
            if (m == 0) {
                machine.parent = -1;
                machine.fullPath = layer.name;
            } else {
                // Requiring the parent to have a lower index means its path is already built, as
                // in "Base.Sub.Deep", and rules out cycles, so the climbs through parents below
                // must end.
                if (machine.parent < 0 || machine.parent >= static_cast<int>(m))
                    check.Fail(fmt::format("state machine '{}' has a bad parent", machine.name));
                machine.fullPath = layer.stateMachines[static_cast<std::size_t>(machine.parent)].fullPath + "." + machine.name;
            }
            machine.fullPathHash = StringToHash(machine.fullPath);
            // Reset because the searches below run only while this is negative; a value from an
            // earlier run would otherwise be kept.
            machine.defaultStateIndex = -1;
        }
        if (layer.states.empty()) check.Fail("the layer has no states");
        std::set<std::string> paths;
        for (auto& s : layer.states) {
            if (s.name.empty()) check.Fail("a state has no name");
            if (s.machine < 0 || s.machine >= static_cast<int>(layer.stateMachines.size()))
                check.Fail(fmt::format("state '{}' belongs to a missing state machine", s.name));
            s.fullPath = layer.stateMachines[static_cast<std::size_t>(s.machine)].fullPath + "." + s.name;
            // Uniqueness applies to the full path, so "Base.Walk" and "Base.Sub.Walk" can coexist.
            if (!paths.insert(s.fullPath).second) check.Fail(fmt::format("state '{}' is declared twice", s.fullPath));
            s.fullPathHash = StringToHash(s.fullPath);
            s.shortNameHash = StringToHash(s.name);
            s.tagHash = StringToHash(s.tag);
            if (s.mirror) check.Fail(fmt::format("state '{}' is mirrored; mirroring is not supported", s.name));
            if (!std::isfinite(s.speed) || !std::isfinite(s.cycleOffset))
                check.Fail(fmt::format("state '{}' has a speed or offset that is not finite", s.name));
            // Clears an index left by an earlier run in case the speed parameter has since been
            // removed.
            s.speedParameterIndex = -1;
            if (!s.speedParameter.empty()) check.FloatParameter(s.speedParameter, "a state speed", s.speedParameterIndex);
            check.Motion(s.motion, seen);
        }
        // A separate pass, because FindState needs the paths of all the layer's states. A named
        // default is searched for in the whole layer, not just in this machine.
        for (std::size_t m = 0; m < layer.stateMachines.size(); ++m) {
            auto& machine = layer.stateMachines[m];
            if (!machine.defaultState.empty()) {
                const int d = layer.FindState(machine.defaultState);
                if (d < 0) check.Fail(fmt::format("state machine '{}' names the missing default state '{}'", machine.name,
                                                  machine.defaultState));
                machine.defaultStateIndex = d;
            } else {
                for (std::size_t i = 0; i < layer.states.size() && machine.defaultStateIndex < 0; ++i)
                    if (layer.states[i].machine == static_cast<int>(m)) machine.defaultStateIndex = static_cast<int>(i);
                // A machine that only holds machines enters the first of their states.
                for (std::size_t i = 0; i < layer.states.size() && machine.defaultStateIndex < 0; ++i) {
                    // Climbs from the state's machine towards the root. With Sub as 1 and Deep as
                    // 2 inside it, a state in Deep visits 2, then 1, and so becomes the default of
                    // Sub if Sub has no state of its own. The break leaves only this climb; the
                    // outer loop stops through its own condition.
                    for (int p = layer.states[i].machine; p >= 0; p = layer.stateMachines[static_cast<std::size_t>(p)].parent)
                        if (p == static_cast<int>(m)) { machine.defaultStateIndex = static_cast<int>(i); break; }
                }
                if (machine.defaultStateIndex < 0) check.Fail(fmt::format("state machine '{}' has no states", machine.name));
            }
        }
        // Must run after the default states are known, since machine and exit destinations are
        // turned into state indices through them. A sourceMachine of -1 stands for the any-state
        // list.
        auto resolve = [&](AnimatorStateTransition& t, int sourceMachine) {
            const int kinds = (t.destinationState.empty() ? 0 : 1) + (t.destinationStateMachine.empty() ? 0 : 1) +
                              (t.isExit ? 1 : 0);
            if (kinds != 1) check.Fail("a transition needs exactly one destination (state, state machine or exit)");
            // Stays -1 for state and exit destinations; only a named state machine sets it.
            t.destinationMachine = -1;
            if (!t.destinationState.empty()) {
                t.destinationIndex = layer.FindState(t.destinationState);
                if (t.destinationIndex < 0) check.Fail(fmt::format("a transition names the missing state '{}'", t.destinationState));
            } else if (!t.destinationStateMachine.empty()) {
                const int m = layer.FindStateMachine(t.destinationStateMachine);
                if (m < 0) check.Fail(fmt::format("a transition names the missing state machine '{}'", t.destinationStateMachine));
                t.destinationMachine = m;
                t.destinationIndex = layer.stateMachines[static_cast<std::size_t>(m)].defaultStateIndex;
            } else {
                if (sourceMachine < 0) check.Fail("an any-state transition cannot lead to the exit");
                // Leaving a machine goes to its parent's entry; the root machine starts over.
                const int parent = layer.stateMachines[static_cast<std::size_t>(sourceMachine)].parent;
                // An exit from Deep, whose parent is Sub, leads to Sub's default state. An exit
                // from the root, whose parent is -1, falls back to machine 0 and its default.
                t.destinationIndex = layer.stateMachines[static_cast<std::size_t>(parent < 0 ? 0 : parent)].defaultStateIndex;
            }
            check.Conditions(t);
        };
        for (auto& s : layer.states) {
            // Narrowed to the state so that transition errors, whose own text often lacks a name,
            // can be traced to their source.
            check.where = fmt::format("layer '{}' state '{}'", layer.name, s.name);
            for (auto& t : s.transitions) resolve(t, s.machine);
        }
        check.where = fmt::format("layer '{}' any state", layer.name);
        for (auto& t : layer.anyStateTransitions) resolve(t, -1);
    }
    // Reached only when no check has thrown for any layer.
    validated_ = true;
}

}  // namespace Engine
