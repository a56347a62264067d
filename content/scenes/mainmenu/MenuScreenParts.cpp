/*
 * Provides the shared building blocks of the menu screens: full-canvas panels, buttons and
 * captions. Panel adds a title to a hidden MenuPanel, while Button and Caption create a stock
 * widget and then give it the caller's size and position.
 */
#include "content/scenes/mainmenu/MenuScreenParts.h"

#include "content/templates/interface/ControlPanels.h"
#include "content/templates/interface/HudCanvas.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content::MainMenuScreens {

using Engine::RectTransform;

// Returns the Animator rather than the object, because that is what the menu's panel switcher is
// given to open a panel.
Engine::Animator* MenuPanel(Engine::Transform* canvas, const std::string& name, bool shown) {
    RectTransform* rect = RectTransform::Create(name, canvas);
    // Anchors at opposite corners with a zero size delta make the panel fill the canvas at any
    // resolution.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->gameObject()->AddComponent<Engine::CanvasGroup>();
    auto* animator = rect->gameObject()->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(ControlPanels::PanelController());
    rect->gameObject()->SetActive(shown);
    return animator;
}

Engine::Animator* Panel(Engine::Transform* canvas, const std::string& name, const std::string& title) {
    Engine::Animator* animator = MenuPanel(canvas, name, false);
    Caption(animator->transform(), "Title", title, {0.0f, 290.0f}, {900.0f, 60.0f}, HudCanvas::TitleFontSize);
    return animator;
}

Engine::UI::Button* Button(Engine::Transform* parent, const std::string& name, const std::string& label, Engine::Vector2 at,
                           Engine::Vector2 size) {
    Engine::GameObject* object = Engine::UI::DefaultControls::CreateButton(Engine::UI::DefaultControls::StandardResources(), parent, label);
    object->SetName(name);
    auto* rect = object->GetComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    // The label takes 40% of the button's height, cut to a whole number: 90 gives 36 and 52 gives
    // 20. Callers wanting another size set it afterwards.
    if (auto* text = object->GetComponentInChildren<Engine::UI::Text>(true)) text->SetFontSize(static_cast<int>(size.y * 0.4f));
    return object->GetComponent<Engine::UI::Button>();
}

Engine::UI::Text* Caption(Engine::Transform* parent, const std::string& name, const std::string& text, Engine::Vector2 at,
                          Engine::Vector2 size, int fontSize) {
    Engine::UI::Text* label = HudCanvas::AddText(parent, name, text, fontSize);
    auto* rect = label->gameObject()->GetComponent<RectTransform>();
    // Size and position are set after AddText, so the caller's values are the ones that hold.
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return label;
}

}  // namespace Content::MainMenuScreens
