/*
 * Builds the tweens for interface components, each animating one property through a getter and a
 * setter. The DO functions supply those two lambdas and pass them to Make, which checks the
 * target, wraps both lambdas in a Ref lookup and has NewValueTween build and register the tween.
 * Nothing is read from the component here: the getter first runs when the tween starts, the setter
 * at every step after that.
 */
#include "engine/tween/UiTweens.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/tween/detail/MakeTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine {

using UI::Graphic;
using UI::Image;

namespace {

template <typename C, typename T>
Tween Make(C* target, const char* what, std::function<T(const C&)> get, std::function<void(C&, const T&)> set,
           const T& end, float duration) {
    // A null target logs the shortcut's name and gives a default handle, so a chain such as
    // .SetEase(...).OnComplete(...) still runs but does nothing, and OnComplete is never called.
    if (!target) {
        Log::Warning("{} was given no target; nothing is tweened", what);
        return {};
    }
    // Both lambdas hold the Ref rather than the raw pointer and look it up at each call, because
    // the tween can outlive the component. With the component gone, a read gives T{} and a write
    // is skipped.
    Ref<C> ref(target);
    auto core = Detail::NewValueTween<T>(
        [ref, get = std::move(get)] {
            const C* c = ref.Get();
            return c ? get(*c) : T{};
        },
        [ref, set = std::move(set)](const T& v) {
            if (C* c = ref.Get()) set(*c, v);
        },
        end, duration, target);
    return Tween(core);
}

// std::round takes halves away from zero: 2.5 becomes 3 and -2.5 becomes -3. Only the written
// value is rounded; the tween still interpolates between the exact ends, so an end of 10.4 leaves
// the element at 10.
Vector2 Snap(const Vector2& v, bool snapping) { return snapping ? Vector2(std::round(v.x), std::round(v.y)) : v; }

}  // namespace

Tween DOColor(Graphic* g, const Color& endValue, float duration) {
    return Make<Graphic, Color>(g, "DOColor", [](const Graphic& x) { return x.color(); },
                                [](Graphic& x, const Color& c) { x.SetColor(c); }, endValue, duration);
}

Tween DOFade(Graphic* g, float endValue, float duration) {
    return Make<Graphic, float>(g, "DOFade", [](const Graphic& x) { return x.color().a; },
                                [](Graphic& x, const float& a) {
                                    // The colour is read afresh at each step and only its alpha
                                    // replaced, so red, green and blue changed by other code
                                    // meanwhile are kept.
                                    Color c = x.color();
                                    c.a = a;
                                    x.SetColor(c);
                                },
                                endValue, duration);
}

Tween DOFillAmount(Image* image, float endValue, float duration) {
    return Make<Image, float>(image, "DOFillAmount", [](const Image& x) { return x.fillAmount(); },
                              [](Image& x, const float& v) { x.SetFillAmount(v); }, endValue, duration);
}

Tween DOFade(CanvasGroup* group, float endValue, float duration) {
    return Make<CanvasGroup, float>(group, "DOFade", [](const CanvasGroup& x) { return x.alpha(); },
                                    [](CanvasGroup& x, const float& v) { x.SetAlpha(v); }, endValue, duration);
}

Tween DOAnchorPos(RectTransform* rect, const Vector2& endValue, float duration, bool snapping) {
    return Make<RectTransform, Vector2>(rect, "DOAnchorPos", [](const RectTransform& x) { return x.anchoredPosition(); },
                                        [snapping](RectTransform& x, const Vector2& v) { x.SetAnchoredPosition(Snap(v, snapping)); },
                                        endValue, duration);
}

Tween DOSizeDelta(RectTransform* rect, const Vector2& endValue, float duration, bool snapping) {
    return Make<RectTransform, Vector2>(rect, "DOSizeDelta", [](const RectTransform& x) { return x.sizeDelta(); },
                                        [snapping](RectTransform& x, const Vector2& v) { x.SetSizeDelta(Snap(v, snapping)); },
                                        endValue, duration);
}

}  // namespace Engine
