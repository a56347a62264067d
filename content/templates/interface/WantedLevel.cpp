/*
 * Builds two read-only slider bars through one shared helper and returns them, empty at first, so
 * that the caller can set their values later.
 */
#include "content/templates/interface/WantedLevel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <string>

namespace Content {

namespace {

Engine::UI::Slider* Bar(Engine::Transform* parent, const char* name, const Engine::Color& fill, float height, float top) {
    Engine::GameObject* go = Engine::UI::DefaultControls::CreateSlider(Engine::UI::DefaultControls::StandardResources(), parent);
    go->SetName(name);
    auto* rect = go->GetComponent<Engine::RectTransform>();
    // Both anchors sit on the parent's bottom right corner and the pivot is the bar's own top
    // right, so the bar hangs from that corner and extends left; a negative top moves it down.
    rect->SetAnchorMin({1, 0});
    rect->SetAnchorMax({1, 0});
    rect->SetPivot({1, 1});
    rect->SetSizeDelta({WantedLevel::Width, height});
    rect->SetAnchoredPosition({0, top});
    auto* slider = go->GetComponent<Engine::UI::Slider>();
    slider->SetInteractable(false);
    if (Engine::Transform* handle = go->transform()->Find("Handle Slide Area")) handle->gameObject()->SetActive(false);
    if (Engine::Transform* area = go->transform()->Find("Fill Area/Fill")) {
        if (auto* image = area->GetComponent<Engine::UI::Image>()) image->SetColor(fill);
    }
    slider->SetValue(0.0f);
    return slider;
}

}  // namespace

WantedLevel::Sliders WantedLevel::Build(Engine::Transform* parent) {
    Sliders made;
    made.stars = Bar(parent, "CopRelationSlider", {0.98f, 0.8f, 0.1f, 1.0f}, StarsHeight, -8.0f);
    // Starts below the first bar with a gap of 4: -8 - 18 - 4 = -30, so a change to StarsHeight
    // moves this bar too.
    made.standing = Bar(parent, "CopRelationSubSlider", {0.2f, 0.45f, 1.0f, 1.0f}, StandingHeight, -8.0f - StarsHeight - 4.0f);
    return made;
}

}  // namespace Content
