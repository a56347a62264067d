#pragma once
// DOTween: tweens of plain values through a getter and a setter, sequences, and the controls that find
// tweens by target or id. DOVirtual: tweens of nothing but a callback.
//
//     DOTween::To([&] { return offset; }, [&](float v) { offset = v; }, 2.0f, 0.5f).SetDelay(delay);
//     DOTween::Kill(transform);          // every tween animating it, nested in sequences too
//
// The shortcut functions for transforms, materials and interface elements are in TransformTweens.h,
// MaterialTweens.h and UiTweens.h.
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Engine {

class Transform;

class DOTween {
public:
    // The ease of tweens made without SetEase (OutQuad unless changed).
    static Ease defaultEaseType();
    static void SetDefaultEaseType(Ease ease);

    static Engine::Sequence Sequence();

    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
    static Tween To(std::function<int()> getter, std::function<void(int)> setter, int endValue, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, const Vector2& endValue,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& endValue,
                    float duration);
    static Tween To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, const Vector4& endValue,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, const Color& endValue,
                    float duration);
    static Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                    const Quaternion& endValue, float duration);

    // By target (an engine object, or the key a shortcut used, such as a material): the number affected.
    static int Kill(const void* target, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int Kill(const char* id, bool complete = false) { return Kill(std::string_view(id), complete); }
    static int Kill(int id, bool complete = false);
    // Tweens of the transform, its object and its components, and the same for every descendant.
    static int KillWithChildren(const Transform* root, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const void* target);
    static int Pause(const void* target);
    static int Play(const void* target);
    static int Restart(const void* target);
    static int Rewind(const void* target);
    static int PauseAll();
    static int PlayAll();

    static bool IsTweening(const void* target, bool alsoCheckIfIsPlaying = false);
    static std::vector<Tween> TweensByTarget(const void* target, bool playingOnly = false);
    static int TotalActiveTweens();
    static int TotalPlayingTweens();
};

class DOVirtual {
public:
    // onVirtualUpdate(value) every step while the value goes from `from` to `to`.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onVirtualUpdate);
    static Tween Vector3(const Engine::Vector3& from, const Engine::Vector3& to, float duration,
                         std::function<void(Engine::Vector3)> onVirtualUpdate);
    // Calls callback after delay seconds (of real time unless ignoreTimeScale is false).
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
    static float EasedValue(float from, float to, float lifetimePercentage, Ease ease);
};

}  // namespace Engine
