/*
 * Runs one object's controller and hands the result to its bones, events and transform.
 * AnimatorPlayback holds parameters, layers and states; PoseEvaluator turns its clips and weights
 * into a pose and a root delta; this component binds both and feeds them time. A frame calls
 * EngineEvaluate, EngineRootMotion and EngineIK in that order, the first leaving the deltas and
 * culled_ for the second. User code can run in the middle of an evaluation, so while updating_ is
 * set, unbinding and controller swaps are only noted, and FinishUpdate carries them out.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationError.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorPlayback.h"
#include "engine/animation/Avatar.h"
#include "engine/animation/PoseEvaluator.h"
#include "engine/animation/RootMotionHandlers.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/detail/RenderHooks.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Animator::Animator() = default;

// The copy shares the controller and avatar assets but starts without playback, pose or rest pose,
// so it binds its own bones when it goes live.
Animator::Animator(const Animator& other)
    : Component(other),
      controller_(other.controller_),
      avatar_(other.avatar_),
      speed_(other.speed_),
      applyRootMotion_(other.applyRootMotion_),
      cullingMode_(other.cullingMode_),
      updateMode_(other.updateMode_),
      keepStateOnDisable_(other.keepStateOnDisable_),
      fireEvents_(other.fireEvents_),
      logWarnings_(other.logWarnings_) {}

// Defined here, where PoseEvaluator is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
Animator::~Animator() = default;

// ---- lifecycle ----

void Animator::OnEngineEnable() {
    // Set before EnsureBound, which refuses to bind an animator that is not live.
    live_ = true;
    AnimationSystem::Get().Register(this);
    EnsureBound();
}

void Animator::OnEngineDisable() {
    live_ = false;
    if (AnimationSystem* system = Runtime::FindSystem<AnimationSystem>()) system->Unregister(this);
    // When the state is kept, playback and pose stay bound, and EnsureBound finds them at the next
    // enable and carries on from there.
    if (!keepStateOnDisable_) Unbind();
}

void Animator::OnEngineDestroy() {
    live_ = false;
    if (AnimationSystem* system = Runtime::FindSystem<AnimationSystem>()) system->Unregister(this);
    Unbind();
}

// Includes live_, so an animator that kept its state while disabled still counts as uninitialized
// and ignores parameter writes and Play calls.
bool Animator::isInitialized() const { return live_ && playback_ && playback_->bound(); }

bool Animator::isHuman() const { return avatar_ && avatar_->isHuman(); }

// Returns whether the animator is ready to evaluate, binding it if necessary. It is called on
// enable, after a controller swap and at the start of each evaluation that is not fully culled, so
// a controller that could not be bound earlier is tried again.
bool Animator::EnsureBound() {
    if (!live_ || !controller_) return false;
    if (playback_ && playback_->bound()) {
        if (controller_->revision() != boundRevision_ && pose_) {
            // An override changed its clips: bind the new ones, keep the states.
            pose_->Bind(*transform(), avatar_.get(), controller_->animationClips(), controller_->controller(), &restPose_);
            boundRevision_ = controller_->revision();
        }
        return true;
    }
    // Built in locals and moved into the members only after both binds are done, so a controller
    // that fails to bind leaves no half-made playback behind.
    auto playback = std::make_unique<AnimatorPlayback>();
    try {
        playback->Bind(controller_, this);
    } catch (const AnimationError& e) {
        Log::Error("Animator on '{}': {}", gameObject()->name(), e.what());
        return false;
    }
    if (!playback->bound()) return false;
    auto pose = std::make_unique<PoseEvaluator>();
    pose->Bind(*transform(), avatar_.get(), controller_->animationClips(), controller_->controller(), &restPose_);
    playback_ = std::move(playback);
    pose_ = std::move(pose);
    boundRevision_ = controller_->revision();
    CaptureLookAxes();
    // Clears the motion of an earlier binding, so that rootPosition() and velocity() do not report
    // it before the first evaluation.
    deltaPosition_ = Vector3::zero;
    deltaRotation_ = Quaternion::identity;
    velocity_ = angularVelocity_ = Vector3::zero;
    return true;
}

// Put off during an evaluation, because Evaluate further up the stack still uses playback_ and
// pose_. An event receiver that disables this object gets here that way.
void Animator::Unbind() {
    if (updating_) {
        unbindPending_ = true;
        return;
    }
    playback_.reset();
    pose_.reset();
}

// During an evaluation the controller is parked, and a second swap replaces the first, so only the
// last one takes effect. Otherwise Unbind has to come before EnsureBound, which would find the old
// playback still bound and keep it.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    if (updating_) {
        // Swapped once the evaluation under way is over.
        pendingController_ = std::move(controller);
        hasPendingController_ = true;
        return;
    }
    controller_ = std::move(controller);
    Unbind();
    EnsureBound();
}

// Binds only the bones again; the states play on. controller_ is set whenever playback_ is,
// because a controller swap unbinds first.
void Animator::SetAvatar(std::shared_ptr<Avatar> avatar) {
    avatar_ = std::move(avatar);
    if (playback_ && pose_ && !updating_) {
        pose_->Bind(*transform(), avatar_.get(), controller_->animationClips(), controller_->controller(), &restPose_);
        CaptureLookAxes();
    }
}

// Inside an evaluation both flags are needed: the first drops the old binding, the second makes
// FinishUpdate bind again at once instead of leaving the animator unbound until the next
// evaluation.
void Animator::Rebind() {
    if (updating_) {
        unbindPending_ = true;
        rebindPending_ = true;
        return;
    }
    Unbind();
    EnsureBound();
}

// ---- parameters ----

void Animator::Warn(const std::string& text) const {
    // Each distinct text is logged once per animator. The texts carry the parameter name or hash,
    // so two missing parameters give two warnings, while one missing parameter set each frame
    // gives a single line.
    if (!logWarnings_) return;
    if (std::find(warned_.begin(), warned_.end(), text) != warned_.end()) return;
    warned_.push_back(text);
    Log::Warning("Animator on '{}': {}", gameObject() ? gameObject()->name() : std::string("?"), text);
}

// Turns a name into the playback's parameter index. The result is -1 both for an animator that is
// not playing, silently, and for an unknown name, with a warning that starts with the calling
// method's name.
int Animator::Resolve(std::string_view name, const char* use) const {
    if (!isInitialized()) return -1;  // writes to an animator that is not playing do nothing
    const int i = playback_->ParameterIndex(name);
    if (i < 0) Warn(fmt::format("{}: parameter '{}' does not exist", use, name));
    return i;
}

int Animator::ResolveHash(int id, const char* use) const {
    if (!isInitialized()) return -1;
    const int i = playback_->ParameterIndex(id);
    if (i < 0) Warn(fmt::format("{}: parameter with hash {} does not exist", use, id));
    return i;
}

// A NaN or infinite parameter would spread through the blend weights into every bone, so such a
// write is refused (with a warning) and the parameter keeps its value.
bool Animator::FiniteWrite(float value, float dampTime, float deltaTime) const {
    if (std::isfinite(value) && std::isfinite(dampTime) && std::isfinite(deltaTime)) return true;
    Warn("SetFloat: refused a value that is not a finite number");
    return false;
}

// The index is resolved first, so an unknown name is reported as such and its value is not
// examined. The undamped forms leave FiniteWrite's damping arguments at their default of zero,
// which passes the check.
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Resolve(name, "SetFloat"); i >= 0 && FiniteWrite(value)) playback_->SetFloat(i, value);
}
void Animator::SetFloat(int id, float value) {
    if (int i = ResolveHash(id, "SetFloat"); i >= 0 && FiniteWrite(value)) playback_->SetFloat(i, value);
}
void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    if (int i = Resolve(name, "SetFloat"); i >= 0 && FiniteWrite(value, dampTime, deltaTime))
        playback_->SetFloat(i, value, dampTime, deltaTime);
}
void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
    if (int i = ResolveHash(id, "SetFloat"); i >= 0 && FiniteWrite(value, dampTime, deltaTime))
        playback_->SetFloat(i, value, dampTime, deltaTime);
}
// The getters answer 0 or false for a missing parameter or an idle animator, which a caller cannot
// tell from a parameter that really holds that value.
float Animator::GetFloat(std::string_view name) const {
    const int i = Resolve(name, "GetFloat");
    return i >= 0 ? playback_->GetFloat(i) : 0.0f;
}
float Animator::GetFloat(int id) const {
    const int i = ResolveHash(id, "GetFloat");
    return i >= 0 ? playback_->GetFloat(i) : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Resolve(name, "SetInteger"); i >= 0) playback_->SetInteger(i, value);
}
void Animator::SetInteger(int id, int value) {
    if (int i = ResolveHash(id, "SetInteger"); i >= 0) playback_->SetInteger(i, value);
}
int Animator::GetInteger(std::string_view name) const {
    const int i = Resolve(name, "GetInteger");
    return i >= 0 ? playback_->GetInteger(i) : 0;
}
int Animator::GetInteger(int id) const {
    const int i = ResolveHash(id, "GetInteger");
    return i >= 0 ? playback_->GetInteger(i) : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Resolve(name, "SetBool"); i >= 0) playback_->SetBool(i, value);
}
void Animator::SetBool(int id, bool value) {
    if (int i = ResolveHash(id, "SetBool"); i >= 0) playback_->SetBool(i, value);
}
bool Animator::GetBool(std::string_view name) const {
    const int i = Resolve(name, "GetBool");
    return i >= 0 && playback_->GetBool(i);
}
bool Animator::GetBool(int id) const {
    const int i = ResolveHash(id, "GetBool");
    return i >= 0 && playback_->GetBool(i);
}
void Animator::SetTrigger(std::string_view name) {
    if (int i = Resolve(name, "SetTrigger"); i >= 0) playback_->SetTrigger(i);
}
void Animator::SetTrigger(int id) {
    if (int i = ResolveHash(id, "SetTrigger"); i >= 0) playback_->SetTrigger(i);
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Resolve(name, "ResetTrigger"); i >= 0) playback_->ResetTrigger(i);
}
void Animator::ResetTrigger(int id) {
    if (int i = ResolveHash(id, "ResetTrigger"); i >= 0) playback_->ResetTrigger(i);
}

int Animator::parameterCount() const { return isInitialized() ? playback_->parameterCount() : 0; }

std::vector<AnimatorControllerParameter> Animator::parameters() const {
    if (!isInitialized()) return {};
    return playback_->controller()->parameters();
}

// An index out of range gives a default-constructed parameter. Each call copies the whole list, so
// a loop over the parameters does better to call parameters() once.
AnimatorControllerParameter Animator::GetParameter(int index) const {
    const auto all = parameters();
    if (index < 0 || index >= static_cast<int>(all.size())) return {};
    return all[static_cast<std::size_t>(index)];
}

// ---- layers and states ----

int Animator::layerCount() const { return playback_ ? playback_->layerCount() : 0; }

// The layer and state queries ask only for playback_, not isInitialized(), so they still answer on
// a disabled animator that kept its state. Without a playback they return empty or default values.
std::string Animator::GetLayerName(int layer) const {
    if (!playback_ || layer < 0 || layer >= playback_->layerCount()) return {};
    return playback_->controller()->layers()[static_cast<std::size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const { return playback_ ? playback_->GetLayerIndex(name) : -1; }
float Animator::GetLayerWeight(int layer) const { return playback_ ? playback_->GetLayerWeight(layer) : 0.0f; }
// A weight set while there is no playback is dropped, not remembered for the next binding.
void Animator::SetLayerWeight(int layer, float weight) {
    if (playback_) playback_->SetLayerWeight(layer, weight);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return playback_ ? playback_->GetCurrentStateInfo(layer) : AnimatorStateInfo{};
}
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    return playback_ ? playback_->GetNextStateInfo(layer) : AnimatorStateInfo{};
}
AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
    return playback_ ? playback_->GetTransitionInfo(layer) : AnimatorTransitionInfo{};
}
bool Animator::IsInTransition(int layer) const { return playback_ && playback_->IsInTransition(layer); }
std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    return playback_ ? playback_->GetCurrentClipInfo(layer) : std::vector<AnimatorClipInfo>{};
}
std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layer) const {
    return playback_ ? playback_->GetNextClipInfo(layer) : std::vector<AnimatorClipInfo>{};
}
bool Animator::HasState(int layer, int stateId) const { return playback_ && playback_->HasState(layer, stateId); }

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(Engine::StringToHash(stateName), layer, normalizedTime);
}

// The last argument to the playback says whether the time is fixed: false here for normalized
// time, true in PlayInFixedTime. The overload taking a name hashes it first, so the warning can
// show only the hash.
void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    if (!isInitialized()) return;
    if (!playback_->Play(stateNameHash, layer, normalizedTime, false))
        Warn(fmt::format("Play: no state with hash {} on layer {}", stateNameHash, layer));
}

void Animator::PlayInFixedTime(std::string_view stateName, int layer, float fixedTime) {
    if (!isInitialized()) return;
    if (!playback_->Play(Engine::StringToHash(stateName), layer, fixedTime, true))
        Warn(fmt::format("PlayInFixedTime: no state '{}'", stateName));
}

void Animator::CrossFade(std::string_view stateName, float duration, int layer, float offset, float transitionTime) {
    CrossFade(Engine::StringToHash(stateName), duration, layer, offset, transitionTime);
}

// The two flags say whether the duration and the offset are in fixed time; both are false here and
// both true in CrossFadeInFixedTime. Each flag follows the value it describes, so the argument
// order matters.
void Animator::CrossFade(int stateHash, float duration, int layer, float offset, float transitionTime) {
    if (!isInitialized()) return;
    if (!playback_->CrossFade(stateHash, duration, false, layer, offset, false, transitionTime))
        Warn(fmt::format("CrossFade: no state with hash {}", stateHash));
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float duration, int layer, float offset,
                                    float transitionTime) {
    if (!isInitialized()) return;
    if (!playback_->CrossFade(Engine::StringToHash(stateName), duration, true, layer, offset, true, transitionTime))
        Warn(fmt::format("CrossFadeInFixedTime: no state '{}'", stateName));
}

StateMachineBehaviour* Animator::FindBehaviour(const std::function<bool(StateMachineBehaviour&)>& match) const {
    return playback_ ? playback_->FindBehaviour(match) : nullptr;
}

// ---- evaluation ----

void Animator::Update(float deltaTime) {
    // Runs a whole frame by hand, in the same order as the animation phase. The updating_ test
    // stops an event receiver from starting a second evaluation inside the first; a call from
    // OnAnimatorMove does get through, since the evaluation is over by then.
    if (!live_ || !enabled() || updating_) return;
    Evaluate(deltaTime, Culling::None);
    EngineRootMotion();
    EngineIK();
}

void Animator::EngineEvaluate(float deltaTime) {
    if (!live_ || !enabled() || updating_) return;
    Evaluate(deltaTime, CullingNow());
}

Animator::Culling Animator::CullingNow() {
    // Asked whatever the mode, so that the cameras keep the visibility current for a mode set later.
    const bool seen = AnyRendererSeen();
    // A figure with no renderers below it counts as unseen, so either of the two culling modes
    // culls it.
    if (cullingMode_ == AnimatorCullingMode::AlwaysAnimate || seen) return Culling::None;
    return cullingMode_ == AnimatorCullingMode::CullCompletely ? Culling::Everything : Culling::Transforms;
}

bool Animator::AnyRendererSeen() {
    // Renderers come and go under a figure rarely (a weapon taken up, a prop dropped): the list is looked up
    // again only when something joined or left the tree below or a component came or went in it.
    const std::uint64_t structure = transform()->structureCount();
    if (!renderersFound_ || structure != renderersStructure_) {
        renderersFound_ = true;
        renderersStructure_ = structure;
        renderers_.clear();
        for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>(true)) renderers_.emplace_back(r);
    }
    bool seen = false;
    // The loop does not stop at the first visible renderer, because WatchVisibility has to be
    // called on each one that still exists.
    for (const auto& ref : renderers_) {
        const Renderer* r = ref.Get();
        if (!r) continue;
        RenderHooks::WatchVisibility(*r);
        seen = seen || r->isVisible();
    }
    return seen;
}

void Animator::Evaluate(float deltaTime, Culling culling) {
    // Recorded before any early return, since culledLastFrame() and EngineRootMotion read it. A
    // fully culled frame leaves the previous deltas in place, and only this value keeps
    // EngineRootMotion from applying them again.
    culled_ = culling;
    if (culling == Culling::Everything) return;
    if (!EnsureBound()) return;
    lastDeltaTime_ = deltaTime;
    updating_ = true;
    // The states advance by the scaled step, while the velocities below divide by the unscaled
    // one. At speed 2 and a step of 0.02 the states move on 0.04, and a root delta of 0.1 still
    // reads as 5 units per second. A speed that is not finite holds the states where they are.
    const float dt = std::isfinite(speed_) ? deltaTime * speed_ : 0.0f;
    playback_->Update(dt, culling != Culling::None);
    if (playback_->bound()) {
        // The last argument is whether to write the pose; with Culling::Transforms the events and
        // root motion are still worked out.
        pose_->Evaluate(playback_->clips(), playback_->layerWeights(), fireEvents_, culling == Culling::None);
        if (pose_->hasRootMotion()) {
            const Quaternion rotation = transform()->rotation();
            // Turns the delta from the object's own frame into world space: with the object turned
            // 90 degrees about y, (0, 0, 2) becomes (2, 0, 0). The rotation delta is not
            // converted, as EngineRootMotion multiplies it on the right of the object's rotation.
            deltaPosition_ = rotation * pose_->rootDeltaPosition();
            deltaRotation_ = pose_->rootDeltaRotation();
        } else {
            deltaPosition_ = Vector3::zero;
            deltaRotation_ = Quaternion::identity;
        }
        const Quaternion& q = deltaRotation_;
        const bool turned = q.x != 0.0f || q.y != 0.0f || q.z != 0.0f || q.w != 1.0f;
        if (deltaTime > 0.0f && !turned) {
            velocity_ = deltaPosition_ / deltaTime;
            angularVelocity_ = Vector3::zero;
        } else if (deltaTime > 0.0f) {
            velocity_ = deltaPosition_ / deltaTime;
            float angle = 0.0f;
            Vector3 axis;
            deltaRotation_.ToAngleAxis(angle, axis);
            // Takes the shorter way round. A delta of 350 degrees becomes -10, which over 0.02
            // seconds is about -8.7 radians per second instead of 305.
            if (angle > 180.0f) angle -= 360.0f;
            angularVelocity_ = std::isfinite(angle) && axis.sqrMagnitude() > 0.0f ? axis * (angle * Mathf::Deg2Rad / deltaTime)
                                                                                 : Vector3::zero;
        } else {
            // A step of zero, as when posing a model once, has no velocity, and dividing by it
            // would give infinities or NaN.
            velocity_ = angularVelocity_ = Vector3::zero;
        }
        // Comes after the deltas and velocities are set, so receivers read this frame's motion.
        // ApplyFields follows the receivers, so what it writes lands after their changes.
        DispatchEvents();
        if (pose_) pose_->ApplyFields();
    }
    // Cleared before FinishUpdate, because Unbind and SetRuntimeAnimatorController would otherwise
    // only put the work off again.
    updating_ = false;
    FinishUpdate();
}

// Carries out what was asked for during the evaluation, clearing each flag before acting on it.
// rebindPending_ is checked inside because Rebind sets it only together with unbindPending_. If a
// receiver disabled the animator, EnsureBound refuses and it stays unbound. A waiting controller
// comes last and does its own unbinding and binding.
void Animator::FinishUpdate() {
    if (unbindPending_) {
        unbindPending_ = false;
        Unbind();
        if (rebindPending_) {
            rebindPending_ = false;
            EnsureBound();
        }
    }
    if (hasPendingController_) {
        hasPendingController_ = false;
        SetRuntimeAnimatorController(std::move(pendingController_));
    }
}

void Animator::DispatchEvents() {
    if (!pose_ || pose_->events().empty()) return;
    // The list is taken over and emptied before the first receiver runs, so an event is not
    // delivered twice.
    const std::vector<AnimationEvent> events = std::move(pose_->events());
    pose_->events().clear();
    GameObject* go = gameObject();
    // References to the components as they are now: a receiver may add or destroy some while the
    // events go out. Destroyed ones read as null and are skipped, and added ones wait for a later
    // dispatch.
    std::vector<Ref<Component>> receivers;
    for (Component* c : go->components()) receivers.emplace_back(c);
    for (const AnimationEvent& e : events) {
        MessageArg arg;
        MessageArgKind kind = MessageArgKind::None;
        switch (e.parameter) {
            case AnimationEventParameter::String: arg = MessageArg(e.stringParameter); kind = MessageArgKind::String; break;
            case AnimationEventParameter::Float: arg = MessageArg(e.floatParameter); kind = MessageArgKind::Float; break;
            case AnimationEventParameter::Int: arg = MessageArg(e.intParameter); kind = MessageArgKind::Int; break;
            case AnimationEventParameter::None: break;
        }
        bool received = false;
        for (const auto& ref : receivers) {
            Component* c = ref.Get();
            if (!c) continue;
            const MessageTable& table = c->messages();
            if (!table.Has(e.functionName)) continue;
            // A method may take the event's own value or ignore it; one expecting another kind gets its default.
            MessageArg use = arg;
            // When the method does not take the event's own kind, the fallbacks are tried in the
            // order none, string, float, int, each with the event's own field of that kind. An Int
            // event carrying 3 that meets a method taking a float passes floatParameter, not 3. A
            // method that accepts none of them is skipped and does not count as a receiver.
            if (!table.Accepts(e.functionName, kind)) {
                if (table.Accepts(e.functionName, MessageArgKind::None)) use = MessageArg();
                else if (table.Accepts(e.functionName, MessageArgKind::String)) use = MessageArg(e.stringParameter);
                else if (table.Accepts(e.functionName, MessageArgKind::Float)) use = MessageArg(e.floatParameter);
                else if (table.Accepts(e.functionName, MessageArgKind::Int)) use = MessageArg(e.intParameter);
                else continue;
            }
            try {
                // The call stands to the left of the ||; the other way round, the first receiver
                // to succeed would keep the later ones from being called.
                received = table.Call(*c, e.functionName, use) || received;
            } catch (const std::exception& ex) {
                Log::Error("animation event '{}' on '{}' threw: {}", e.functionName, go->name(), ex.what());
            }
        }
        if (!received) Warn(fmt::format("animation event '{}' of clip '{}' has no receiver", e.functionName,
                                        e.clip ? e.clip->name() : std::string()));
        // The remaining events are dropped as well.
        if (!live_) break;  // a receiver switched us off
    }
}

std::vector<Ref<Behaviour>> Animator::Behaviours() const {
    // Reuses one buffer; a call that re-enters (an OnAnimatorMove that updates the animator) gets a new one.
    std::vector<Ref<Behaviour>> out;
    out.swap(behaviourScratch_);
    out.clear();
    for (Component* c : gameObject()->components())
        if (c->isBehaviour()) out.emplace_back(static_cast<Behaviour*>(c));
    return out;
}

// Emptied first so the buffer holds no references between frames. The larger buffer is kept: if a
// nested call has already returned one with room for 8, an outer one with room for 4 is let go.
void Animator::ReturnScratch(std::vector<Ref<Behaviour>>&& list) const {
    list.clear();
    if (list.capacity() > behaviourScratch_.capacity()) behaviourScratch_.swap(list);
}

// Offers the motion in turn to the OnAnimatorMove handlers, the physics hook and the transform,
// stopping at the first that takes it. With applyRootMotion_ off, none of them is called, the
// handlers included.
void Animator::EngineRootMotion() {
    if (!isInitialized() || !enabled() || !applyRootMotion_ || culled_ == Culling::Everything) return;
    bool handled = false;
    // Most figures have no handler of their own: the list safe against handlers that destroy components is
    // made only when there is one, and whether there is one is looked up again only when components change.
    const std::uint64_t structure = transform()->structureCount();
    if (!moveHandlersFound_ || structure != moveHandlersStructure_) {
        const auto& components = gameObject()->components();
        hasMoveHandler_ = std::any_of(components.begin(), components.end(), [](Component* c) {
            return c->isBehaviour() && OverridesAnimatorMove(*static_cast<Behaviour*>(c));
        });
        moveHandlersFound_ = true;
        moveHandlersStructure_ = structure;
    }
    if (hasMoveHandler_) {
        auto behaviours = Behaviours();
        for (const auto& ref : behaviours) {
            Behaviour* b = ref.Get();
            if (!b || !b->isActiveAndEnabled()) continue;
            if (!OverridesAnimatorMove(*b)) continue;
            // Set before the call, so a handler that throws still counts as having taken the
            // motion and the transform is not moved in its place.
            handled = true;
            try {
                b->OnAnimatorMove();
            } catch (const std::exception& ex) {
                Log::Error("OnAnimatorMove on '{}' threw: {}", gameObject()->name(), ex.what());
            }
        }
        ReturnScratch(std::move(behaviours));
    }
    // A handler may have disabled the animator or removed its controller, which leaves playback_
    // null, so this is checked again before it is used.
    if (!isInitialized()) return;
    if (playback_->hasBehaviours())
        for (int l = 0; l < playback_->layerCount(); ++l) playback_->CallStateMove(l);
    // Only OnAnimatorMove handlers set handled. The state behaviours' move calls just above do
    // not, so the motion is still applied after them.
    if (handled || !isInitialized()) return;
    // Nobody took the motion: a body takes it through the physics hook, else the transform.
    const auto& hook = AnimationSystem::Get().bodyMotionHook();
    if (hook && hook(*this, deltaPosition_, deltaRotation_)) return;
    const Quaternion& q = deltaRotation_;
    const bool turned = q.x != 0.0f || q.y != 0.0f || q.z != 0.0f || q.w != 1.0f;
    const bool moved = deltaPosition_.x != 0.0f || deltaPosition_.y != 0.0f || deltaPosition_.z != 0.0f;
    if (!turned && !moved) return;  // standing still: the transform is left as it is
    Transform* t = transform();
    // The position delta is already in world space and is added; the rotation delta counts in the
    // object's own frame and so goes on the right.
    t->SetPositionAndRotation(t->position() + deltaPosition_, turned ? t->rotation() * deltaRotation_ : t->rotation());
}

// Gives the target only while the delta is still to be applied, as inside OnAnimatorMove. Once the
// transform has moved, the same delta is added on top of the new position.
Vector3 Animator::rootPosition() const { return transform()->position() + deltaPosition_; }
void Animator::SetRootPosition(const Vector3& position) { transform()->SetPosition(position); }
Quaternion Animator::rootRotation() const { return transform()->rotation() * deltaRotation_; }
void Animator::SetRootRotation(const Quaternion& rotation) { transform()->SetRotation(rotation); }
bool Animator::hasRootMotion() const { return pose_ && pose_->hasRootMotion(); }

// Without a humanoid avatar or a hips bone, the object's own position stands in.
Vector3 Animator::bodyPosition() const {
    if (Transform* hips = GetBoneTransform(HumanBodyBones::Hips)) return hips->position();
    return transform()->position();
}

Quaternion Animator::bodyRotation() const {
    if (Transform* hips = GetBoneTransform(HumanBodyBones::Hips)) return hips->rotation();
    return transform()->rotation();
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    if (!isHuman()) return nullptr;
    if (pose_) return pose_->HumanBone(static_cast<int>(bone));
    // Not bound yet (inactive, or no controller): look the bone up by the avatar's name.
    const std::string& name = avatar_->GetHumanBoneName(static_cast<int>(bone));
    if (name.empty()) return nullptr;
    // Depth-first search with an explicit stack. Children are pushed in reverse so that they come
    // off in their own order, and of several objects with the same name the first in hierarchy
    // order is returned. The animator's own object is passed over even if its name matches.
    std::vector<Transform*> stack{transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (t != transform() && t->gameObject()->name() == name) return t;
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
    }
    return nullptr;
}

}  // namespace Engine
