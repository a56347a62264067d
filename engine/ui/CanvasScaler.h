#pragma once
// CanvasScaler: the scale factor of a screen-space root canvas. ScaleWithScreenSize matches a reference
// resolution: by width, by height or between (matchWidthOrHeight 0..1, blended in log space), or so the
// reference area fits inside (Expand) or covers (Shrink) the screen. ConstantPhysicalSize follows the
// screen's dots per inch (fallbackScreenDPI when unknown).
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace Engine::UI {

class CanvasScaler : public Behaviour {
    ENGINE_COMPONENT(CanvasScaler)
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode m) { mode_ = m; }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { scaleFactor_ = f > 0.01f ? f : 0.01f; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(const Vector2& r) { referenceResolution_ = r; }
    ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode m) { matchMode_ = m; }
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }
    Unit physicalUnit() const { return unit_; }
    void SetPhysicalUnit(Unit u) { unit_ = u; }
    float fallbackScreenDPI() const { return fallbackDpi_; }
    void SetFallbackScreenDPI(float d) { fallbackDpi_ = d; }
    float defaultSpriteDPI() const { return spriteDpi_; }
    void SetDefaultSpriteDPI(float d) { spriteDpi_ = d > 1 ? d : 1; }

    // The scale factor for a screen of that size.
    float ComputeScaleFactor(const Vector2& screenSize) const;
    // Writes it into the canvas on this object (the interface system calls it each frame).
    void Handle();

private:
    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800, 600};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.0f;
    float referencePixelsPerUnit_ = 100.0f;
    Unit unit_ = Unit::Points;
    float fallbackDpi_ = 96.0f;
    float spriteDpi_ = 96.0f;
};

}  // namespace Engine::UI
