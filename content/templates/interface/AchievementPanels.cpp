/*
 * Builds the achievement interface from code: a pop-up, a HUD window with its open button, and a
 * list for the menu. Both lists use the same window frame, row holder and row template, so each
 * builder registers the template before fetching it. The builders create the objects and fill in
 * the fields of the game components on them; putting achievements into the rows is left to those
 * components. The pop-up carries a timer that starts whenever it is shown and hides it again.
 */
#include "content/templates/interface/AchievementPanels.h"

#include "content/templates/interface/HudCanvas.h"
#include "content/templates/quests/AchievementList.h"

#include "game/camera/Controls.h"
#include "game/camera/InputButton.h"
#include "game/economy/AchievementPanelItem.h"
#include "game/economy/AchievmentPanel.h"
#include "game/economy/AchievmentsViewController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/input/DesktopKeyMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace Content {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Game::GameAchievements::AchievementPanelItem;

const Engine::Color kPanel{0.06f, 0.08f, 0.12f, 0.9f};
const Engine::Color kRow{0.16f, 0.2f, 0.28f, 0.92f};
const Engine::Color kGold{1.0f, 0.82f, 0.2f, 1.0f};
const Engine::Color kDone{0.3f, 0.85f, 0.35f, 1.0f};
const Engine::Color kPending{0.6f, 0.62f, 0.66f, 1.0f};
constexpr float kRowWidth = 660.0f, kRowHeight = 48.0f, kRowGap = 4.0f;
// Sizes the holder and does not limit the list. Eleven rows get 11 * (48 + 4) = 572 px, while
// twelve would need 12 * 48 + 11 * 4 = 620 px and run out below it.
constexpr int kRows = 11;

// Starts with empty text, for the caller or a game component to fill. Raycasts are off so that a
// label lying over a control does not take its clicks.
Engine::UI::Text* Label(RectTransform* parent, const char* name, int size, Engine::Vector2 at, Engine::Vector2 box,
                        Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleLeft) {
    Engine::UI::Text* text = HudCanvas::AddText(parent->transform(), name, "", size);
    auto* rect = text->gameObject()->GetComponent<RectTransform>();
    rect->SetSizeDelta(box);
    rect->SetAnchoredPosition(at);
    text->SetAlignment(alignment);
    text->SetRaycastTarget(false);
    return text;
}

// A marker container with its word.
RectTransform* Marker(RectTransform* row, const char* name, const char* word, const Engine::Color& color) {
    RectTransform* marker = HudCanvas::Place(name, row, {1.0f, 0.5f}, {76.0f, 36.0f}, {-8.0f, 0.0f});
    Engine::UI::Text* text = Label(marker, "Word", HudCanvas::SmallFontSize, {0, 0}, {76.0f, 36.0f},
                                   Engine::UI::TextAnchor::MiddleCenter);
    text->SetText(word);
    text->SetColor(color);
    return marker;
}

// A list holder laying its rows out from the top.
RectTransform* Holder(RectTransform* window) {
    RectTransform* holder = HudCanvas::Place("Rows", window, {0.5f, 1.0f}, {kRowWidth, kRows * (kRowHeight + kRowGap)},
                                             {0.0f, -70.0f});
    auto* layout = holder->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout->SetSpacing(kRowGap);
    layout->SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
    // With control and expansion both off, the group only positions the rows and they keep the
    // size the template gave them. Their tops then lie 52 px apart: 0, 52, 104 and so on.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    return holder;
}

// The label doubles as the object's name, so changing a caption also changes what a search by name
// finds.
GameObject* Button(Engine::Transform* parent, const std::string& label, Engine::Vector2 size, Engine::Vector2 at) {
    GameObject* button = Engine::UI::DefaultControls::CreateButton(Engine::UI::DefaultControls::StandardResources(), parent, label);
    button->SetName(label);
    auto* rect = button->GetComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return button;
}

// The window is 40 px wider than a row, which leaves 20 px free on each side of the centred rows.
RectTransform* Window(RectTransform* parent, const char* name) {
    RectTransform* window = HudCanvas::Place(name, parent, {0.5f, 0.5f}, {kRowWidth + 40.0f, 680.0f});
    HudCanvas::Paint(window, kPanel, false);
    Engine::UI::Text* title = HudCanvas::AddText(window->transform(), "Title", "Achievements", HudCanvas::TitleFontSize);
    title->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 300.0f});
    title->SetColor(kGold);
    return window;
}

}  // namespace

// Runs at each activation, so showing the pop-up is all a caller has to do to start the countdown.
void PopUpTimer::OnEnable() { StartRoutine(HideLater()); }

Engine::Routine PopUpTimer::HideLater() {
    co_await Engine::WaitRealSeconds(Seconds);
    // Deactivated and not destroyed, so the same object can be shown again, and that activation
    // starts a new wait.
    gameObject()->SetActive(false);
}

void AchievementPanels::RegisterRow() {
    // The HUD panel and the menu list both call this, in whichever order they are built; the
    // second call finds the template and leaves it alone.
    if (Engine::Templates::Has(RowTemplate)) return;
    Engine::Templates::Register(RowTemplate, [](GameObject& root) {
        auto* rect = RectTransform::Ensure(&root);
        rect->SetSizeDelta({kRowWidth, kRowHeight});
        HudCanvas::Paint(rect, kRow, false);
        auto* row = root.AddComponent<AchievementPanelItem>();
        RectTransform* icon = HudCanvas::Place("Icon", rect, {0.0f, 0.5f}, {40.0f, 40.0f}, {4.0f, 0.0f});
        row->AchievIcon = icon->gameObject()->AddComponent<Engine::UI::Image>();
        row->AchievIcon->SetColor(kGold);
        row->AchievName = Label(rect, "Name", HudCanvas::SmallFontSize, {-110.0f, 10.0f}, {340.0f, 24.0f});
        row->AchievName->SetColor(kGold);
        row->AchievDescription = Label(rect, "Description", 15, {-110.0f, -12.0f}, {340.0f, 20.0f});
        GameObject* slider = Engine::UI::DefaultControls::CreateSlider(Engine::UI::DefaultControls::StandardResources(),
                                                                       rect->transform());
        slider->SetName("Progress");
        auto* sliderRect = slider->GetComponent<RectTransform>();
        sliderRect->SetSizeDelta({150.0f, 14.0f});
        sliderRect->SetAnchoredPosition({150.0f, -8.0f});
        row->StatusSlider = slider->GetComponent<Engine::UI::Slider>();
        // A child of the slider, so the counter moves and hides together with the bar it
        // describes.
        row->StatusText = Label(sliderRect, "Status", 15, {0.0f, 18.0f}, {150.0f, 18.0f}, Engine::UI::TextAnchor::MiddleCenter);
        // Both markers take the same place at the row's right end, so they would cover each other
        // if both were active. They are separate objects so that each can be switched by itself.
        row->DoneContrainer = Marker(rect, "Done", "DONE", kDone);
        row->NotDoneContainer = Marker(rect, "NotDone", "...", kPending);
    });
}

GameObject* AchievementPanels::BuildPopUp(HudCanvas& hud) {
    RectTransform* popup = HudCanvas::Place("AchievementPopUp", hud.Anchor(HudAnchor::Messages), {0.5f, 1.0f}, {420.0f, 84.0f},
                                            {0.0f, -120.0f});
    HudCanvas::Paint(popup, kPanel, false);
    Engine::UI::Text* header = Label(popup, "Header", 15, {34.0f, 22.0f}, {320.0f, 20.0f});
    header->SetText("ACHIEVEMENT");
    header->SetColor(kPending);
    RectTransform* picture = HudCanvas::Place("Picture", popup, {0.0f, 0.5f}, {64.0f, 64.0f}, {10.0f, 0.0f});
    picture->gameObject()->AddComponent<Engine::UI::Image>()->SetColor(kGold);
    Engine::UI::Text* name = Label(popup, "AchevmentNameText", HudCanvas::FontSize, {34.0f, -8.0f}, {320.0f, 34.0f});
    name->SetColor(kGold);
    popup->gameObject()->AddComponent<PopUpTimer>();
    // Hidden until something activates it; that activation also starts the timer through OnEnable.
    popup->gameObject()->SetActive(false);
    return popup->gameObject();
}

GameObject* AchievementPanels::BuildHudPanel(HudCanvas& hud) {
    RegisterRow();
    RectTransform* stats = hud.Anchor(HudAnchor::Stats);
    GameObject* open = Button(stats->transform(), "Achievements", {190.0f, 48.0f}, {160.0f, -10.0f});
    auto* openRect = open->GetComponent<RectTransform>();
    // Beside the "Quests" button, under the bars.
    openRect->SetAnchorMin({0.0f, 0.0f});
    // Both anchors sit on the bottom-left corner of the stats block and the pivot is the button's
    // own top-left corner. The offset {160, -10} therefore puts its left edge 160 px right of that
    // corner and its top edge 10 px below the block. The position is set last, so that it is
    // measured from these anchors.
    openRect->SetAnchorMax({0.0f, 0.0f});
    openRect->SetPivot({0.0f, 1.0f});
    openRect->SetAnchoredPosition({160.0f, -10.0f});
    // The caption left of the key label at the right end.
    if (auto* label = open->GetComponentInChildren<Engine::UI::Text>(true)) {
        label->SetFontSize(18);
        label->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({-12.0f, 0.0f});
    }
    // The input component and the key label below take the same control name, so the key shown is
    // the one belonging to the control that the button stands for.
    open->AddComponent<Game::Character::InputButton>()->InputButtonName = std::string(Game::Character::Controls::Achievements);
    HudCanvas::AddSideKeyLabel(openRect, Engine::DesktopKeyMap::ButtonLabel(Game::Character::Controls::Achievements));

    RectTransform* window = Window(hud.Anchor(HudAnchor::Panels), "AchievementsPanel");
    // Switched off before the panel component is added, so that it is not enabled while its holder
    // and row are still unset.
    window->gameObject()->SetActive(false);
    auto* panel = window->gameObject()->AddComponent<Game::GameAchievements::AchievmentPanel>();
    panel->achievHolder = Holder(window);
    // Relies on RegisterRow above: the fetched template is dereferenced without a check.
    panel->AchievPanelItem = Engine::Templates::Get(RowTemplate)->GetComponent<AchievementPanelItem>();
    GameObject* close = Button(window->transform(), "Close", {150.0f, 48.0f}, {0.0f, -305.0f});
    // Both bindings call SetActive on the window by name, one with false and one with true. The
    // open button hangs under the stats and stays visible while the window is closed; the close
    // button is part of the window and goes with it.
    close->GetComponent<Engine::UI::Button>()->onClick().AddBinding(window->gameObject(), "SetActive", false);
    open->GetComponent<Engine::UI::Button>()->onClick().AddBinding(window->gameObject(), "SetActive", true);
    return window->gameObject();
}

// The parent must carry a RectTransform, because the window is placed relative to it. The object
// returned is the whole window, with the rows' holder inside it.
GameObject* AchievementPanels::BuildMenuList(Engine::Transform* parent) {
    RegisterRow();
    // Has to come before the template is fetched for GameEventManagerPrefab below.
    Quests::AchievementList::RegisterTemplate();
    RectTransform* window = Window(parent->gameObject()->GetComponent<RectTransform>(), "AchievementsList");
    window->gameObject()->SetActive(false);
    auto* viewer = window->gameObject()->AddComponent<Game::GameAchievements::AchievmentsViewController>();
    viewer->achievHolder = Holder(window);
    viewer->AchievPanelItem = Engine::Templates::Get(RowTemplate)->GetComponent<AchievementPanelItem>();
    viewer->GameEventManagerPrefab = Engine::Templates::Get(Quests::AchievementList::TemplateName);
    // Activated only now that the holder, the row and the achievements' template are all set.
    // Unlike the HUD window this one is left on, so whether it is seen depends on the menu panel
    // above it.
    window->gameObject()->SetActive(true);
    return window->gameObject();
}

}  // namespace Content
