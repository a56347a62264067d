#pragma once
// Tween shortcuts for interface elements: colour and alpha of graphics (images, texts), fill amounts,
// canvas-group alpha, anchored positions and sizes. Each dies quietly with its component.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace Engine {

namespace UI {
class Graphic;
class Image;
}  // namespace UI
class CanvasGroup;
class RectTransform;

Tween DOColor(UI::Graphic* g, const Color& endValue, float duration);
Tween DOFade(UI::Graphic* g, float endValue, float duration);
Tween DOFillAmount(UI::Image* image, float endValue, float duration);
Tween DOFade(CanvasGroup* group, float endValue, float duration);
Tween DOAnchorPos(RectTransform* rect, const Vector2& endValue, float duration, bool snapping = false);
Tween DOSizeDelta(RectTransform* rect, const Vector2& endValue, float duration, bool snapping = false);

}  // namespace Engine
