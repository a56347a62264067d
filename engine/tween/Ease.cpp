/*
 * Turns linear progress into eased progress by picking a tweeny curve for the Ease value, and
 * gives each value a readable name. Evaluate settles the two ends itself and passes only progress
 * strictly between 0 and 1 to Run. Both functions accept numbers outside the enum, since an Ease
 * may come from stored data.
 */
#include "engine/tween/Ease.h"

#include <cstdint>  // tweeny uses fixed-width types without including this
#include <tweeny/tweeny.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// The argument serves just to deduce E, the curve's type, whose run is a template. Going from 0 to
// 1 makes the result the bare shape of the curve: quadraticIn at 0.5 gives 0.25.
template <typename E>
float Run(const E&, float t) {
    return E::template run<float>(t, 0.0f, 1.0f);
}

}  // namespace

float EaseCurve::Evaluate(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // NaN too
    if (t >= 1.0f) return 1.0f;
    using E = tweeny::easing;
    // There is no default label, so a compiler that checks enum switches can point out an Ease
    // without a case. Numbers outside the enum drop through to the last return.
    switch (ease) {
    case Ease::Linear: return Run(E::linear, t);
    case Ease::InSine: return Run(E::sinusoidalIn, t);
    case Ease::OutSine: return Run(E::sinusoidalOut, t);
    case Ease::InOutSine: return Run(E::sinusoidalInOut, t);
    case Ease::InQuad: return Run(E::quadraticIn, t);
    // Fixed to OutQuad; a default chosen with SetDefaultEaseType isn't looked up here.
    case Ease::Unset:
    case Ease::OutQuad: return Run(E::quadraticOut, t);
    case Ease::InOutQuad: return Run(E::quadraticInOut, t);
    case Ease::InCubic: return Run(E::cubicIn, t);
    case Ease::OutCubic: return Run(E::cubicOut, t);
    case Ease::InOutCubic: return Run(E::cubicInOut, t);
    case Ease::InQuart: return Run(E::quarticIn, t);
    case Ease::OutQuart: return Run(E::quarticOut, t);
    case Ease::InOutQuart: return Run(E::quarticInOut, t);
    case Ease::InQuint: return Run(E::quinticIn, t);
    case Ease::OutQuint: return Run(E::quinticOut, t);
    case Ease::InOutQuint: return Run(E::quinticInOut, t);
    case Ease::InExpo: return Run(E::exponentialIn, t);
    case Ease::OutExpo: return Run(E::exponentialOut, t);
    case Ease::InOutExpo: return Run(E::exponentialInOut, t);
    case Ease::InCirc: return Run(E::circularIn, t);
    case Ease::OutCirc: return Run(E::circularOut, t);
    case Ease::InOutCirc: return Run(E::circularInOut, t);
    case Ease::InElastic: return Run(E::elasticIn, t);
    case Ease::OutElastic: return Run(E::elasticOut, t);
    case Ease::InOutElastic: return Run(E::elasticInOut, t);
    case Ease::InBack: return Run(E::backIn, t);
    case Ease::OutBack: return Run(E::backOut, t);
    case Ease::InOutBack: return Run(E::backInOut, t);
    case Ease::InBounce: return Run(E::bounceIn, t);
    case Ease::OutBounce: return Run(E::bounceOut, t);
    case Ease::InOutBounce: return Run(E::bounceInOut, t);
    }
    return Run(E::quadraticOut, t);  // a value scene data made up
}

std::string_view EaseCurve::Name(Ease ease) {
    // Indexed by the enum's number, so the order must follow Ease exactly: entry 6 is OutQuad. A
    // new Ease needs its name at the same position.
    static constexpr std::string_view names[] = {
        "Unset",     "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",
        "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart",
        "InQuint",   "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",
        "OutCirc",   "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",
        "InOutBack", "InBounce",  "OutBounce",  "InOutBounce"};
    // A negative value becomes a huge unsigned one, so the single bound check below covers both
    // sides and -1 gives "Unknown".
    const auto i = static_cast<std::size_t>(ease);
    return i < std::size(names) ? names[i] : "Unknown";
}

}  // namespace Engine
