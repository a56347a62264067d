/*
 * Each late frame copies the stored health into the fill image and pins the image's parent to the
 * configured screen position, so changes to either show without a separate refresh.
 */
#include "game/tools/demo/HealthBar.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace Game::Character::Extras {

void HealthBar::LateUpdate() {
    Engine::UI::Image* bar = fill.Get();
    if (!bar) return;
    bar->SetFillAmount(Engine::Mathf::Clamp01(health / FullHealth));
    auto* frame = bar->transform()->parent();
    if (auto* rect = frame ? frame->gameObject()->GetComponent<Engine::RectTransform>() : nullptr) {
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0, 1});
        // The y axis points up from the top-left anchor, so a PosY of 20 becomes -20.
        rect->SetAnchoredPosition({PosX, -PosY});
    }
}

}  // namespace Game::Character::Extras
