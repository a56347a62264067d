/*
 * Builds the screen shown when the hero dies: a panel filling its parent, a clear black image over
 * it and an empty message on top. Build only creates and hides these, then hands back pointers
 * through which the caller fades, types and opens.
 */
#include "content/templates/interface/DeathPanel.h"

#include "content/templates/interface/ControlPanels.h"
#include "content/templates/interface/HudCanvas.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content {

namespace {

// Anchors at opposite corners with a zero size delta make the rect match its parent at whatever
// size that has.
Engine::RectTransform* Fill(const char* name, Engine::RectTransform* parent) {
    Engine::RectTransform* rect = Engine::RectTransform::Create(name, parent);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    return rect;
}

}  // namespace

DeathPanelObjects DeathPanel::Build(Engine::RectTransform* parent) {
    DeathPanelObjects out;
    Engine::RectTransform* panel = Fill("DeadPanel", parent);
    out.panel = panel->gameObject();
    out.panel->AddComponent<Engine::CanvasGroup>();
    out.animator = out.panel->AddComponent<Engine::Animator>();
    out.animator->SetRuntimeAnimatorController(ControlPanels::PanelController());

    // It takes the touches too: nothing under it answers while the screen is dark.
    out.blackScreen = Fill("BlackScreen", panel)->gameObject()->AddComponent<Engine::UI::Image>();
    out.blackScreen->SetColor({0.0f, 0.0f, 0.0f, 0.0f});

    // Added after the black screen, so it draws over it. AddText would size it for an empty text,
    // hence the stretch across the full width below.
    out.message = HudCanvas::AddText(panel->transform(), "DeadMessage", "", MessageFontSize);
    auto* rect = out.message->gameObject()->GetComponent<Engine::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.5f});
    rect->SetAnchorMax({1.0f, 0.5f});
    rect->SetSizeDelta({0.0f, MessageFontSize * 1.5f});
    out.message->SetColor({0.85f, 0.1f, 0.08f, 1.0f});
    out.message->SetRaycastTarget(false);

    // Hidden last, once the children are in place.
    out.panel->SetActive(false);
    return out;
}

}  // namespace Content
