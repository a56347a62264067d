/*
 * Builds tweens from getters and setters, and finds running ones to control them. The creating
 * functions wrap a shared TweenCore in a Tween handle, which comes back empty if To lacks a getter
 * or setter. The control functions turn a target or id into a predicate; ForEach hands it to the
 * TweenSystem's Select, acts on what comes back and returns the count. The default ease is one
 * variable for the whole program, copied into a core by Register, so changing it doesn't alter
 * cores that already hold a copy.
 */
#include "engine/tween/DOTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/detail/MakeTween.h"
#include "engine/tween/detail/SequenceCore.h"

#include <algorithm>
#include <unordered_set>

namespace Engine {

using Detail::TweenCore;
using Detail::TweenSystem;

namespace {

Ease g_defaultEase = Ease::OutQuad;

// The count is of tweens matched, not of tweens changed: pausing one that is already paused still
// counts as 1. With no system to be found the result is 0.
template <typename F>
int ForEach(const std::function<bool(const TweenCore&)>& match, F&& f) {
    TweenSystem* sys = TweenSystem::Find();
    if (!sys) return 0;
    int n = 0;
    for (const auto& t : sys->Select(match)) {
        f(t);
        ++n;
    }
    return n;
}

// A null target matches nothing, so a control call given one leaves all tweens alone and returns
// 0.
std::function<bool(const TweenCore&)> ByTarget(const void* target) {
    return [target](const TweenCore& t) { return target && t.Animates({}, target); };
}

// T comes from the getter and the end value together, while S stays free because the public
// setters take their value by copy. The lambda adapts such a setter to the const T& form that
// NewValueTween is given.
template <typename T, typename S>
Tween MakeTo(std::function<T()> getter, S setter, const T& endValue, float duration) {
    if (!getter || !setter) return {};
    auto core = Detail::NewValueTween<T>(std::move(getter), [s = std::move(setter)](const T& v) { s(v); }, endValue,
                                         duration);
    return Tween(core);
}

}  // namespace

namespace Detail {

Ease DefaultEase() { return g_defaultEase; }

void Register(const std::shared_ptr<TweenCore>& core, float duration, const Object* target, const void* key) {
    // Negative durations become 0. The order of the arguments matters for NaN: the comparison
    // fails and max returns its first argument, 0.
    core->duration = std::max(0.0f, duration);
    core->ease = g_defaultEase;
    // The id and the key are separate. A target supplies both, and an explicit key then replaces
    // just the key, so a tween can be found by something other than the object whose id it holds.
    if (target) {
        core->targetId = target->id();
        core->targetKey = target;
    }
    if (key) core->targetKey = key;
    // Added last, so the system receives a core whose duration, ease and target are already filled
    // in.
    TweenSystem::Get().Add(core);
}

}  // namespace Detail

Ease DOTween::defaultEaseType() { return g_defaultEase; }
// Unset would mean "use the default", so it is turned into OutQuad and the stored default is never
// Unset.
void DOTween::SetDefaultEaseType(Ease ease) { g_defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease; }

// Goes to the system directly rather than through Register, so no target and no default ease are
// set on the core here.
Engine::Sequence DOTween::Sequence() {
    auto core = std::make_shared<Detail::SequenceCore>();
    TweenSystem::Get().Add(core);
    return Engine::Sequence(core);
}

Tween DOTween::To(std::function<float()> g, std::function<void(float)> s, float e, float d) { return MakeTo(std::move(g), std::move(s), e, d); }
Tween DOTween::To(std::function<int()> g, std::function<void(int)> s, int e, float d) { return MakeTo(std::move(g), std::move(s), e, d); }
Tween DOTween::To(std::function<Vector2()> g, std::function<void(Vector2)> s, const Vector2& e, float d) {
    return MakeTo(std::move(g), std::move(s), e, d);
}
Tween DOTween::To(std::function<Vector3()> g, std::function<void(Vector3)> s, const Vector3& e, float d) {
    return MakeTo(std::move(g), std::move(s), e, d);
}
Tween DOTween::To(std::function<Vector4()> g, std::function<void(Vector4)> s, const Vector4& e, float d) {
    return MakeTo(std::move(g), std::move(s), e, d);
}
Tween DOTween::To(std::function<Color()> g, std::function<void(Color)> s, const Color& e, float d) {
    return MakeTo(std::move(g), std::move(s), e, d);
}
Tween DOTween::To(std::function<Quaternion()> g, std::function<void(Quaternion)> s, const Quaternion& e, float d) {
    return MakeTo(std::move(g), std::move(s), e, d);
}

int DOTween::Kill(const void* target, bool complete) {
    return ForEach(ByTarget(target), [&](const auto& t) { t->Kill(complete); });
}

int DOTween::Kill(std::string_view id, bool complete) {
    return ForEach([id](const TweenCore& t) { return t.stringId == id; }, [&](const auto& t) { t->Kill(complete); });
}

int DOTween::Kill(int id, bool complete) {
    // hasIntId is tested first, so a tween that was given no number isn't matched, whatever intId
    // holds.
    return ForEach([id](const TweenCore& t) { return t.hasIntId && t.intId == id; },
                   [&](const auto& t) { t->Kill(complete); });
}

// Walks the hierarchy with its own stack, so a deep tree doesn't deepen the call stack. All keys
// are gathered before any tween is killed, and the kill is then a single pass.
int DOTween::KillWithChildren(const Transform* root, bool complete) {
    if (!root) return 0;
    std::unordered_set<const void*> keys;
    std::vector<const Transform*> stack{root};
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        if (GameObject* go = t->gameObject()) {
            keys.insert(go);
            for (Component* c : go->components()) keys.insert(c);
        }
        for (const Transform* child : t->children()) stack.push_back(child);
    }
    return ForEach(
        [&keys](const TweenCore& t) {
            for (const void* k : keys) {
                // Stops at the first hit, so a tween that animates several objects under root is
                // matched, killed and counted once.
                if (t.Animates({}, k)) return true;
            }
            return false;
        },
        [&](const auto& t) { t->Kill(complete); });
}

int DOTween::KillAll(bool complete) {
    return ForEach([](const TweenCore&) { return true; }, [&](const auto& t) { t->Kill(complete); });
}

int DOTween::Complete(const void* target) {
    return ForEach(ByTarget(target), [](const auto& t) { Tween(t).Complete(); });
}

int DOTween::Pause(const void* target) {
    return ForEach(ByTarget(target), [](const auto& t) { Tween(t).Pause(); });
}

int DOTween::Play(const void* target) {
    return ForEach(ByTarget(target), [](const auto& t) { Tween(t).Play(); });
}

int DOTween::Restart(const void* target) {
    return ForEach(ByTarget(target), [](const auto& t) { Tween(t).Restart(); });
}

int DOTween::Rewind(const void* target) {
    return ForEach(ByTarget(target), [](const auto& t) { Tween(t).Rewind(); });
}

int DOTween::PauseAll() {
    return ForEach([](const TweenCore&) { return true; }, [](const auto& t) { Tween(t).Pause(); });
}

int DOTween::PlayAll() {
    return ForEach([](const TweenCore&) { return true; }, [](const auto& t) { Tween(t).Play(); });
}

bool DOTween::IsTweening(const void* target, bool alsoCheckIfIsPlaying) {
    return !TweensByTarget(target, alsoCheckIfIsPlaying).empty();
}

std::vector<Tween> DOTween::TweensByTarget(const void* target, bool playingOnly) {
    std::vector<Tween> out;
    ForEach(ByTarget(target), [&](const auto& t) {
        // Without playingOnly the list also takes in paused tweens and completed ones that the
        // system still returns.
        if (!playingOnly || (t->playing && !t->complete)) out.emplace_back(t);
    });
    return out;
}

int DOTween::TotalActiveTweens() {
    TweenSystem* sys = TweenSystem::Find();
    return sys ? static_cast<int>(sys->activeCount()) : 0;
}

// The empty action makes ForEach a plain counter. Paused and completed tweens are left out here,
// whereas TotalActiveTweens takes the system's own count.
int DOTween::TotalPlayingTweens() {
    return ForEach([](const TweenCore& t) { return t.playing && !t.complete; }, [](const auto&) {});
}

Tween DOVirtual::Float(float from, float to, float duration, std::function<void(float)> onVirtualUpdate) {
    // Stands in for the animated property. Getter and setter share this one float, which lives as
    // long as either lambda does, so reading after a step gives the value last written.
    auto value = std::make_shared<float>(from);
    auto core = Detail::NewValueTween<float>([value] { return *value; },
                                             [value, f = std::move(onVirtualUpdate)](const float& v) {
                                                 *value = v;
                                                 // An empty callback is allowed; the value still
                                                 // moves on.
                                                 if (f) f(v);
                                             },
                                             to, duration);
    return Tween(core);
}

Tween DOVirtual::Vector3(const Engine::Vector3& from, const Engine::Vector3& to, float duration,
                         std::function<void(Engine::Vector3)> onVirtualUpdate) {
    auto value = std::make_shared<Engine::Vector3>(from);
    // Same scheme as Float: the value is stored before the callback runs, so the getter already
    // agrees with what the callback is told.
    auto core = Detail::NewValueTween<Engine::Vector3>([value] { return *value; },
                                                       [value, f = std::move(onVirtualUpdate)](const Engine::Vector3& v) {
                                                           *value = v;
                                                           if (f) f(v);
                                                       },
                                                       to, duration);
    return Tween(core);
}

Tween DOVirtual::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    // The tween itself goes from 0 to 0 in no time. The whole wait is its delay, and the callback
    // runs as onComplete.
    auto core = Detail::NewValueTween<float>([] { return 0.0f; }, [](const float&) {}, 0.0f, 0.0f);
    core->delay = std::max(0.0f, delay);
    core->independentUpdate = ignoreTimeScale;
    core->onComplete = std::move(callback);
    return Tween(core);
}

// Works without any tween. From 10 to 20 at 0.5, Linear gives 15 and OutQuad 17.5. A percentage
// above 1 gives the end value, because Evaluate limits it.
float DOVirtual::EasedValue(float from, float to, float lifetimePercentage, Ease ease) {
    return from + (to - from) * EaseCurve::Evaluate(ease, lifetimePercentage);
}

}  // namespace Engine
