/*
 * Turns the screen's safe area into anchors, remembering the last applied values to skip unchanged
 * frames.
 */
#include "content/templates/interface/SafeAreaFitter.h"

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Content {

void SafeAreaFitter::Fit() {
    const int width = Engine::Screen::width(), height = Engine::Screen::height();
    const Engine::Rect area = Engine::Screen::safeArea();
    if (width <= 0 || height <= 0) return;
    if (width == width_ && height == height_ && area == applied_) return;
    auto* rect = GetComponent<Engine::RectTransform>();
    // The values are stored only past this check, so a missing RectTransform is tried again next
    // frame.
    if (!rect) return;
    width_ = width;
    height_ = height;
    applied_ = area;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // On a 2000 px wide screen, an area from x 100, 1800 wide, gives 0.05 and 0.95.
    rect->SetAnchorMin({area.x() / w, area.y() / h});
    rect->SetAnchorMax({(area.x() + area.width()) / w, (area.y() + area.height()) / h});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
}

}  // namespace Content
