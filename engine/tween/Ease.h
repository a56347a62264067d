#pragma once
// Easing kinds of tweens and how they shape progress. The curves are tweeny's (Penner's equations);
// Evaluate pins the ends, so every curve starts exactly at 0 and ends exactly at 1.
#include <cstdint>
#include <string_view>

namespace Engine {

// Values are stable: scene data stores them.
enum class Ease : std::int32_t {
    Unset = 0,  // the default ease (DOTween::defaultEaseType)
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
};

enum class LoopType : std::int32_t { Restart = 0, Yoyo = 1, Incremental = 2 };

class EaseCurve {
public:
    // Eased progress for linear progress t (clamped to [0, 1]); Unset evaluates as OutQuad. Elastic and back
    // curves leave [0, 1] on the way.
    static float Evaluate(Ease ease, float t);
    static std::string_view Name(Ease ease);
};

}  // namespace Engine
