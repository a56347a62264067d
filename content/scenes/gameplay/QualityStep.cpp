// The graphics quality of the play scene: the quality manager (it applies the stored level, view distance and
// traffic counts when the scene starts), the "please wait" panel over the HUD's panels, and a row of the four
// quality levels on the pause panel (a choice made there reaches the engine 30 frames later, behind the panel).
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/interface/QualityButtons.h"

#include "game/interface/quality/QualityManager.h"
#include "game/interface/quality/WaitingPanelController.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>

namespace Content {

namespace {

using Engine::GameObject;
using Engine::RectTransform;

constexpr Engine::Vector2 kLevelButtonSize{104.0f, 34.0f};

void WaitingPanel(GamePlayBuild& build, RectTransform* panels) {
    RectTransform* panel = HudCanvas::Place("PanelWaiting", panels, {0.5f, 0.5f}, {360.0f, 90.0f});
    HudCanvas::Paint(panel, {0.05f, 0.07f, 0.12f, 0.92f}, false);
    HudCanvas::AddText(panel->transform(), "Label", "Please wait...", HudCanvas::FontSize);
    panel->gameObject()->SetActive(false);
    GameObject* controller = GameObject::Create("WaitingPanelController", build.managers->transform());
    controller->AddComponent<Game::GlobalComponent::Quality::WaitingPanelController>()->PanelWaiting = panel->gameObject();
}

// One button per level along the bottom of the pause panel; the lit one is the level in force.
void LevelRow(RectTransform* pause) {
    HudCanvas::AddText(pause->transform(), "QualityTitle", "Quality", HudCanvas::SmallFontSize)
        ->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, -188.0f});
    QualityButtons::Row(pause, kLevelButtonSize, 8.0f, -214.0f, HudCanvas::SmallFontSize);
}

}  // namespace

bool BuildQualityStep(GamePlayBuild& build) {
    if (!build.managers || !build.hud) throw Engine::Error("the quality needs the managers and the HUD: put its step after \"hud\"");
    HudCanvas* hud = build.hud->GetComponent<HudCanvas>();
    RectTransform* panels = hud ? hud->Anchor(HudAnchor::Panels) : nullptr;
    Engine::Transform* pause = panels ? panels->transform()->Find("PausePanel") : nullptr;
    if (!pause) throw Engine::Error("the quality needs the pause panel: put its step after \"interface\"");
    GameObject::Create("QualityManager", build.managers->transform())
        ->AddComponent<Game::GlobalComponent::Quality::QualityManager>();
    LevelRow(pause->gameObject()->GetComponent<RectTransform>());
    WaitingPanel(build, panels);
    return true;
}

}  // namespace Content
