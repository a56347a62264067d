/*
 * Builds the derby's interface on a HUD canvas of its own. Build takes the standard canvas from
 * HudCanvas, renames it, hangs a clock, a capture counter, a health bar and four dialogs from its
 * anchors, and returns pointers to the parts that change in play. Dialog and EndButtons give the
 * dialogs a common frame and common buttons. Nothing here runs the derby: the caller switches the
 * canvas and the dialogs on and writes the texts and the bar.
 */
#include "content/templates/interface/DerbyPanels.h"

#include "content/templates/interface/HudCanvas.h"

#include "game/interface/UIGameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Content {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

const Engine::Color kShade{0.06f, 0.07f, 0.10f, 0.9f};

// A text with a fixed box: the size AddText estimates from the first text is replaced, so a value
// that changes later keeps its place. It takes no touches, leaving them to what lies under it.
Engine::UI::Text* Label(RectTransform* parent, const std::string& name, const std::string& text, Vector2 at,
                        Vector2 size, int fontSize) {
    Engine::UI::Text* label = HudCanvas::AddText(parent->transform(), name, text, fontSize);
    auto* rect = label->GetComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    label->SetRaycastTarget(false);
    return label;
}

// A stock button, 200 by 56, renamed because the default control comes with a name of its own. The
// click binding is left to the caller.
Engine::UI::Button* Button(RectTransform* parent, const std::string& name, const std::string& label, Vector2 at) {
    GameObject* object = Engine::UI::DefaultControls::CreateButton(Engine::UI::DefaultControls::StandardResources(),
                                                                   parent->transform(), label);
    object->SetName(name);
    auto* rect = object->GetComponent<RectTransform>();
    rect->SetSizeDelta({200.0f, 56.0f});
    rect->SetAnchoredPosition(at);
    return object->GetComponent<Engine::UI::Button>();
}

// A hidden dialog in the middle of the screen: a title in its colour and a line under it.
RectTransform* Dialog(RectTransform* panels, const std::string& name, const std::string& title, const std::string& line,
                      const Engine::Color& colour) {
    // At 620 by 300 about its centre, the dialog reaches 150 up and down. The title at 90, the
    // line at 20 and the buttons at -90 share that height without touching.
    RectTransform* dialog = HudCanvas::Place(name, panels, {0.5f, 0.5f}, {620.0f, 300.0f});
    HudCanvas::Paint(dialog, kShade, false);
    Label(dialog, "Title", title, {0.0f, 90.0f}, {580.0f, 60.0f}, HudCanvas::TitleFontSize)->SetColor(colour);
    Label(dialog, "Line", line, {0.0f, 20.0f}, {580.0f, 40.0f}, HudCanvas::FontSize);
    dialog->gameObject()->SetActive(false);
    return dialog;
}

// Retry and menu, through the interface root.
void EndButtons(RectTransform* dialog, Game::UI::UIGameController* root) {
    // Bindings name their method by text, so renaming RestartScene or ExitInMenu on the controller
    // must be matched here; the compiler won't catch a mismatch. At 120 either side of the centre,
    // the 200 wide buttons leave a gap of 40.
    Button(dialog, "RetryButton", "Retry", {-120.0f, -90.0f})->onClick().AddBinding(root, "RestartScene");
    Button(dialog, "MenuButton", "Menu", {120.0f, -90.0f})->onClick().AddBinding(root, "ExitInMenu");
}

}  // namespace

// The returned pointers belong to objects under the canvas, so they are good only as long as it
// exists.
DerbyPanelObjects DerbyPanels::Build() {
    DerbyPanelObjects out;
    GameObject* canvas = HudCanvas::Build();
    // HudCanvas::Build names every canvas "GamePlay"; the new name tells this one from the main
    // HUD.
    canvas->SetName(CanvasName);
    out.canvas = canvas;
    auto* hud = canvas->GetComponent<HudCanvas>();
    // The controller sits on the canvas itself, since the retry and menu buttons of three dialogs
    // bind to it.
    auto* root = canvas->AddComponent<Game::UI::UIGameController>();

    RectTransform* top = hud->Anchor(HudAnchor::Messages);
    RectTransform* clock = HudCanvas::Place("Clock", top, {0.5f, 1.0f}, {180.0f, 64.0f});
    HudCanvas::Paint(clock, kShade, false);
    out.timeText = Label(clock, "TimeText", "01:15", {0.0f, 0.0f}, {180.0f, 64.0f}, HudCanvas::TitleFontSize);

    RectTransform* stats = hud->Anchor(HudAnchor::Stats);
    RectTransform* captures = HudCanvas::Place("Captures", stats, {0.0f, 1.0f}, {260.0f, 56.0f});
    HudCanvas::Paint(captures, kShade, false);
    Label(captures, "CaptureLabel", "CHECKPOINTS", {-44.0f, 0.0f}, {160.0f, 40.0f}, HudCanvas::SmallFontSize);
    // The caption spans -124 to 36 and the count 44 to 124, so they stay 8 apart within the
    // plate's 260.
    out.captureText = Label(captures, "CaptureText", "0/10", {84.0f, 0.0f}, {80.0f, 48.0f}, HudCanvas::FontSize);
    out.captureText->SetColor({1.0f, 0.85f, 0.2f, 1.0f});

    // Captures is 56 high from the same corner, so an offset of -66 leaves 10 between the two.
    RectTransform* health = HudCanvas::Place("Health", stats, {0.0f, 1.0f}, {220.0f, 28.0f}, {0.0f, -66.0f});
    HudCanvas::Paint(health, {0.25f, 0.05f, 0.05f, 0.9f}, false);
    // Four units smaller than the dark red plate on each side, which leaves a rim that shows even
    // at full health.
    RectTransform* fill = HudCanvas::Place("HealthBar", health, {0.5f, 0.5f}, {212.0f, 20.0f});
    out.healthBar = HudCanvas::Paint(fill, {0.2f, 0.85f, 0.3f, 1.0f}, false);
    out.healthBar->SetType(Engine::UI::Image::Type::Filled);
    out.healthBar->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
    out.healthBar->SetFillAmount(1.0f);

    RectTransform* panels = hud->Anchor(HudAnchor::Panels);
    RectTransform* warning = Dialog(panels, "HealthDialog", "LOW HEALTH", "Your car is falling apart: grab a health pickup!",
                                    {1.0f, 0.6f, 0.2f, 1.0f});
    // This dialog only warns, so OK hides it directly without the interface root, and it can be
    // shown again later.
    Button(warning, "OkButton", "OK", {0.0f, -90.0f})->onClick().AddBinding(warning->gameObject(), "SetActive", false);
    out.healthDialog = warning->gameObject();

    RectTransform* failed = Dialog(panels, "FailedDialog", "WRECKED", "Your car is a wreck.", {1.0f, 0.3f, 0.25f, 1.0f});
    EndButtons(failed, root);
    out.failedDialog = failed->gameObject();

    RectTransform* complete = Dialog(panels, "MissionCompleteDialog", "DERBY WON",
                                     "Ten checkpoints captured!", {0.4f, 1.0f, 0.45f, 1.0f});
    EndButtons(complete, root);
    out.completeDialog = complete->gameObject();

    RectTransform* outOfTime = Dialog(panels, "OutOfTimeDialog", "OUT OF TIME",
                                      "The clock ran out before ten checkpoints.", {1.0f, 0.85f, 0.2f, 1.0f});
    EndButtons(outOfTime, root);
    out.outOfTimeDialog = outOfTime->gameObject();

    // The dialogs are already inactive on their own, so switching the canvas on shows just the
    // clock, the counter and the health bar.
    canvas->SetActive(false);
    return out;
}

}  // namespace Content
