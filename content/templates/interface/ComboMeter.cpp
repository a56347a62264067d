/*
 * Builds the combo meter's panel, text and slider in one pass and stores them in the combo manager
 * as the last step. The text hangs from the panel's top edge and the slider stands on its bottom
 * edge, and both stretch with the panel's width. Nothing here changes the meter afterwards.
 */
#include "content/templates/interface/ComboMeter.h"

#include "content/templates/interface/HudCanvas.h"

#include "game/combat/combos/ComboManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using Game::Weapons::ComboManager;

namespace Content {

namespace {
const Engine::Color kGold{1.0f, 0.78f, 0.18f, 1.0f};
}

void ComboMeter::Build(HudCanvas& hud, ComboManager& manager) {
    Engine::RectTransform* panel =
        HudCanvas::Place("ComboPanel", hud.Anchor(HudAnchor::Panels), {1.0f, 1.0f}, {Width, Height}, {0.0f, -250.0f});
    Engine::UI::Image* backing = HudCanvas::Paint(panel, {0.05f, 0.05f, 0.08f, 0.55f}, false);
    backing->SetRaycastTarget(false);

    Engine::UI::Text* text = HudCanvas::AddText(panel->transform(), "ComboText", "X1 COMBO with Fists", HudCanvas::FontSize);
    auto* textRect = text->GetComponent<Engine::RectTransform>();
    textRect->SetAnchorMin({0.0f, 1.0f});
    textRect->SetAnchorMax({1.0f, 1.0f});
    textRect->SetPivot({0.5f, 1.0f});
    // The anchors span the panel's width, so -16 is added to it (340 - 16 = 324, 8 free on each
    // side), while the height is a plain 40.
    textRect->SetSizeDelta({-16.0f, 40.0f});
    textRect->SetAnchoredPosition({0.0f, -6.0f});
    text->SetColor(kGold);

    Engine::GameObject* sliderObject =
        Engine::UI::DefaultControls::CreateSlider(Engine::UI::DefaultControls::StandardResources(), panel->transform());
    sliderObject->SetName("ComboSlider");
    auto* sliderRect = sliderObject->GetComponent<Engine::RectTransform>();
    sliderRect->SetAnchorMin({0.0f, 0.0f});
    sliderRect->SetAnchorMax({1.0f, 0.0f});
    sliderRect->SetPivot({0.5f, 0.0f});
    sliderRect->SetSizeDelta({-24.0f, 14.0f});
    sliderRect->SetAnchoredPosition({0.0f, 10.0f});
    auto* slider = sliderObject->GetComponent<Engine::UI::Slider>();
    // A display, not a control: a finger can't drag it, and its full start value is set without
    // raising the change event.
    slider->SetInteractable(false);
    slider->SetValueWithoutNotify(1.0f);
    // The knob is found by its child name; with it hidden the slider reads as a plain bar.
    if (Engine::Transform* handle = sliderObject->transform()->Find("Handle Slide Area")) handle->gameObject()->SetActive(false);
    if (Engine::RectTransform* fill = slider->fillRect())
        if (auto* image = fill->GetComponent<Engine::UI::Image>()) image->SetColor(kGold);

    manager.ComboPanel = panel->gameObject()->transform();
    manager.ComboMeterText = text;
    manager.ComboMeterSlider = slider;
}

}  // namespace Content
