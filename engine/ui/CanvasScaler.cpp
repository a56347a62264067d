/*
 * Works out a scale factor from the screen size or its DPI and hands it to the canvas on the same
 * object. The setters only store settings; Handle applies them, and only to a live, screen-space
 * root canvas. Setting the canvas factor also re-drives its root rect.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

void CanvasScaler::SetMatchWidthOrHeight(float m) { match_ = Mathf::Clamp01(m); }

float CanvasScaler::ComputeScaleFactor(const Vector2& screen) const {
    switch (mode_) {
        case ScaleMode::ConstantPixelSize: return scaleFactor_;
        case ScaleMode::ScaleWithScreenSize: {
            // A reference side of 0 (or less) would scale by infinity: treat it as one pixel.
            const float rw = std::max(referenceResolution_.x, 1.0f);
            const float rh = std::max(referenceResolution_.y, 1.0f);
            // Sides are at least 1, so the ratios are positive and their logarithms finite.
            const float w = std::max(screen.x, 1.0f), h = std::max(screen.y, 1.0f);
            switch (matchMode_) {
                case ScreenMatchMode::MatchWidthOrHeight: {
                    const float logW = std::log2(w / rw);
                    const float logH = std::log2(h / rh);
                    // Blending logarithms lets opposite changes cancel: width doubled and height
                    // halved at match 0.5 gives 2^0 = 1, where a plain average would give 1.25.
                    return std::pow(2.0f, Mathf::Lerp(logW, logH, match_));
                }
                // For an 800 x 600 reference on a 1600 x 600 screen the ratios are 2 and 1. Expand
                // takes 1, a 1600 x 600 canvas; Shrink takes 2, an 800 x 300 one.
                case ScreenMatchMode::Expand: return std::min(w / rw, h / rh);
                case ScreenMatchMode::Shrink: return std::max(w / rw, h / rh);
            }
            return 1.0f;
        }
        case ScaleMode::ConstantPhysicalSize: {
            const float dpi = Screen::dpi() > 0 ? Screen::dpi() : fallbackDpi_;
            float target = 1.0f;
            switch (unit_) {
                case Unit::Centimeters: target = 2.54f; break;
                case Unit::Millimeters: target = 25.4f; break;
                case Unit::Inches: target = 1.0f; break;
                case Unit::Points: target = 72.0f; break;
                case Unit::Picas: target = 6.0f; break;
            }
            // Pixels per chosen unit: 96 DPI in points is 96 / 72, about 1.33.
            return dpi / target;
        }
    }
    return 1.0f;
}

void CanvasScaler::Handle() {
    if (!isActiveAndEnabled()) return;
    auto* canvas = gameObject()->GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas() || canvas->renderMode() == RenderMode::WorldSpace) return;
    const float f = ComputeScaleFactor(Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
    // A zero, negative or non-finite result, as a fallback DPI of 0 would give, is dropped and the
    // canvas keeps its last factor. An unchanged factor is not set again, which spares the root
    // rect update.
    if (f > 0 && std::isfinite(f) && f != canvas->scaleFactor()) canvas->SetScaleFactor(f);
    float ppu = referencePixelsPerUnit_;
    if (mode_ == ScaleMode::ConstantPhysicalSize) {
        float target = 72.0f;
        switch (unit_) {
            case Unit::Centimeters: target = 2.54f; break;
            case Unit::Millimeters: target = 25.4f; break;
            case Unit::Inches: target = 1.0f; break;
            case Unit::Points: target = 72.0f; break;
            case Unit::Picas: target = 6.0f; break;
        }
        // Units per inch over sprite DPI: 100 * 72 / 96 = 75 for the defaults. The setter keeps
        // the sprite DPI at 1 or more, so the division holds.
        ppu = referencePixelsPerUnit_ * target / spriteDpi_;
    }
    canvas->SetReferencePixelsPerUnit(ppu);
}

}  // namespace Engine::UI
