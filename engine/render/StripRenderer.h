#pragma once
// What line and trail renderers share: a width curve with a multiplier, a colour gradient along the strip, how
// the texture runs along it and which way it faces.
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/render/Renderer.h"

namespace Engine {

enum class LineTextureMode { Stretch = 0, Tile = 1, DistributePerSegment = 2, RepeatPerSegment = 3 };
enum class LineAlignment { View = 0, TransformZ = 1 };

class StripRenderer : public Renderer {
public:
    float startWidth() const;
    void SetStartWidth(float width);
    float endWidth() const;
    void SetEndWidth(float width);
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float m) { widthMultiplier_ = m; }
    const AnimationCurve& widthCurve() const { return widthCurve_; }
    void SetWidthCurve(AnimationCurve curve) { widthCurve_ = std::move(curve); }
    Color startColor() const;
    void SetStartColor(const Color& color);
    Color endColor() const;
    void SetEndColor(const Color& color);
    const Gradient& colorGradient() const { return colorGradient_; }
    void SetColorGradient(Gradient gradient) { colorGradient_ = std::move(gradient); }
    LineTextureMode textureMode() const { return textureMode_; }
    void SetTextureMode(LineTextureMode mode) { textureMode_ = mode; }
    LineAlignment alignment() const { return alignment_; }
    void SetAlignment(LineAlignment alignment) { alignment_ = alignment; }

protected:
    StripRenderer();
    StripRenderer(const StripRenderer&) = default;
    // After SetStartWidth / SetEndWidth: a strip that caches its geometry rebuilds it.
    virtual void OnWidthChanged() {}

    float widthMultiplier_ = 1.0f;
    AnimationCurve widthCurve_;
    Gradient colorGradient_;
    LineTextureMode textureMode_ = LineTextureMode::Stretch;
    LineAlignment alignment_ = LineAlignment::View;
};

}  // namespace Engine
