// The graphics quality of the play scene: the quality manager (it applies the stored level, view distance and
// traffic counts when the scene starts), the "please wait" panel over the HUD's panels, and a row of the four
// quality levels on the pause panel (a choice made there reaches the engine 30 frames later, behind the panel).
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/interface/quality/QualityButton.h"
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
using Game::GlobalComponent::Quality::QualityButton;
using Game::GlobalComponent::Quality::QualityLvls;

constexpr std::array<const char*, 4> kLevelNames = {"Low", "Mid", "High", "Ultra"};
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
    for (int i = 0; i < static_cast<int>(kLevelNames.size()); ++i) {
        const float x = (static_cast<float>(i) - 1.5f) * (kLevelButtonSize.x + 8.0f);
        RectTransform* rect = HudCanvas::Place(std::string("Quality") + kLevelNames[i], pause, {0.5f, 0.5f},
                                               kLevelButtonSize, {x, -214.0f});
        GameObject* object = rect->gameObject();
        object->SetActive(false);
        RectTransform* off = HudCanvas::Place("Off", rect, {0.5f, 0.5f}, kLevelButtonSize);
        HudCanvas::Paint(off, {0.30f, 0.33f, 0.40f, 1.0f}, false);
        RectTransform* on = HudCanvas::Place("On", rect, {0.5f, 0.5f}, kLevelButtonSize);
        HudCanvas::Paint(on, {0.95f, 0.70f, 0.15f, 1.0f}, false);
        HudCanvas::AddText(rect->transform(), "Label", kLevelNames[i], HudCanvas::SmallFontSize);
        HudCanvas::Paint(rect, {1.0f, 1.0f, 1.0f, 0.0f}, false);  // the click target
        auto* button = object->AddComponent<QualityButton>();
        button->ApplyNow = true;
        button->QualityLvl = static_cast<QualityLvls>(i);
        button->OnStateObject = on->gameObject();
        button->OffStateObject = off->gameObject();
        object->AddComponent<Engine::UI::Button>()->onClick().AddBinding(button, "OnClick");
        object->SetActive(true);
    }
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
