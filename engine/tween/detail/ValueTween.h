/*
 * Implements the tween that moves one value from start to end. Startup, or MakeFrom in its place,
 * fixes both ends once; Apply then interpolates between them for the eased progress and passes the
 * result to the setter. ValueTraits supplies the arithmetic, so a type lacking the usual operators
 * needs only a specialization.
 */
#pragma once
// Internal to engine/tween: a tween of one value read and written through functions.
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/detail/TweenCore.h"

#include <cmath>
#include <functional>
#include <type_traits>

namespace Engine::Detail {

template <typename T>
struct ValueTraits {
    static T Interpolate(const T& a, const T& b, float e) { return a + (b - a) * e; }
    static T Add(const T& a, const T& b) { return a + b; }
    static T Scale(const T& a, int n) { return a * static_cast<float>(n); }
    static T Sub(const T& a, const T& b) { return a - b; }
};
// Rounds to the nearest integer instead of truncating: from 0 to 10 at progress 0.25 gives 2.5,
// which is set as 3.
template <>
struct ValueTraits<int> {
    static int Interpolate(int a, int b, float e) {
        return static_cast<int>(std::lround(a + static_cast<double>(b - a) * e));
    }
    static int Add(int a, int b) { return a + b; }
    static int Scale(int a, int n) { return a * n; }
    static int Sub(int a, int b) { return a - b; }
};
// Rotations combine by multiplication, so order matters: Sub gives the turn that, multiplied on
// the right of b, leads to a. It therefore matches Add, and a relative turn is applied after the
// start rotation in its local frame.
template <>
struct ValueTraits<Quaternion> {
    static Quaternion Interpolate(const Quaternion& a, const Quaternion& b, float e) {
        return Quaternion::SlerpUnclamped(a, b, e);
    }
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return a * b; }
    static Quaternion Scale(const Quaternion&, int) { return Quaternion::identity; }
    static Quaternion Sub(const Quaternion& a, const Quaternion& b) { return Quaternion::Inverse(b) * a; }
};

template <typename T>
struct ValueTween : TweenCore {
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    // What the tween was asked for: the end (or, relative, the change; or with From, the start).
    T given{};
    T start{};
    T end{};
    // Worked out when the tween starts, from the value then (look-at and the like).
    std::function<T(const T& current)> endAtStartup;

    void Startup() override {
        start = getter();
        // endAtStartup takes precedence over both given and relative. Without it, a start of 3 and
        // a given 2 end at 5 when relative, otherwise at 2.
        if (endAtStartup) {
            end = endAtStartup(start);
        } else {
            end = relative ? ValueTraits<T>::Add(start, given) : given;
        }
    }
    void Apply(double ed, int loop) override {
        const float e = static_cast<float>(ed);
        T a = start;
        T b = end;
        // Each further loop shifts both ends by the whole distance: from 0 to 10, loop 2 has a
        // step of 20 and runs from 20 to 30.
        if (loop > 0 && loopType == LoopType::Incremental) {
            const T step = ValueTraits<T>::Scale(ValueTraits<T>::Sub(end, start), loop);
            a = ValueTraits<T>::Add(a, step);
            b = ValueTraits<T>::Add(b, step);
        }
        setter(ValueTraits<T>::Interpolate(a, b, e));
    }
    void MakeFrom(bool isRelative) override {
        const T current = getter();
        start = isRelative ? ValueTraits<T>::Add(current, given) : given;
        end = current;
        // Marks the ends as captured, so EnsureStarted does not call Startup and overwrite them.
        // With a current value of 5 and a given 2, the relative form starts at 7 and returns to 5.
        // The setter shows that start at once, even before any delay has passed.
        startedUp = true;
        setter(start);
    }
};

}  // namespace Engine::Detail
