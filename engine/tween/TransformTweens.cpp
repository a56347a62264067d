/*
 * Builds tweens that move, turn, scale, shake, punch and jump a transform. The public functions
 * first reject a null transform through Check, then take one of two routes. Simple value blends go
 * through Make, which wraps a getter and a setter around a Ref to the transform. Effects that need
 * their own state are TweenCore subclasses: their fields are filled in first, then
 * Detail::Register is called, Startup captures the starting pose, and Apply writes a new pose from
 * the eased progress. Both routes look the transform up again on each step and do nothing once it
 * is gone.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/detail/MakeTween.h"

#include <cmath>
#include <functional>
#include <vector>

namespace Engine {

using Detail::TweenCore;

namespace {

constexpr float kPi = 3.14159265358979f;

// Runs before a tween is built, because the Make helpers below take a non-null transform for
// granted. The caller passes its own public name so that the warning points at the function that
// was misused.
bool Check(const Transform* t, const char* what) {
    if (t) return true;
    Log::Warning("{} was given no transform; nothing is tweened", what);
    return false;
}

// std::round takes halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
Vector3 Snap(const Vector3& v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

// Callers name T explicitly, as in Make<float>, which is what lets plain lambdas convert to the
// std::function parameters; T could not be deduced from a lambda.
template <typename T>
Tween Make(Transform* t, std::function<T(const Transform&)> get, std::function<void(Transform&, const T&)> set,
           const T& end, float duration) {
    // The lambdas hold this Ref rather than the raw pointer, since the tween may outlive the
    // transform.
    Ref<Transform> ref(t);
    auto core = Detail::NewValueTween<T>(
        [ref, get = std::move(get)] {
            const Transform* tr = ref.Get();
            // With the transform gone there is nothing to read, so a default value stands in; the
            // setter below then has nothing to write to either.
            return tr ? get(*tr) : T{};
        },
        [ref, set = std::move(set)](const T& v) {
            if (Transform* tr = ref.Get()) set(*tr, v);
        },
        end, duration, t);
    return Tween(core);
}

// One axis of a position, through whole-vector get and set.
Tween MakeAxis(Transform* t, int axis, bool local, float end, float duration, bool snapping) {
    // The axis is 0 for x, 1 for y, and anything else is z.
    auto get = [axis, local](const Transform& tr) {
        const Vector3 p = local ? tr.localPosition() : tr.position();
        return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
    };
    auto set = [axis, local, snapping](Transform& tr, const float& value) {
        // The position is read afresh on every step and only one component is replaced. That lets
        // an x tween and a y tween run on the same transform together; writing back a vector
        // stored at the start would undo the other tween's work.
        Vector3 p = local ? tr.localPosition() : tr.position();
        // Only the driven axis is rounded; the other two keep their fractions.
        const float v = snapping ? std::round(value) : value;
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
        if (local) {
            tr.SetLocalPosition(p);
        } else {
            tr.SetPosition(p);
        }
    };
    return Make<float>(t, get, set, end, duration);
}

// Same scheme as MakeAxis: re-reading the scale each step leaves the other two axes to whatever
// else changes them.
Tween MakeScaleAxis(Transform* t, int axis, float end, float duration) {
    auto get = [axis](const Transform& tr) {
        const Vector3 s = tr.localScale();
        return axis == 0 ? s.x : axis == 1 ? s.y : s.z;
    };
    auto set = [axis](Transform& tr, const float& value) {
        Vector3 s = tr.localScale();
        (axis == 0 ? s.x : axis == 1 ? s.y : s.z) = value;
        tr.SetLocalScale(s);
    };
    return Make<float>(t, get, set, end, duration);
}

// Turns by the given Euler angles over the tween, applied as a change each step so it adds to what else
// turns the object.
struct AddRotationTween final : TweenCore {
    Ref<Transform> transform;
    // The whole turn for one loop, in degrees, not a rotation to arrive at.
    Vector3 euler;
    bool local = true;
    // Progress already applied to the transform. Each step turns only by the difference from this
    // value, so it must match what has really been applied.
    float lastProgress = 0.0f;

    void Startup() override { lastProgress = 0.0f; }
    void Apply(double ed, int loop) override {
        const float e = static_cast<float>(ed);
        // Incremental loops keep counting up: halfway through loop 1 gives 1.5, so the turn
        // carries on. With other loop types progress falls back when a new loop begins, and the
        // negative difference turns the object back.
        const float p = (loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f) + e;
        // With euler (0, 90, 0), going from progress 0.25 to 0.75 gives a step of 45 degrees about
        // y. Moving backwards gives a negative step, which is how a rewind undoes the turn.
        const Quaternion step = Quaternion::Euler(euler * (p - lastProgress));
        lastProgress = p;
        Transform* tr = transform.Get();
        if (!tr) return;
        if (local) {
            // The order of the product picks the axes: the step on the right turns about the
            // object's own axes, the step on the left, as below, about the world's.
            tr->SetLocalRotation(tr->localRotation() * step);
        } else {
            tr->SetRotation(step * tr->rotation());
        }
    }
    // Called after the rewind has stepped back to the start, so the next run measures its first
    // step from zero again.
    void Rewound() override { lastProgress = 0.0f; }
};

// The first two modes blend towards an absolute rotation and use `local` to choose which rotation
// is read and written. The two add modes share AddRotationTween.
Tween MakeRotate(Transform* t, const Vector3& euler, float duration, RotateMode mode, bool local) {
    switch (mode) {
    case RotateMode::Fast:
        if (local) {
            return Make<Quaternion>(t, [](const Transform& tr) { return tr.localRotation(); },
                                    [](Transform& tr, const Quaternion& q) { tr.SetLocalRotation(q); },
                                    Quaternion::Euler(euler), duration);
        }
        return Make<Quaternion>(t, [](const Transform& tr) { return tr.rotation(); },
                                [](Transform& tr, const Quaternion& q) { tr.SetRotation(q); }, Quaternion::Euler(euler),
                                duration);
    // Blends the three angles as plain numbers, so an end of 720 makes two full turns. It also
    // means no shortest way is sought: from 350 to 10 the angle runs back through 340 degrees
    // instead of forward through 20.
    case RotateMode::FastBeyond360:
        if (local) {
            return Make<Vector3>(t, [](const Transform& tr) { return tr.localEulerAngles(); },
                                 [](Transform& tr, const Vector3& e) { tr.SetLocalEulerAngles(e); }, euler, duration);
        }
        return Make<Vector3>(t, [](const Transform& tr) { return tr.eulerAngles(); },
                             [](Transform& tr, const Vector3& e) { tr.SetEulerAngles(e); }, euler, duration);
    case RotateMode::WorldAxisAdd:
    case RotateMode::LocalAxisAdd: break;
    }
    auto core = std::make_shared<AddRotationTween>();
    core->transform = t;
    core->euler = euler;
    // The mode alone decides the axes here; the `local` argument plays no part in the add modes.
    core->local = mode == RotateMode::LocalAxisAdd;
    Detail::Register(core, duration, t, nullptr);
    return Tween(core);
}

// Says which part of the pose an effect writes; shared by ShakeTween and PunchTween.
enum class ShakeKind { Position, Rotation, Scale };

// A path of random offsets around the start, ending back at it.
struct ShakeTween final : TweenCore {
    Ref<Transform> transform;
    ShakeKind kind = ShakeKind::Position;
    // Largest offset per axis: units for position, degrees for rotation, an added amount for
    // scale.
    Vector3 strength;
    int vibrato = 10;
    float randomness = 90.0f;
    bool fadeOut = true;
    bool snapping = false;
    // The pose at startup. Apply writes base plus offset, not a change to the current pose, so
    // anything else that writes the same local value during the shake is overwritten.
    Vector3 basePosition;
    Quaternion baseRotation;
    Vector3 baseScale;
    // Offsets from the base pose, evenly spaced in progress, with zero first and last. Empty until
    // Startup has found the transform.
    std::vector<Vector3> points;

    void Startup() override {
        Transform* tr = transform.Get();
        if (!tr) return;
        basePosition = tr->localPosition();
        baseRotation = tr->localRotation();
        baseScale = tr->localScale();
        // Shared by all shakes and advanced at each startup, so shakes started together follow
        // different paths, while the same order of starts gives the same paths on each run.
        static std::uint32_t seed = 0x5eed;
        Rng rng(seed++);
        // vibrato counts shakes per second, so the path depends on the tween's duration: 10 over
        // 1.5 seconds gives 15 segments. The minimum of 2 leaves room for at least one offset
        // between the two zero points, even in a very short tween.
        const int shakes = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
        points.assign(1, Vector3::zero);
        Vector3 dir = rng.onUnitSphere();
        for (int i = 1; i < shakes; ++i) {
            const Quaternion turn = Quaternion::AngleAxis(rng.Range(-randomness, randomness), rng.onUnitSphere());
            // Each shake heads back the opposite way, then veers by up to `randomness` degrees
            // about a random axis. At 0 the offsets simply alternate along one line; at 180 they
            // can go anywhere.
            dir = (turn * (dir * -1.0f)).normalized();
            // With 10 shakes the strength falls from 0.9 at the first offset to 0.1 at the ninth,
            // and the closing zero point completes the fade.
            const float fall = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(shakes) : 1.0f;
            points.push_back(Vector3::Scale(dir, strength) * fall);
        }
        // Brings the transform back exactly to its base pose at the end.
        points.push_back(Vector3::zero);
    }
    void Apply(double ed, int) override {
        const float e = static_cast<float>(ed);
        Transform* tr = transform.Get();
        // The size check also protects the unsigned `points.size() - 2` below, which would wrap
        // round if Startup had left the path empty.
        if (!tr || points.size() < 2) return;
        // Clamped because an ease may overshoot 0 to 1, and the path has no points beyond its
        // ends.
        const float at = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
        // With 11 points, progress 0.37 gives 3.7: segment 3, 70 percent along. At progress 1 the
        // value is 10, and the limit keeps i at 9 so that i + 1 is still a valid index.
        const std::size_t i = std::min(points.size() - 2, static_cast<std::size_t>(at));
        const Vector3 offset = Vector3::LerpUnclamped(points[i], points[i + 1], at - static_cast<float>(i));
        switch (kind) {
        case ShakeKind::Position: {
            const Vector3 p = basePosition + offset;
            // Snapping rounds the final position, not the offset, so the object stays on whole
            // units even if its base position is not.
            tr->SetLocalPosition(snapping ? Snap(p) : p);
            break;
        }
        // The offset is read as Euler angles and applied on the right, so the shake is about the
        // object's own axes.
        case ShakeKind::Rotation: tr->SetLocalRotation(baseRotation * Quaternion::Euler(offset)); break;
        case ShakeKind::Scale: tr->SetLocalScale(baseScale + offset); break;
        }
    }
};

// The transform must be non-null. Out-of-range vibrato and randomness are pulled into range here,
// so Startup can use them as they are.
Tween MakeShake(Transform* t, ShakeKind kind, float duration, const Vector3& strength, int vibrato, float randomness,
                bool snapping, bool fadeOut) {
    auto core = std::make_shared<ShakeTween>();
    core->transform = t;
    core->kind = kind;
    core->strength = strength;
    core->vibrato = std::max(1, vibrato);
    core->randomness = std::clamp(randomness, 0.0f, 180.0f);
    core->snapping = snapping;
    core->fadeOut = fadeOut;
    Detail::Register(core, duration, t, nullptr);
    // Set after Register so that this ease is the one the tween starts with. Linear gives every
    // shake the same time; SetEase can still change it on the returned handle.
    core->ease = Ease::Linear;
    return Tween(core);
}

// Swings out along punch and back, each swing elasticity times the one before, ending where it began.
struct PunchTween final : TweenCore {
    Ref<Transform> transform;
    ShakeKind kind = ShakeKind::Position;
    Vector3 punch;
    // Number of swings over the whole tween, unlike the shake's count per second.
    int vibrato = 10;
    float elasticity = 1.0f;
    Vector3 basePosition;
    Quaternion baseRotation;
    Vector3 baseScale;

    // All three parts are captured, though Apply uses only the one that `kind` names. As with the
    // shake, the effect is written over this base and not added to the current pose.
    void Startup() override {
        if (Transform* tr = transform.Get()) {
            basePosition = tr->localPosition();
            baseRotation = tr->localRotation();
            baseScale = tr->localScale();
        }
    }
    void Apply(double ed, int) override {
        const float e = static_cast<float>(ed);
        Transform* tr = transform.Get();
        if (!tr) return;
        const float n = static_cast<float>(std::max(1, vibrato));
        // Index of the current swing, from 0. Each is half a sine wave, so even swings go along
        // the punch and odd ones against it.
        const float swing = std::floor(std::clamp(e, 0.0f, 1.0f) * n);
        // With 10 swings and elasticity 0.5, progress 0.05 gives 1, 0.15 gives -0.5 and 0.25 gives
        // 0.25. Elasticity 1 never weakens; elasticity 0 leaves just the first swing, since pow(0,
        // 0) is 1.
        const float f = std::sin(kPi * n * e) * std::pow(std::clamp(elasticity, 0.0f, 1.0f), swing);
        // The sine of a multiple of kPi is not exactly zero in floating point, so the end is
        // forced to zero to land on the base pose.
        const Vector3 offset = punch * (e >= 1.0f ? 0.0f : f);
        switch (kind) {
        case ShakeKind::Position: tr->SetLocalPosition(basePosition + offset); break;
        case ShakeKind::Rotation: tr->SetLocalRotation(baseRotation * Quaternion::Euler(offset)); break;
        case ShakeKind::Scale: tr->SetLocalScale(baseScale + offset); break;
        }
    }
};

Tween MakePunch(Transform* t, ShakeKind kind, const Vector3& punch, float duration, int vibrato, float elasticity) {
    auto core = std::make_shared<PunchTween>();
    core->transform = t;
    core->kind = kind;
    core->punch = punch;
    core->vibrato = vibrato;
    core->elasticity = elasticity;
    Detail::Register(core, duration, t, nullptr);
    // OutQuad runs fast at first and slows down, so the early swings are quick and the later ones
    // drawn out.
    core->ease = Ease::OutQuad;
    return Tween(core);
}

// Arc: the straight blend, plus hops on the way up.
struct JumpTween final : TweenCore {
    Ref<Transform> transform;
    // World position at startup; `end` is in world space too.
    Vector3 start;
    Vector3 end;
    float power = 1.0f;
    int jumps = 1;

    void Startup() override {
        if (Transform* tr = transform.Get()) start = tr->position();
    }
    void Apply(double ed, int) override {
        const float e = static_cast<float>(ed);
        Transform* tr = transform.Get();
        if (!tr) return;
        // The absolute value turns each half wave into an upward hop. Two jumps peak at progress
        // 0.25 and 0.75 and touch the straight line at 0, 0.5 and 1.
        const float hop = std::fabs(std::sin(kPi * static_cast<float>(std::max(1, jumps)) * e)) * power;
        // The hop is added along world up on top of the blend, so the height is measured from the
        // line between start and end, not from the ground.
        tr->SetPosition(Vector3::LerpUnclamped(start, end, e) + Vector3::up * hop);
    }
};

}  // namespace

// Writes all three components on each step, so it overrides a single-axis move on the same
// transform; the single-axis versions below can be combined with each other.
Tween DOMove(Transform* t, const Vector3& endValue, float duration, bool snapping) {
    if (!Check(t, "DOMove")) return {};
    return Make<Vector3>(t, [](const Transform& tr) { return tr.position(); },
                         [snapping](Transform& tr, const Vector3& v) { tr.SetPosition(snapping ? Snap(v) : v); },
                         endValue, duration);
}
Tween DOMoveX(Transform* t, float e, float d, bool s) { return Check(t, "DOMoveX") ? MakeAxis(t, 0, false, e, d, s) : Tween{}; }
Tween DOMoveY(Transform* t, float e, float d, bool s) { return Check(t, "DOMoveY") ? MakeAxis(t, 1, false, e, d, s) : Tween{}; }
Tween DOMoveZ(Transform* t, float e, float d, bool s) { return Check(t, "DOMoveZ") ? MakeAxis(t, 2, false, e, d, s) : Tween{}; }

Tween DOLocalMove(Transform* t, const Vector3& endValue, float duration, bool snapping) {
    if (!Check(t, "DOLocalMove")) return {};
    return Make<Vector3>(t, [](const Transform& tr) { return tr.localPosition(); },
                         [snapping](Transform& tr, const Vector3& v) { tr.SetLocalPosition(snapping ? Snap(v) : v); },
                         endValue, duration);
}
Tween DOLocalMoveX(Transform* t, float e, float d, bool s) { return Check(t, "DOLocalMoveX") ? MakeAxis(t, 0, true, e, d, s) : Tween{}; }
Tween DOLocalMoveY(Transform* t, float e, float d, bool s) { return Check(t, "DOLocalMoveY") ? MakeAxis(t, 1, true, e, d, s) : Tween{}; }
Tween DOLocalMoveZ(Transform* t, float e, float d, bool s) { return Check(t, "DOLocalMoveZ") ? MakeAxis(t, 2, true, e, d, s) : Tween{}; }

// A jump count below 1 is accepted here and treated as 1 when the tween is applied.
Tween DOJump(Transform* t, const Vector3& endValue, float jumpPower, int numJumps, float duration) {
    if (!Check(t, "DOJump")) return {};
    auto core = std::make_shared<JumpTween>();
    core->transform = t;
    core->end = endValue;
    core->power = jumpPower;
    core->jumps = numJumps;
    Detail::Register(core, duration, t, nullptr);
    return Tween(core);
}

Tween DORotate(Transform* t, const Vector3& endValue, float duration, RotateMode mode) {
    return Check(t, "DORotate") ? MakeRotate(t, endValue, duration, mode, false) : Tween{};
}

Tween DOLocalRotate(Transform* t, const Vector3& endValue, float duration, RotateMode mode) {
    return Check(t, "DOLocalRotate") ? MakeRotate(t, endValue, duration, mode, true) : Tween{};
}

Tween DORotateQuaternion(Transform* t, const Quaternion& endValue, float duration) {
    if (!Check(t, "DORotateQuaternion")) return {};
    return Make<Quaternion>(t, [](const Transform& tr) { return tr.rotation(); },
                            [](Transform& tr, const Quaternion& q) { tr.SetRotation(q); }, endValue, duration);
}

Tween DOLocalRotateQuaternion(Transform* t, const Quaternion& endValue, float duration) {
    if (!Check(t, "DOLocalRotateQuaternion")) return {};
    return Make<Quaternion>(t, [](const Transform& tr) { return tr.localRotation(); },
                            [](Transform& tr, const Quaternion& q) { tr.SetLocalRotation(q); }, endValue, duration);
}

Tween DOLookAt(Transform* t, const Vector3& towards, float duration, AxisConstraint axisConstraint, const Vector3& up) {
    if (!Check(t, "DOLookAt")) return {};
    Tween tw = Make<Quaternion>(t, [](const Transform& tr) { return tr.rotation(); },
                                [](Transform& tr, const Quaternion& q) { tr.SetRotation(q); }, Quaternion::identity,
                                duration);
    // The cast is unchecked: it relies on Make<Quaternion> building a ValueTween<Quaternion>, so
    // the two must change together.
    auto* core = static_cast<Detail::ValueTween<Quaternion>*>(tw.core().get());
    Ref<Transform> ref(t);
    // Replaces the identity passed above as a placeholder. The end depends on where the transform
    // is when the tween starts, which may differ from where it is now if there is a delay or an
    // earlier tween in a sequence.
    core->endAtStartup = [ref, towards, axisConstraint, up](const Quaternion& current) {
        const Transform* tr = ref.Get();
        if (!tr) return current;
        Vector3 dir = towards - tr->position();
        // Dropping a component flattens the direction: with Y, an object at the origin looking
        // towards (3, 4, 0) uses (3, 0, 0) and stays level. W acts like None.
        switch (axisConstraint) {
        case AxisConstraint::X: dir.x = 0.0f; break;
        case AxisConstraint::Y: dir.y = 0.0f; break;
        case AxisConstraint::Z: dir.z = 0.0f; break;
        case AxisConstraint::None:
        case AxisConstraint::W: break;
        }
        // A target at the object's own position, or straight along the dropped axis, leaves no
        // direction to face. The tween then ends at the rotation it started with.
        if (dir.sqrMagnitude() < 1e-10f) return current;
        return Quaternion::LookRotation(dir, up);
    };
    return tw;
}

Tween DOScale(Transform* t, const Vector3& endValue, float duration) {
    if (!Check(t, "DOScale")) return {};
    return Make<Vector3>(t, [](const Transform& tr) { return tr.localScale(); },
                         [](Transform& tr, const Vector3& v) { tr.SetLocalScale(v); }, endValue, duration);
}
// The null check and its warning come from the vector overload.
Tween DOScale(Transform* t, float endValue, float duration) {
    return DOScale(t, Vector3(endValue, endValue, endValue), duration);
}
Tween DOScaleX(Transform* t, float e, float d) { return Check(t, "DOScaleX") ? MakeScaleAxis(t, 0, e, d) : Tween{}; }
Tween DOScaleY(Transform* t, float e, float d) { return Check(t, "DOScaleY") ? MakeScaleAxis(t, 1, e, d) : Tween{}; }
Tween DOScaleZ(Transform* t, float e, float d) { return Check(t, "DOScaleZ") ? MakeScaleAxis(t, 2, e, d) : Tween{}; }

Tween DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut) {
    return DOShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping, fadeOut);
}
Tween DOShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    if (!Check(t, "DOShakePosition")) return {};
    return MakeShake(t, ShakeKind::Position, duration, strength, vibrato, randomness, snapping, fadeOut);
}
Tween DOShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return DOShakeRotation(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
Tween DOShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                      bool fadeOut) {
    if (!Check(t, "DOShakeRotation")) return {};
    // Snapping is fixed to false, as it only applies to positions.
    return MakeShake(t, ShakeKind::Rotation, duration, strength, vibrato, randomness, false, fadeOut);
}
Tween DOShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    if (!Check(t, "DOShakeScale")) return {};
    return MakeShake(t, ShakeKind::Scale, duration, Vector3(strength, strength, strength), vibrato, randomness, false,
                     fadeOut);
}

Tween DOPunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Check(t, "DOPunchPosition") ? MakePunch(t, ShakeKind::Position, punch, duration, vibrato, elasticity) : Tween{};
}
Tween DOPunchScale(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Check(t, "DOPunchScale") ? MakePunch(t, ShakeKind::Scale, punch, duration, vibrato, elasticity) : Tween{};
}
Tween DOPunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Check(t, "DOPunchRotation") ? MakePunch(t, ShakeKind::Rotation, punch, duration, vibrato, elasticity) : Tween{};
}

// These four return 0 for a null transform without the warning that the tween makers log.
int DOKill(Transform* t, bool complete) { return t ? DOTween::Kill(static_cast<const void*>(t), complete) : 0; }
int DOComplete(Transform* t) { return t ? DOTween::Complete(t) : 0; }
int DOPause(Transform* t) { return t ? DOTween::Pause(t) : 0; }
int DOPlay(Transform* t) { return t ? DOTween::Play(t) : 0; }

}  // namespace Engine
