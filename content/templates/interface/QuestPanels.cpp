/*
 * Builds the quest part of the HUD: a countdown text, a quest list with the button that opens it,
 * and a window that announces a finished mission. Build passes one result struct through three
 * builders, which create the widgets, store them in the public fields of the quest components and
 * bind the clicks. The text and both windows start hidden. The timer and the completion component
 * sit on objects above what they show, so hiding it does not stop them, while the list's manager
 * sits on its window and goes inactive with it.
 */
#include "content/templates/interface/QuestPanels.h"

#include "content/templates/interface/HudCanvas.h"

#include "game/camera/Controls.h"
#include "game/camera/InputButton.h"
#include "game/quests/QwestCompletePanel.h"
#include "game/quests/QwestPanelManager.h"
#include "game/quests/QwestProfile.h"
#include "game/quests/QwestTimerManager.h"

#include "engine/core/GameObject.h"
#include "engine/input/DesktopKeyMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>

namespace Content {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using namespace Game::GlobalComponent::Qwest;

const Engine::Color kPanel{0.06f, 0.08f, 0.12f, 0.88f};
const Engine::Color kRow{0.16f, 0.2f, 0.28f, 0.9f};
const Engine::Color kGold{1.0f, 0.82f, 0.2f, 1.0f};

// The label serves as caption and as object name alike. The font size is changed only if the stock
// button has a text child.
GameObject* Button(Engine::Transform* parent, const std::string& label, Engine::Vector2 size) {
    GameObject* button = Engine::UI::DefaultControls::CreateButton(Engine::UI::DefaultControls::StandardResources(), parent, label);
    button->SetName(label);
    button->GetComponent<RectTransform>()->SetSizeDelta(size);
    if (auto* text = button->GetComponentInChildren<Engine::UI::Text>()) text->SetFontSize(HudCanvas::SmallFontSize);
    return button;
}

void BuildTimer(HudCanvas& hud, QuestPanelObjects& out) {
    Engine::UI::Text* text = HudCanvas::AddText(hud.Anchor(HudAnchor::Messages)->transform(), "QuestTimer", "00:00", HudCanvas::TitleFontSize);
    auto* rect = text->gameObject()->GetComponent<RectTransform>();
    rect->SetAnchorMin({0.5f, 1.0f});
    rect->SetAnchorMax({0.5f, 1.0f});
    // Anchor and pivot are both top centre, so the position below puts the text's top edge 20
    // under the top of the message area.
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta({200.0f, HudCanvas::TitleFontSize * 1.4f});
    rect->SetAnchoredPosition({0.0f, -20.0f});
    text->SetColor(kGold);
    text->SetRaycastTarget(false);
    // The countdown runs on the anchor: it must tick, and be found, while its text is hidden.
    out.timer = hud.Anchor(HudAnchor::Messages)->gameObject()->AddComponent<QwestTimerManager>();
    out.timer->TimerText = text;
    text->gameObject()->SetActive(false);
}

// Makes a bare line with its size and content component. The caller adds the text or the picture
// and sets the matching sample field.
RectTransform* Line(Engine::Transform* parent, const std::string& name) {
    GameObject* line = GameObject::Create(name, parent);
    auto* rect = line->AddComponent<RectTransform>();
    rect->SetSizeDelta({440.0f, HudCanvas::FontSize * 1.5f});
    line->AddComponent<QwestCompleteLineContent>();
    return rect;
}

void BuildComplete(HudCanvas& hud, QuestPanelObjects& out) {
    RectTransform* panels = hud.Anchor(HudAnchor::Panels);
    // The root has no size and draws nothing; it carries the component, the window and the
    // samples. Only the window is switched off at the end, so the component stays on an active
    // object.
    RectTransform* root = HudCanvas::Place("QwestCompletePanel", panels, {0.5f, 0.5f}, {0.0f, 0.0f});
    out.complete = root->gameObject()->AddComponent<QwestCompletePanel>();

    RectTransform* window = HudCanvas::Place("MissionCompletePanel", root, {0.5f, 0.5f}, {520.0f, 380.0f});
    HudCanvas::Paint(window, kPanel, false);
    out.complete->MissionCompletePanel = window;
    // The group covers the window with all its children, so one alpha value can fade them
    // together.
    out.complete->CanvasGroup = window->gameObject()->AddComponent<Engine::CanvasGroup>();

    Engine::UI::Text* header = HudCanvas::AddText(window->transform(), "Header", "Mission Complete", HudCanvas::TitleFontSize);
    header->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 140.0f});
    header->gameObject()->GetComponent<RectTransform>()->SetSizeDelta({480.0f, HudCanvas::TitleFontSize * 1.5f});
    header->SetColor(kGold);
    out.complete->HeaderText = header;

    RectTransform* content = HudCanvas::Place("Content", window, {0.5f, 0.5f}, {440.0f, 200.0f}, {0.0f, 10.0f});
    auto* column = content->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    column->SetSpacing(6.0f);
    column->SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
    column->SetChildControlWidth(true);
    // Each line keeps its own height: its text sits on a child, so the line has no preferred height to give.
    column->SetChildControlHeight(false);
    // Together with the width control above, this stretches the lines to the full 440 of the
    // column.
    column->SetChildForceExpandWidth(true);
    // Spare height is not shared out among the lines: they stack from the top, 6 apart, instead of
    // spreading over the 200 high column.
    column->SetChildForceExpandHeight(false);
    out.complete->ContentContainer = content;

    // The pooled line samples, kept off on the panel.
    GameObject* samples = GameObject::Create("Samples", root->transform());
    samples->AddComponent<RectTransform>();
    RectTransform* textLine = Line(samples->transform(), "LineWithText");
    Engine::UI::Text* lineText = HudCanvas::AddText(textLine->transform(), "Text", "", HudCanvas::FontSize);
    lineText->gameObject()->GetComponent<RectTransform>()->SetSizeDelta({440.0f, HudCanvas::FontSize * 1.5f});
    textLine->gameObject()->GetComponent<QwestCompleteLineContent>()->TextSample = lineText;
    RectTransform* imageLine = Line(samples->transform(), "LineWithImage");
    RectTransform* picture = HudCanvas::Place("Image", imageLine, {0.5f, 0.5f}, {64.0f, 64.0f});
    // A white tint leaves the colours of a picture put here unchanged.
    imageLine->gameObject()->GetComponent<QwestCompleteLineContent>()->ImageSample = HudCanvas::Paint(picture, Engine::Color(1, 1, 1, 1), false);
    out.complete->LineWithTextSample = textLine;
    out.complete->LineWithImageSample = imageLine;
    // The holder is switched off and not the samples themselves, so a copy of a line shows as soon
    // as it is put under an active parent.
    samples->SetActive(false);

    GameObject* ok = Button(window->transform(), "OK", {180.0f, 56.0f});
    ok->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, -140.0f});
    // The button goes through the component and does not switch the window off itself, so the
    // component takes part in the closing.
    ok->GetComponent<Engine::UI::Button>()->onClick().AddBinding(out.complete, "HideQwestInfo");
    window->gameObject()->SetActive(false);
}

void BuildList(HudCanvas& hud, QuestPanelObjects& out) {
    RectTransform* stats = hud.Anchor(HudAnchor::Stats);
    GameObject* open = Button(stats->transform(), "Quests", {150.0f, 48.0f});
    auto* openRect = open->GetComponent<RectTransform>();
    openRect->SetAnchorMin({0.0f, 0.0f});
    openRect->SetAnchorMax({0.0f, 0.0f});
    // The anchor is the bottom left corner of the stats area and the pivot the button's top left,
    // so the button hangs below that area with a gap of 10.
    openRect->SetPivot({0.0f, 1.0f});
    openRect->SetAnchoredPosition({0.0f, -10.0f});
    open->AddComponent<Game::Character::InputButton>()->InputButtonName = std::string(Game::Character::Controls::QuestList);
    HudCanvas::AddSideKeyLabel(openRect, Engine::DesktopKeyMap::ButtonLabel(Game::Character::Controls::QuestList));
    out.listButton = open;

    RectTransform* window = HudCanvas::Place("QuestList", hud.Anchor(HudAnchor::Panels), {0.5f, 0.5f}, {640.0f, 420.0f});
    HudCanvas::Paint(window, kPanel, false);
    out.list = window->gameObject()->AddComponent<QwestPanelManager>();
    Engine::UI::Text* title = HudCanvas::AddText(window->transform(), "Title", "Quests", HudCanvas::TitleFontSize);
    title->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 170.0f});
    title->SetColor(kGold);

    for (int i = 0; i < QuestPanels::ListRows; ++i) {
        // Row 0 is the notice for an empty list and shares the place of row 1: both get y = 30.
        // Row 2 follows at -40 and so on, in steps of 70 for rows 60 high. The two must therefore
        // not be shown at the same time.
        const float y = 100.0f - static_cast<float>(i == 0 ? 1 : i) * 70.0f;
        RectTransform* row = HudCanvas::Place("Row" + std::to_string(i), window, {0.5f, 0.5f}, {600.0f, 60.0f}, {0.0f, y});
        HudCanvas::Paint(row, kRow, false);
        auto* record = row->gameObject()->AddComponent<QwestUIRecord>();
        Engine::UI::Text* line = HudCanvas::AddText(row->transform(), "Status", i == 0 ? "No active quests" : "", HudCanvas::SmallFontSize);
        auto* lineRect = line->gameObject()->GetComponent<RectTransform>();
        lineRect->SetSizeDelta({440.0f, 56.0f});
        // Quest rows move the text left to make room for the cancel button. The text spans -290 to
        // 150 and the button, 120 wide at 230, spans 170 to 290, both inside the row's 300 to
        // either side.
        lineRect->SetAnchoredPosition({i == 0 ? 0.0f : -70.0f, 0.0f});
        if (i > 0) {
            line->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
            // The whole row is a button as well; Cancel lies on top of it as a child and takes the
            // clicks on its own area.
            row->gameObject()->AddComponent<Engine::UI::Button>()->onClick().AddBinding(record, "RecordClick");
            GameObject* cancel = Button(row->transform(), "Cancel", {120.0f, 44.0f});
            cancel->GetComponent<RectTransform>()->SetAnchoredPosition({230.0f, 0.0f});
            cancel->GetComponent<Engine::UI::Button>()->onClick().AddBinding(record, "CancelQwest");
        }
        // The notice row is added too, so the position in Records equals the row number and the
        // quests begin at 1.
        out.list->Records.emplace_back(record);
    }

    GameObject* arrowSwitch = Engine::UI::DefaultControls::CreateToggle(Engine::UI::DefaultControls::StandardResources(),
                                                                        window->transform(), "Show arrow");
    arrowSwitch->GetComponent<RectTransform>()->SetAnchoredPosition({-180.0f, -170.0f});
    arrowSwitch->GetComponent<RectTransform>()->SetSizeDelta({200.0f, 30.0f});
    // The switch's own label is drawn for a light panel: on this dark one it reads light.
    if (Engine::Transform* label = arrowSwitch->transform()->Find("Label")) {
        if (auto* text = label->GetComponent<Engine::UI::Text>()) text->SetColor(Engine::Color(1, 1, 1, 1));
    }
    auto* toggle = arrowSwitch->GetComponent<Engine::UI::Toggle>();
    // The switch takes over the stored setting without raising its change event, so building the
    // panel does not count as a change by the player.
    toggle->SetIsOnWithoutNotify(QwestProfile::QwestArrow());
    auto* arrowToggle = arrowSwitch->AddComponent<QwestArrowToggle>();
    // The listener keeps a Ref and not the bare pointer, so it can ask on each change whether the
    // component still exists and does nothing if it is gone.
    Engine::Ref<QwestArrowToggle> target = arrowToggle;
    toggle->onValueChanged().AddListener([target](bool on) {
        if (QwestArrowToggle* t = target.Get()) t->Toggle(on);
    });

    GameObject* close = Button(window->transform(), "Close", {150.0f, 48.0f});
    close->GetComponent<RectTransform>()->SetAnchoredPosition({200.0f, -170.0f});
    close->GetComponent<Engine::UI::Button>()->onClick().AddBinding(window->gameObject(), "SetActive", false);
    // Opening only shows the window: another press while it is open leaves it open, and hiding it
    // is left to the close button.
    open->GetComponent<Engine::UI::Button>()->onClick().AddBinding(window->gameObject(), "SetActive", true);
    window->gameObject()->SetActive(false);
}

}  // namespace

QuestPanelObjects QuestPanels::Build(HudCanvas& hud) {
    // Each builder fills members of its own and reads none set by another, so no result depends on
    // their order.
    QuestPanelObjects out;
    BuildTimer(hud, out);
    BuildList(hud, out);
    BuildComplete(hud, out);
    return out;
}

}  // namespace Content
