#include "engine/animation/AnimatorPlayback.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AvatarMask.h"
#include "engine/animation/BlendTree.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <array>
#include <span>
#include <cmath>

namespace Engine {

namespace {

bool IsLoopingMotion(const RuntimeAnimatorController& rt, const Motion* motion) {
    if (!motion) return false;
    if (auto* clip = AnimationClip::Of(motion)) {
        const AnimationClip* resolved = rt.ResolveClip(clip);
        return resolved && resolved->isLooping();
    }
    if (auto* tree = BlendTree::Of(motion))
        for (const auto& c : tree->children)
            if (IsLoopingMotion(rt, c.motion.get())) return true;
    return false;
}

// Whether a motion has a clip that is seen without a pose: one moving the root (where the layer's mask lets it),
// raising events or writing fields.
bool SeenUnposed(const RuntimeAnimatorController& rt, const Motion* motion, bool movesRoot) {
    if (auto* clip = AnimationClip::Of(motion)) {
        const AnimationClip* resolved = rt.ResolveClip(clip);
        return resolved && ((movesRoot && resolved->hasRootMotion()) || !resolved->events().empty() ||
                            !resolved->fieldCurves().empty());
    }
    if (auto* tree = BlendTree::Of(motion))
        for (const auto& c : tree->children)
            if (SeenUnposed(rt, c.motion.get(), movesRoot)) return true;
    return false;
}

// Weights of a tree's children for the current parameters; common trees stay off the heap.
class ChildWeights {
public:
    template <typename Param>
    ChildWeights(const BlendTree& tree, const Param& param) {
        const std::size_t n = tree.children.size();
        float* w = inlineW_.data();
        float* d = inlineD_.data();
        if (n > kInline) {
            heapW_.resize(n);
            heapD_.resize(n);
            w = heapW_.data();
            d = heapD_.data();
        }
        for (std::size_t i = 0; i < n; ++i) d[i] = param(tree.children[i].directParameterIndex);
        tree.ComputeWeights(param(tree.parameterIndex), param(tree.parameterYIndex), std::span<const float>(d, n),
                            std::span<float>(w, n));
        weights_ = std::span<const float>(w, n);
    }
    float operator[](std::size_t i) const { return weights_[i]; }

private:
    static constexpr std::size_t kInline = 16;
    std::array<float, kInline> inlineW_, inlineD_;  // written before they are read
    std::vector<float> heapW_, heapD_;
    std::span<const float> weights_;
};

}  // namespace

void AnimatorPlayback::Bind(std::shared_ptr<RuntimeAnimatorController> controller, Animator* owner) {
    Unbind();
    if (!controller) return;
    const AnimatorController* c = controller->controller();
    if (!c) return;
    if (!c->validated()) const_cast<AnimatorController*>(c)->Validate();
    runtime_ = std::move(controller);
    controller_ = c;
    owner_ = owner;
    layers_.clear();
    layers_.resize(c->layers().size());
    states_.clear();
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        const auto& def = c->layers()[l];
        auto& layer = layers_[l];
        layer.def = &def;
        layer.stateBehaviours.resize(def.states.size());
        for (std::size_t s = 0; s < def.states.size(); ++s)
            for (const auto& slot : def.states[s].behaviours) layer.stateBehaviours[s].push_back(slot.Instantiate());
        layer.machineBehaviours.resize(def.stateMachines.size());
        for (std::size_t m = 0; m < def.stateMachines.size(); ++m)
            for (const auto& slot : def.stateMachines[m].behaviours) layer.machineBehaviours[m].push_back(slot.Instantiate());
        layer.firstState = states_.size();
        for (std::size_t s = 0; s < def.states.size(); ++s) {
            StatePlan& plan = states_.emplace_back();
            plan.def = &def.states[s];
            bool any = !layer.stateBehaviours[s].empty();
            for (int m = def.states[s].machine; m >= 0 && !any; m = def.stateMachines[static_cast<std::size_t>(m)].parent)
                any = !layer.machineBehaviours[static_cast<std::size_t>(m)].empty();
            if (any) plan.flags |= kHasBehaviours;
            if (!def.anyStateTransitions.empty() || !def.states[s].transitions.empty()) plan.flags |= kHasWays;
            anyBehaviours_ = anyBehaviours_ || any;
        }
    }
    planned_ = false;
    Reset();
}

void AnimatorPlayback::Restamp() const {
    const std::uint64_t edits = AnimationClip::editCount();
    const unsigned revision = runtime_ ? runtime_->revision() : 0u;  // an override swapped clips
    if (edits == stampEdits_ && revision == stampRevision_) return;
    stampEdits_ = edits;
    stampRevision_ = revision;
    ++clipStamp_;
    ++stamp_;
}

void AnimatorPlayback::PlanUnposed() {
    if (planned_ && plannedStamp_ == clipStamp_) return;
    for (auto& layer : layers_) {
        const AvatarMask* mask = layer.def->avatarMask.get();
        const bool movesRoot = !mask || mask->AllowsRoot();
        for (std::size_t s = 0; s < layer.def->states.size(); ++s) {
            std::uint8_t& flags = states_[layer.firstState + s].flags;
            flags &= static_cast<std::uint8_t>(~kSeenUnposed);
            if (SeenUnposed(*runtime_, layer.def->states[s].motion.get(), movesRoot)) flags |= kSeenUnposed;
        }
    }
    planned_ = true;
    plannedStamp_ = clipStamp_;
}

void AnimatorPlayback::Unbind() {
    anyBehaviours_ = false;
    planned_ = false;
    runtime_.reset();
    controller_ = nullptr;
    layers_.clear();
    weights_.clear();
    states_.clear();
    values_.clear();
    clips_.clear();
}

void AnimatorPlayback::Reset() {
    if (!controller_) return;
    ++stamp_;
    values_.clear();
    for (const auto& p : controller_->parameters()) {
        Value v;
        v.type = p.type;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.defaultBool;
        values_.push_back(v);
    }
    weights_.resize(layers_.size());
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        auto& layer = layers_[l];
        layer.current = Slot{};
        layer.next = Slot{};
        layer.inTransition = false;
        layer.transition = nullptr;
        layer.pending.reset();
        weights_[l] = l == 0 ? 1.0f : controller_->layers()[l].defaultWeight;
    }
    clips_.clear();
}

// ---- parameters ----

int AnimatorPlayback::ParameterIndex(int nameHash) const {
    return controller_ ? controller_->FindParameterByHash(nameHash) : -1;
}

int AnimatorPlayback::ParameterIndex(std::string_view name) const { return ParameterIndex(StringToHash(name)); }

float AnimatorPlayback::GetFloat(int index) const {
    if (index < 0 || index >= parameterCount()) return 0.0f;
    const Value& v = values_[static_cast<std::size_t>(index)];
    return v.type == AnimatorControllerParameterType::Int ? static_cast<float>(v.i) : v.f;
}

int AnimatorPlayback::GetInteger(int index) const {
    if (index < 0 || index >= parameterCount()) return 0;
    const Value& v = values_[static_cast<std::size_t>(index)];
    return v.type == AnimatorControllerParameterType::Float ? static_cast<int>(v.f) : v.i;
}

bool AnimatorPlayback::GetBool(int index) const {
    if (index < 0 || index >= parameterCount()) return false;
    return values_[static_cast<std::size_t>(index)].b;
}

void AnimatorPlayback::SetFloat(int index, float value) {
    if (index < 0 || index >= parameterCount()) return;
    Value& v = values_[static_cast<std::size_t>(index)];
    if (v.type == AnimatorControllerParameterType::Float) {
        if (v.f != value) ++stamp_;
        v.f = value;
        v.velocity = 0.0f;
    } else if (v.type == AnimatorControllerParameterType::Int) {
        if (v.i != static_cast<int>(value)) ++stamp_;
        v.i = static_cast<int>(value);
    }
}

void AnimatorPlayback::SetFloat(int index, float value, float dampTime, float deltaTime) {
    if (index < 0 || index >= parameterCount()) return;
    Value& v = values_[static_cast<std::size_t>(index)];
    if (v.type != AnimatorControllerParameterType::Float) return;
    if (dampTime <= 0.0f) {
        if (v.f != value) ++stamp_;
        v.f = value;
        v.velocity = 0.0f;
        return;
    }
    if (deltaTime <= 0.0f) return;
    const float damped = Mathf::SmoothDamp(v.f, value, v.velocity, dampTime, Mathf::Infinity, deltaTime);
    if (v.f != damped) ++stamp_;
    v.f = damped;
}

void AnimatorPlayback::SetInteger(int index, int value) {
    if (index < 0 || index >= parameterCount()) return;
    Value& v = values_[static_cast<std::size_t>(index)];
    if (v.type == AnimatorControllerParameterType::Int) {
        if (v.i != value) ++stamp_;
        v.i = value;
    } else if (v.type == AnimatorControllerParameterType::Float) {
        if (v.f != static_cast<float>(value)) ++stamp_;
        v.f = static_cast<float>(value);
    }
}

void AnimatorPlayback::SetBool(int index, bool value) {
    if (index < 0 || index >= parameterCount()) return;
    Value& v = values_[static_cast<std::size_t>(index)];
    if (v.type == AnimatorControllerParameterType::Bool || v.type == AnimatorControllerParameterType::Trigger) v.b = value;
}

void AnimatorPlayback::SetTrigger(int index) {
    if (index < 0 || index >= parameterCount()) return;
    Value& v = values_[static_cast<std::size_t>(index)];
    if (v.type == AnimatorControllerParameterType::Trigger || v.type == AnimatorControllerParameterType::Bool) v.b = true;
}

void AnimatorPlayback::ResetTrigger(int index) {
    if (index < 0 || index >= parameterCount()) return;
    Value& v = values_[static_cast<std::size_t>(index)];
    if (v.type == AnimatorControllerParameterType::Trigger || v.type == AnimatorControllerParameterType::Bool) v.b = false;
}

// ---- layers and queries ----

float AnimatorPlayback::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return weights_[static_cast<std::size_t>(layer)];
}

void AnimatorPlayback::SetLayerWeight(int layer, float weight) {
    // The first layer always plays fully.
    if (layer <= 0 || layer >= layerCount() || !std::isfinite(weight)) return;
    weights_[static_cast<std::size_t>(layer)] = Mathf::Clamp01(weight);
}

int AnimatorPlayback::GetLayerIndex(std::string_view name) const {
    for (int l = 0; l < layerCount(); ++l)
        if (Def(l).name == name) return l;
    return -1;
}

float AnimatorPlayback::StateSpeed(int layer, int state) const {
    const AnimatorState& s = StateDef(layer, state);
    float speed = s.speed;
    if (s.speedParameterIndex >= 0) speed *= GetFloat(s.speedParameterIndex);
    return speed;
}

namespace {

template <typename Param>
float MotionDuration(const RuntimeAnimatorController& rt, const Motion* motion, const Param& param) {
    if (!motion) return 0.0f;
    if (auto* clip = AnimationClip::Of(motion)) {
        const AnimationClip* resolved = rt.ResolveClip(clip);
        return resolved ? resolved->length() : 0.0f;
    }
    auto* tree = BlendTree::Of(motion);
    if (!tree) return 0.0f;
    const ChildWeights w(*tree, param);
    float total = 0.0f, weightSum = 0.0f;
    for (std::size_t i = 0; i < tree->children.size(); ++i) {
        if (w[i] <= 0.0f) continue;
        const auto& c = tree->children[i];
        const float scale = c.timeScale != 0.0f ? std::fabs(c.timeScale) : 1.0f;
        total += w[i] * MotionDuration(rt, c.motion.get(), param) / scale;
        weightSum += w[i];
    }
    return weightSum > 0.0f ? total / weightSum : 0.0f;
}

}  // namespace

float AnimatorPlayback::StateDuration(int layer, int state) const {
    return MotionDuration(*runtime_, StateDef(layer, state).motion.get(), [this](int i) { return GetFloat(i); });
}

float AnimatorPlayback::MeasureSlot(int layer, const Slot& slot) const {
    slot.length = StateDuration(layer, slot.state);
    slot.lengthState = slot.state;
    slot.lengthStamp = stamp_;
    return slot.length;
}

bool AnimatorPlayback::StateLoops(int layer, int state) const {
    return IsLoopingMotion(*runtime_, StateDef(layer, state).motion.get());
}

AnimatorStateInfo AnimatorPlayback::MakeInfo(int layer, const Slot& slot) const {
    AnimatorStateInfo info;
    if (!controller_ || slot.state < 0) return info;
    Restamp();  // asked between updates, after clips may have been edited
    const AnimatorState& s = StateDef(layer, slot.state);
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.shortNameHash;
    info.tagHash = s.tagHash;
    info.normalizedTime = slot.time;
    info.length = SlotDuration(layer, slot);
    info.speed = s.speed;
    info.speedMultiplier = s.speedParameterIndex >= 0 ? GetFloat(s.speedParameterIndex) : 1.0f;
    info.loop = StateLoops(layer, slot.state);
    return info;
}

AnimatorStateInfo AnimatorPlayback::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    if (l.current.state < 0 && controller_) {
        // Before the first evaluation the layer reports its default state at time 0.
        Slot s;
        s.state = Def(layer).stateMachines[0].defaultStateIndex;
        return MakeInfo(layer, s);
    }
    return MakeInfo(layer, l.current);
}

AnimatorStateInfo AnimatorPlayback::GetNextStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    return l.inTransition ? MakeInfo(layer, l.next) : AnimatorStateInfo{};
}

bool AnimatorPlayback::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].inTransition;
}

AnimatorTransitionInfo AnimatorPlayback::GetTransitionInfo(int layer) const {
    AnimatorTransitionInfo info;
    if (!IsInTransition(layer)) return info;
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    const AnimatorState& from = StateDef(layer, l.current.state);
    const AnimatorState& to = StateDef(layer, l.next.state);
    info.fullPathHash = StringToHash(from.fullPath + " -> " + to.fullPath);
    info.nameHash = StringToHash(from.name + " -> " + to.name);
    info.userNameHash = l.transition ? StringToHash(l.transition->name) : 0;
    info.duration = l.duration;
    info.normalizedTime = l.duration > 0.0f ? Mathf::Clamp01(l.elapsed / l.duration) : 1.0f;
    info.anyState = l.anyState;
    return info;
}

namespace {

void CollectClips(const RuntimeAnimatorController& rt, const Motion* motion, float weight,
                  const std::function<float(int)>& param, std::vector<AnimatorClipInfo>& out) {
    if (!motion || weight <= 0.0f) return;
    if (auto* clip = AnimationClip::Of(motion)) {
        if (const AnimationClip* resolved = rt.ResolveClip(clip)) out.push_back({resolved, weight});
        return;
    }
    auto* tree = BlendTree::Of(motion);
    if (!tree) return;
    const ChildWeights w(*tree, param);
    for (std::size_t i = 0; i < tree->children.size(); ++i)
        CollectClips(rt, tree->children[i].motion.get(), weight * w[i], param, out);
}

}  // namespace

std::vector<AnimatorClipInfo> AnimatorPlayback::GetCurrentClipInfo(int layer) const {
    std::vector<AnimatorClipInfo> out;
    if (layer < 0 || layer >= layerCount()) return out;
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    int state = l.current.state >= 0 ? l.current.state : Def(layer).stateMachines[0].defaultStateIndex;
    const float w = l.inTransition && l.duration > 0.0f ? 1.0f - Mathf::Clamp01(l.elapsed / l.duration) : 1.0f;
    CollectClips(*runtime_, StateDef(layer, state).motion.get(), w, [this](int i) { return GetFloat(i); }, out);
    return out;
}

std::vector<AnimatorClipInfo> AnimatorPlayback::GetNextClipInfo(int layer) const {
    std::vector<AnimatorClipInfo> out;
    if (!IsInTransition(layer)) return out;
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    const float w = l.duration > 0.0f ? Mathf::Clamp01(l.elapsed / l.duration) : 1.0f;
    CollectClips(*runtime_, StateDef(layer, l.next.state).motion.get(), w, [this](int i) { return GetFloat(i); }, out);
    return out;
}

bool AnimatorPlayback::HasState(int layer, int stateHash) const {
    if (layer < 0 || layer >= layerCount()) return false;
    return Def(layer).FindStateByHash(stateHash) >= 0;
}

// ---- Play and CrossFade ----

bool AnimatorPlayback::Play(int stateHash, int layer, float normalizedTime, bool fixedTime) {
    if (!controller_) return false;
    for (int l = 0; l < layerCount(); ++l) {
        if (layer >= 0 && l != layer) continue;
        const int s = Def(l).FindStateByHash(stateHash);
        if (s < 0) continue;
        Pending p;
        p.kind = Pending::PlayState;
        p.state = s;
        p.time = normalizedTime;
        p.fixedTime = fixedTime;
        layers_[static_cast<std::size_t>(l)].pending = p;
        return true;
    }
    return false;
}

bool AnimatorPlayback::CrossFade(int stateHash, float duration, bool fixedDuration, int layer, float timeOffset,
                                 bool fixedOffset, float transitionTime) {
    if (!controller_) return false;
    for (int l = 0; l < layerCount(); ++l) {
        if (layer >= 0 && l != layer) continue;
        const int s = Def(l).FindStateByHash(stateHash);
        if (s < 0) continue;
        Pending p;
        p.kind = Pending::CrossFadeState;
        p.state = s;
        p.time = timeOffset;
        p.fixedTime = fixedOffset;
        p.duration = std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f;
        p.fixedDuration = fixedDuration;
        p.transitionTime = Mathf::Clamp01(std::isfinite(transitionTime) ? transitionTime : 0.0f);
        layers_[static_cast<std::size_t>(l)].pending = p;
        return true;
    }
    return false;
}

// ---- the state machine ----

bool AnimatorPlayback::ConditionsHold(const AnimatorStateTransition& t) const {
    for (const auto& c : t.conditions) {
        const Value& v = values_[static_cast<std::size_t>(c.parameterIndex)];
        const float number = v.type == AnimatorControllerParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v.b; break;
            case AnimatorConditionMode::IfNot: ok = !v.b; break;
            case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
            case AnimatorConditionMode::Less: ok = number < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = v.i == static_cast<int>(std::lround(c.threshold)); break;
            case AnimatorConditionMode::NotEqual: ok = v.i != static_cast<int>(std::lround(c.threshold)); break;
        }
        if (!ok) return false;
    }
    return true;
}

void AnimatorPlayback::ConsumeTriggers(const AnimatorStateTransition& t) {
    for (const auto& c : t.conditions) {
        Value& v = values_[static_cast<std::size_t>(c.parameterIndex)];
        if (v.type == AnimatorControllerParameterType::Trigger) v.b = false;
    }
}

bool AnimatorPlayback::FindTransition(int layer, float fromTime, float toTime, const AnimatorStateTransition*& chosen,
                                      float& fraction, bool& anyState) const {
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    auto check = [&](const AnimatorStateTransition& t) {
        if (t.mute) return false;
        float f = 0.0f;
        if (t.hasExitTime) {
            // Exit times below 1 come round once per loop; the others once.
            if (!(toTime > fromTime)) return false;
            float threshold = t.exitTime;
            if (t.exitTime < 1.0f) threshold = std::floor(toTime - t.exitTime) + t.exitTime;
            if (!(threshold > fromTime && threshold <= toTime)) return false;
            f = (threshold - fromTime) / (toTime - fromTime);
        }
        if (!ConditionsHold(t)) return false;
        chosen = &t;
        fraction = f;
        return true;
    };
    for (const auto& t : Def(layer).anyStateTransitions) {
        if (t.destinationIndex == l.current.state && !t.canTransitionToSelf) continue;
        if (check(t)) { anyState = true; return true; }
    }
    for (const auto& t : StateDef(layer, l.current.state).transitions)
        if (check(t)) { anyState = false; return true; }
    return false;
}

bool AnimatorPlayback::HasBehaviours(int layer, int state) const {
    return state >= 0 && StateIs(layer, state, kHasBehaviours);
}

void AnimatorPlayback::ForEachBehaviour(int layer, int state, const std::function<void(StateMachineBehaviour&)>& fn) {
    if (!owner_ || state < 0) return;
    Layer& l = layers_[static_cast<std::size_t>(layer)];
    for (auto& b : l.stateBehaviours[static_cast<std::size_t>(state)]) fn(*b);
    // Behaviours on the enclosing machines see the states inside them too.
    for (int m = StateDef(layer, state).machine; m >= 0; m = Def(layer).stateMachines[static_cast<std::size_t>(m)].parent)
        for (auto& b : l.machineBehaviours[static_cast<std::size_t>(m)]) fn(*b);
    Restamp();  // a behaviour may have edited clips or swapped them
}

namespace {

std::vector<int> MachineChain(const AnimatorControllerLayer& def, int state) {
    std::vector<int> chain;
    if (state < 0) return chain;
    for (int m = def.states[static_cast<std::size_t>(state)].machine; m > 0;
         m = def.stateMachines[static_cast<std::size_t>(m)].parent)
        chain.push_back(m);
    return chain;
}

}  // namespace

void AnimatorPlayback::EnterState(int layer, Slot& slot, int state, float time, int fromState) {
    slot.state = state;
    slot.time = time;
    slot.prevTime = time;
    slot.entered = true;
    slot.fresh = true;
    if (!owner_) return;
    const auto& def = Def(layer);
    const auto from = MachineChain(def, fromState), to = MachineChain(def, state);
    Layer& l = layers_[static_cast<std::size_t>(layer)];
    for (int m : from)
        if (std::find(to.begin(), to.end(), m) == to.end())
            for (auto& b : l.machineBehaviours[static_cast<std::size_t>(m)])
                b->OnStateMachineExit(*owner_, def.stateMachines[static_cast<std::size_t>(m)].fullPathHash);
    for (auto it = to.rbegin(); it != to.rend(); ++it)
        if (std::find(from.begin(), from.end(), *it) == from.end())
            for (auto& b : l.machineBehaviours[static_cast<std::size_t>(*it)])
                b->OnStateMachineEnter(*owner_, def.stateMachines[static_cast<std::size_t>(*it)].fullPathHash);
    Restamp();
    const AnimatorStateInfo info = MakeInfo(layer, slot);
    ForEachBehaviour(layer, state, [&](StateMachineBehaviour& b) { b.OnStateEnter(*owner_, info, layer); });
}

void AnimatorPlayback::ExitState(int layer, Slot& slot, int /*toState*/) {
    if (slot.state < 0) return;
    const AnimatorStateInfo info = MakeInfo(layer, slot);
    const int state = slot.state;
    if (owner_) ForEachBehaviour(layer, state, [&](StateMachineBehaviour& b) { b.OnStateExit(*owner_, info, layer); });
}

void AnimatorPlayback::Advance(int layer, Slot& slot, float deltaTime) {
    slot.prevTime = slot.time;
    if (slot.state < 0) return;
    float duration = SlotDuration(layer, slot);
    if (duration <= 0.0f) duration = 1.0f;  // empty states and single-pose clips still run their time
    slot.time += deltaTime * StateSpeed(layer, slot.state) / duration;
}

void AnimatorPlayback::StartTransition(int layer, int destination, float durationSeconds, float offset,
                                       float remaining, const AnimatorStateTransition* transition, bool anyState) {
    Layer& l = layers_[static_cast<std::size_t>(layer)];
    const int from = l.current.state;
    EnterState(layer, l.next, destination, offset, from);
    l.transition = transition;
    l.anyState = anyState;
    l.duration = durationSeconds;
    l.elapsed = 0.0f;
    l.inTransition = true;
    if (remaining > 0.0f) {
        const float prev = l.next.time;
        Advance(layer, l.next, remaining);
        l.next.prevTime = prev;
        l.elapsed = remaining;
    }
    if (l.elapsed >= l.duration) CompleteTransition(layer);
}

void AnimatorPlayback::CompleteTransition(int layer) {
    Layer& l = layers_[static_cast<std::size_t>(layer)];
    ExitState(layer, l.current, l.next.state);
    l.current = l.next;
    l.next = Slot{};
    l.inTransition = false;
    l.transition = nullptr;
    l.elapsed = l.duration = 0.0f;
}

void AnimatorPlayback::ApplyPending(int layer) {
    Layer& l = layers_[static_cast<std::size_t>(layer)];
    if (!l.pending) return;
    const Pending p = *l.pending;
    l.pending.reset();
    float duration = StateDuration(layer, p.state);
    if (duration <= 0.0f) duration = 1.0f;
    float start = p.time;
    if (p.kind == Pending::PlayState) {
        if (start == kNoTime) {
            // Already playing: carry on; otherwise from the start.
            if (l.current.state == p.state && !l.inTransition) return;
            start = 0.0f;
        } else if (p.fixedTime) {
            start /= duration;
        }
        if (l.inTransition) {
            ExitState(layer, l.next, p.state);
            l.next = Slot{};
            l.inTransition = false;
            l.transition = nullptr;
        }
        const int from = l.current.state;
        ExitState(layer, l.current, p.state);
        EnterState(layer, l.current, p.state, start, from);
        return;
    }
    if (start == kNoTime) start = 0.0f;
    else if (p.fixedTime) start /= duration;
    if (l.inTransition) CompleteTransition(layer);
    float seconds = p.duration;
    if (!p.fixedDuration) {
        float sourceDuration = l.current.state >= 0 ? SlotDuration(layer, l.current) : 0.0f;
        seconds = p.duration * (sourceDuration > 0.0f ? sourceDuration : 1.0f);
    }
    StartTransition(layer, p.state, seconds, start, p.transitionTime * seconds, nullptr, false);
}

void AnimatorPlayback::UpdateLayer(int layer, float deltaTime) {
    Layer& l = layers_[static_cast<std::size_t>(layer)];
    if (l.current.state < 0) EnterState(layer, l.current, Def(layer).stateMachines[0].defaultStateIndex,
                                        StateDef(layer, Def(layer).stateMachines[0].defaultStateIndex).cycleOffset, -1);
    if (l.pending) ApplyPending(layer);

    if (!l.inTransition) {
        Advance(layer, l.current, deltaTime);
        const AnimatorStateTransition* t = nullptr;
        float fraction = 0.0f;
        bool anyState = false;
        // Most states have no way out but their transitions: none to look at, nothing to find.
        if (StateIs(layer, l.current.state, kHasWays) && FindTransition(layer, l.current.prevTime, l.current.time, t, fraction, anyState)) {
            ConsumeTriggers(*t);
            float seconds = t->duration;
            if (!t->hasFixedDuration) {
                const float d = SlotDuration(layer, l.current);
                seconds = t->duration * (d > 0.0f ? d : 1.0f);
            }
            const float remaining = std::max(0.0f, (1.0f - fraction) * deltaTime);
            StartTransition(layer, t->destinationIndex, seconds, t->offset, remaining, t, anyState);
        }
    } else {
        Advance(layer, l.current, deltaTime);
        Advance(layer, l.next, deltaTime);
        l.elapsed += deltaTime;
        if (l.elapsed >= l.duration) CompleteTransition(layer);
    }

    if (owner_ && anyBehaviours_) {
        if (!l.current.entered && l.current.state >= 0 && HasBehaviours(layer, l.current.state)) {
            const AnimatorStateInfo info = MakeInfo(layer, l.current);
            ForEachBehaviour(layer, l.current.state, [&](StateMachineBehaviour& b) { b.OnStateUpdate(*owner_, info, layer); });
        }
        if (l.inTransition && !l.next.entered && HasBehaviours(layer, l.next.state)) {
            const AnimatorStateInfo info = MakeInfo(layer, l.next);
            ForEachBehaviour(layer, l.next.state, [&](StateMachineBehaviour& b) { b.OnStateUpdate(*owner_, info, layer); });
        }
    }
    l.current.entered = false;
    l.next.entered = false;
}

void AnimatorPlayback::ListMotion(const Motion* motion, float weight, std::vector<Slot::Listed>& out) const {
    if (!motion || weight <= 0.0f) return;
    if (auto* clip = AnimationClip::Of(motion)) {
        const AnimationClip* resolved = runtime_->ResolveClip(clip);
        if (!resolved) return;
        out.push_back({resolved, weight, resolved->length(), resolved->isLooping(), false});
        return;
    }
    auto* tree = BlendTree::Of(motion);
    if (!tree) return;
    const ChildWeights w(*tree, [this](int i) { return GetFloat(i); });
    for (std::size_t i = 0; i < tree->children.size(); ++i) ListMotion(tree->children[i].motion.get(), weight * w[i], out);
}

const std::vector<AnimatorPlayback::Slot::Listed>& AnimatorPlayback::ListSlot(int layer, Slot& slot) {
    slot.listed.clear();
    ListMotion(StateDef(layer, slot.state).motion.get(), 1.0f, slot.listed);
    // Only the heaviest clip of a blend tree raises events, so a walk/run mix steps once.
    Slot::Listed* best = nullptr;
    for (auto& c : slot.listed)
        if (!best || c.weight > best->weight) best = &c;
    if (best) best->heaviest = true;
    slot.listedState = slot.state;
    slot.listedStamp = stamp_;
    return slot.listed;
}

void AnimatorPlayback::EmitSlot(int layer, Slot& slot, float weight, bool unposed) {
    if (slot.state < 0 || weight <= 0.0f) return;
    if (unposed && !StateIs(layer, slot.state, kSeenUnposed)) {
        slot.fresh = false;  // as if listed: its start is behind it
        return;
    }
    const bool footIK = !unposed && StateDef(layer, slot.state).iKOnFeet;  // feet are placed on a pose only
    const bool fresh = slot.fresh;
    const float prevTime = slot.prevTime, time = slot.time;
    // Built in place from its values: a copy from the stack stalls on its flags.
    for (const Slot::Listed& c : ListedClips(layer, slot))
        clips_.emplace_back(c.clip, layer, weight * c.weight, prevTime * c.length, time * c.length, fresh, c.looping,
                            c.heaviest, footIK);
    slot.fresh = false;
}

void AnimatorPlayback::EmitClips(int layer, bool unposed) {
    Layer& l = layers_[static_cast<std::size_t>(layer)];
    if (!l.inTransition) {
        EmitSlot(layer, l.current, 1.0f, unposed);
        return;
    }
    const float t = l.duration > 0.0f ? Mathf::Clamp01(l.elapsed / l.duration) : 1.0f;
    EmitSlot(layer, l.current, 1.0f - t, unposed);
    EmitSlot(layer, l.next, t, unposed);
    if (t >= 1.0f) l.current.fresh = false;
}

void AnimatorPlayback::Update(float deltaTime, bool unposed) {
    clips_.clear();
    if (!controller_) return;
    if (!std::isfinite(deltaTime)) deltaTime = 0.0f;
    Restamp();
    if (unposed) PlanUnposed();
    for (int layer = 0; layer < layerCount(); ++layer) {
        if (!controller_) return;  // a behaviour unbound us
        Layer& l = layers_[static_cast<std::size_t>(layer)];
        // Most layers most frames: a state with no way out and no behaviours just plays on.
        if (l.current.state >= 0 && !l.pending && !l.inTransition &&
            !(Plan(layer, l.current.state).flags & (kHasWays | kHasBehaviours))) {
            Advance(layer, l.current, deltaTime);
            l.current.entered = false;
            l.next.entered = false;
        } else {
            UpdateLayer(layer, deltaTime);
        }
        EmitClips(layer, unposed);
    }
}

void AnimatorPlayback::CallStateMove(int layer) {
    if (!owner_ || layer < 0 || layer >= layerCount()) return;
    Layer& l = layers_[static_cast<std::size_t>(layer)];
    if (!HasBehaviours(layer, l.current.state)) return;
    const AnimatorStateInfo info = MakeInfo(layer, l.current);
    ForEachBehaviour(layer, l.current.state, [&](StateMachineBehaviour& b) { b.OnStateMove(*owner_, info, layer); });
}

void AnimatorPlayback::CallStateIK(int layer) {
    if (!owner_ || layer < 0 || layer >= layerCount()) return;
    Layer& l = layers_[static_cast<std::size_t>(layer)];
    if (!HasBehaviours(layer, l.current.state)) return;
    const AnimatorStateInfo info = MakeInfo(layer, l.current);
    ForEachBehaviour(layer, l.current.state, [&](StateMachineBehaviour& b) { b.OnStateIK(*owner_, info, layer); });
}

}  // namespace Engine
