/*
 * Derives the end widths and end colours of a strip from its width curve and gradient, sampled at
 * 0 and 1. Setting one end rebuilds the whole curve or gradient from two end values, so shaping
 * between the ends is not passed on.
 */
#include "engine/render/StripRenderer.h"

#include "engine/render/detail/StripMaterials.h"

namespace Engine {

StripRenderer::StripRenderer() : widthCurve_(AnimationCurve::Constant(0.0f, 1.0f, 1.0f)) {}

float StripRenderer::startWidth() const { return widthCurve_.Evaluate(0.0f) * widthMultiplier_; }
float StripRenderer::endWidth() const { return widthCurve_.Evaluate(1.0f) * widthMultiplier_; }
void StripRenderer::SetStartWidth(float width) {
    // Read before the call, which is handed the very curve and multiplier that endWidth() is
    // computed from.
    const float end = endWidth();
    Detail::SetLinearWidth(widthCurve_, widthMultiplier_, width, end);
    OnWidthChanged();
}
void StripRenderer::SetEndWidth(float width) {
    const float start = startWidth();
    Detail::SetLinearWidth(widthCurve_, widthMultiplier_, start, width);
    OnWidthChanged();
}
Color StripRenderer::startColor() const { return colorGradient_.Evaluate(0.0f); }
Color StripRenderer::endColor() const { return colorGradient_.Evaluate(1.0f); }
void StripRenderer::SetStartColor(const Color& color) { Detail::SetTwoColors(colorGradient_, color, endColor()); }
void StripRenderer::SetEndColor(const Color& color) { Detail::SetTwoColors(colorGradient_, startColor(), color); }

}  // namespace Engine
