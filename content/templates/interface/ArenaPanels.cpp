/*
 * Builds the arena's interface in code and returns pointers to the parts its caller has to wire
 * up. Build makes an outer panel holding two inner ones, the mode chooser and the result, then
 * adds the roulette, an object for the tutorial and an information strip outside the arena panel.
 * Each helper creates the visible objects, stores them in the fields of the game component that
 * drives them, and records the ones the caller needs in the shared ArenaPanelObjects. Nearly all
 * panels start inactive, so their components are filled in before they are first enabled. Siblings
 * are drawn in the order they are created, so the build order also decides what lies on top.
 */
#include "content/templates/interface/ArenaPanels.h"

#include "content/templates/interface/ControlPanels.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/economy/RouletteCell.h"
#include "game/economy/RouletteController.h"
#include "game/economy/RoulettePanel.h"
#include "game/interface/MenuPanelManager.h"
#include "game/interface/ScalableElement.h"
#include "game/missions/ChooseGameModePanel.h"
#include "game/missions/GameModeInfo.h"
#include "game/missions/GameModeUI.h"
#include "game/missions/ResultTableShower.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/GeneratedTextures.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace Content {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::UI::DefaultControls;
namespace GM = Vorbek::GameModes::UI;

const Engine::Color kShade{0.05f, 0.07f, 0.12f, 0.92f};
const Engine::Color kGold{1.0f, 0.85f, 0.2f, 1.0f};
constexpr float kCell = 100.0f;        // the roulette's cell width
// One more than the five cells the window shows. The strip is 600 px long against a window of 500
// px, so it can slide by up to one cell to the left without leaving a gap at the right.
constexpr int kCells = 6;
constexpr int kTableLines = 6;         // the reference scores and the player's line

// Callers use the result straight away, so the object must already have a RectTransform.
RectTransform* RectOf(GameObject* go) { return go->GetComponent<RectTransform>(); }

// A panel the switchers know by its animator: hidden.
Engine::Animator* Panel(RectTransform* parent, const std::string& name, Vector2 size) {
    RectTransform* rect = HudCanvas::Place(name, parent, {0.5f, 0.5f}, size);
    HudCanvas::Paint(rect, kShade, false);
    rect->gameObject()->AddComponent<Engine::CanvasGroup>();
    auto* animator = rect->gameObject()->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(ControlPanels::PanelController());
    // Callers add their components and children after this point, while the panel is inactive, so
    // nothing on it is enabled before its fields are set.
    rect->gameObject()->SetActive(false);
    return animator;
}

// Name and caption are separate because names repeat: the chooser, the result and the roulette
// each have a "BackButton". Reach them through the pointers in ArenaPanelObjects, since a search
// by name from the arena panel is ambiguous.
Engine::UI::Button* Button(RectTransform* parent, const std::string& name, const std::string& label, Vector2 at,
                           Vector2 size = {200.0f, 56.0f}) {
    GameObject* object = DefaultControls::CreateButton(DefaultControls::StandardResources(), parent->transform(), label);
    object->SetName(name);
    RectOf(object)->SetSizeDelta(size);
    RectOf(object)->SetAnchoredPosition(at);
    return object->GetComponent<Engine::UI::Button>();
}

// Raycasts are off because many labels lie on buttons, where they would otherwise take the click.
Engine::UI::Text* Label(RectTransform* parent, const std::string& name, const std::string& text, Vector2 at, int size = HudCanvas::FontSize) {
    Engine::UI::Text* label = HudCanvas::AddText(parent->transform(), name, text, size);
    RectOf(label->gameObject())->SetAnchoredPosition(at);
    label->SetRaycastTarget(false);
    return label;
}

// A pointing hint beside a control: a gold arrow that the tutorial shows.
GameObject* Finger(Engine::UI::Button* button, Vector2 offset) {
    // A child of the button, so it moves and hides with it. Beside a button 200 px wide, whose
    // right edge is 100 px from its centre, an offset of 170 puts the 120 px hint between 110 and
    // 230, a gap of 10 px.
    RectTransform* finger = HudCanvas::Place("Finger", RectOf(button->gameObject()), {0.5f, 0.5f}, {120.0f, 40.0f}, offset);
    Label(finger, "Arrow", "<<< HERE", {0, 0}, HudCanvas::SmallFontSize)->SetColor(kGold);
    finger->gameObject()->SetActive(false);
    return finger->gameObject();
}

// Score lines in a column: the first is the prototype further lines are copied from.
void Lines(GM::ResultLinesView& view, RectTransform* parent, Vector2 at) {
    // Six lines of 32 px with five gaps of 2 px take 202 px, which fits the 34 * 6 = 204 px given
    // here.
    RectTransform* group = HudCanvas::Place("Lines", parent, {0.5f, 0.5f}, {360.0f, 34.0f * kTableLines}, at);
    auto* column = group->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    column->SetSpacing(2.0f);
    column->SetChildForceExpandHeight(false);
    column->SetChildControlHeight(false);  // the lines keep their 32 px: plain rects have no height of their own
    view.GroupContainer = group->transform();
    for (int i = 0; i < kTableLines; ++i) {
        RectTransform* line = HudCanvas::Place("Line" + std::to_string(i), group, {0.5f, 0.5f}, {360.0f, 32.0f});
        HudCanvas::Paint(line, {1.0f, 1.0f, 1.0f, 0.08f}, false);
        auto* element = line->gameObject()->AddComponent<GM::ResultElement>();
        element->m_NameText = Label(line, "Name", "", {-60.0f, 0.0f}, HudCanvas::SmallFontSize);
        RectOf(element->m_NameText->gameObject())->SetSizeDelta({220.0f, 30.0f});
        element->m_ResultText = Label(line, "Result", "", {130.0f, 0.0f}, HudCanvas::SmallFontSize);
        RectOf(element->m_ResultText->gameObject())->SetSizeDelta({100.0f, 30.0f});
        // Each line starts hidden, so a table without scores shows no empty bars.
        line->gameObject()->SetActive(false);
        view.ResultElements.emplace_back(element);
    }
    // The prototype is also the first entry of the list, so it serves as a visible line too and a
    // change to it shows in the table. front() needs at least one entry, so kTableLines must not
    // drop to 0.
    view.PrototypeElement = view.ResultElements.front();
}

// The button's own caption stays empty; the mode's name goes into a separate label, set to the
// right to leave room for the icon.
GM::GameModeButton* ModeButton(RectTransform* parent, const std::string& name, Vector2 at) {
    Engine::UI::Button* button = Button(parent, name, "", at, {220.0f, 90.0f});
    RectTransform* rect = RectOf(button->gameObject());
    auto* mode = button->gameObject()->AddComponent<GM::GameModeButton>();
    mode->m_Button = button;
    RectTransform* icon = HudCanvas::Place("Icon", rect, {0.0f, 0.5f}, {56.0f, 56.0f}, {38.0f, 0.0f});
    mode->m_ModeIcon = icon->gameObject()->AddComponent<Engine::UI::Image>();
    // Icon and badge let the pointer through, so a click on them still reaches the button below.
    mode->m_ModeIcon->SetRaycastTarget(false);
    mode->m_NameText = Label(rect, "Name", "", {30.0f, 0.0f});
    RectOf(mode->m_NameText->gameObject())->SetSizeDelta({140.0f, 40.0f});
    mode->m_NameText->SetColor({0.1f, 0.1f, 0.1f, 1.0f});
    RectTransform* badge = HudCanvas::Place("Progress", rect, {1.0f, 1.0f}, {28.0f, 28.0f}, {-8.0f, -8.0f});
    mode->m_ProgressIcon = badge->gameObject()->AddComponent<Engine::UI::Image>();
    mode->m_ProgressIcon->SetRaycastTarget(false);
    auto* scale = button->gameObject()->AddComponent<Game::UI::ScalableElement>();
    // Selected, the button grows from 220 to about 246 px in width. The chooser sets its two
    // buttons 240 px apart, and 123 + 110 = 233 px is the most they need from centre to centre
    // when one is selected, so they do not touch. A larger scale or closer buttons would make them
    // overlap.
    scale->m_SelectedScale = {1.12f, 1.12f, 1.0f};
    scale->ScaleTime = 0.15f;
    mode->m_ScalableElement = scale;
    return mode;
}

void BuildChoosePanel(ArenaPanelObjects& out, Engine::Animator* panel) {
    RectTransform* rect = RectOf(panel->gameObject());
    Label(rect, "Title", "ARENA", {0.0f, 250.0f}, HudCanvas::TitleFontSize);
    auto* choose = panel->gameObject()->AddComponent<Game::Missions::ChooseGameModePanel>();
    out.waveButton = ModeButton(rect, "WaveModeButton", {-240.0f, 160.0f});
    out.survivalButton = ModeButton(rect, "SurvivalModeButton", {0.0f, 160.0f});
    // The component and the output struct point at the same two buttons. The order here is the
    // order in which the chooser sees the modes: wave first, then survival.
    choose->m_GameModeButtons = {out.waveButton, out.survivalButton};
    choose->m_Description = Label(rect, "Description", "", {0.0f, 85.0f}, HudCanvas::SmallFontSize);
    RectOf(choose->m_Description->gameObject())->SetSizeDelta({760.0f, 50.0f});
    // The component sits on its own "Table" object, but its lines are created under the panel.
    // Moving or hiding "Table" therefore does not move or hide the lines.
    auto* shower = GameObject::Create("Table", rect->transform())->AddComponent<GM::ResultTableShower>();
    Lines(*shower, rect, {-180.0f, -60.0f});
    choose->m_ResultTableShower = shower;
    out.startButton = Button(rect, "StartButton", "START", {230.0f, 0.0f});
    out.tutorialButton = Button(rect, "TutorialButton", "TUTORIAL", {230.0f, -70.0f});
    out.tutorialFinger = Finger(out.tutorialButton, {170.0f, 0.0f});
    // The hint is a child of this button and is switched off separately, so both must be activated
    // before the hint can be seen.
    out.tutorialButton->gameObject()->SetActive(false);
    out.leaveButton = Button(rect, "BackButton", "BACK", {230.0f, -140.0f});
    out.choose = choose;
}

void BuildResultPanel(ArenaPanelObjects& out, Engine::Animator* panel) {
    RectTransform* rect = RectOf(panel->gameObject());
    auto* result = panel->gameObject()->AddComponent<GM::GameModeResultPanel>();
    result->m_TitleText = Label(rect, "Title", GM::GameModeResultPanel::DefaultTitle, {0.0f, 250.0f}, HudCanvas::TitleFontSize);
    RectOf(result->m_TitleText->gameObject())->SetSizeDelta({700.0f, 60.0f});
    result->m_NumericalResultText = Label(rect, "Result", "", {0.0f, 190.0f}, HudCanvas::TitleFontSize);
    RectOf(result->m_NumericalResultText->gameObject())->SetSizeDelta({700.0f, 60.0f});
    result->m_NumericalResultText->SetColor(kGold);
    // The result panel is itself the view that holds the lines, so no separate table component is
    // needed as in the chooser.
    Lines(*result, rect, {-180.0f, -20.0f});
    out.restartButton = Button(rect, "RestartButton", "RESTART", {230.0f, 40.0f});
    out.restartFinger = Finger(out.restartButton, {170.0f, 0.0f});
    out.resultBackButton = Button(rect, "BackButton", "BACK", {230.0f, -30.0f});
    out.result = result;
}

// Returns the button and passes its counter back through chips, a reference to the caller's
// pointer. The counter's badge is a child of the button, so it appears and disappears with it.
Engine::UI::Button* RouletteButton(RectTransform* parent, const std::string& name, const std::string& label, Vector2 at,
                                   Engine::UI::Text*& chips) {
    Engine::UI::Button* button = Button(parent, name, label, at, {260.0f, 56.0f});
    RectTransform* badge = HudCanvas::Place("Chips", RectOf(button->gameObject()), {1.0f, 0.5f}, {44.0f, 44.0f}, {-4.0f, 0.0f});
    HudCanvas::Paint(badge, kGold);
    chips = Label(badge, "Count", "", {0, 0}, HudCanvas::SmallFontSize);
    RectOf(chips->gameObject())->SetSizeDelta({44.0f, 30.0f});
    chips->SetColor({0.1f, 0.1f, 0.1f, 1.0f});
    button->gameObject()->SetActive(false);
    return button;
}

// A gradient between two equal colours gives a plain one, which makes an 8 by 8 sprite of a single
// colour.
std::shared_ptr<Engine::Sprite> Flat(const Engine::Color& colour) {
    return Engine::Sprite::Create(Engine::GeneratedTextures::Gradient(8, 8, colour, colour));
}

void BuildRoulette(ArenaPanelObjects& out, RectTransform* parent) {
    RectTransform* rect = HudCanvas::Place("RoulettePanel", parent, {0.5f, 0.5f}, {820.0f, 560.0f});
    HudCanvas::Paint(rect, {0.1f, 0.05f, 0.12f, 0.97f}, false);
    GameObject* go = rect->gameObject();
    // Inactive before RoulettePanel is added, because the fields of that component are filled in
    // step by step down to the end of this function.
    go->SetActive(false);
    auto* roulette = go->AddComponent<Game::Shop::RoulettePanel>();
    Label(rect, "Title", "ROULETTE", {0.0f, 240.0f}, HudCanvas::TitleFontSize);
    roulette->m_Description = Label(rect, "Spins", "", {0.0f, 190.0f});
    RectOf(roulette->m_Description->gameObject())->SetSizeDelta({400.0f, 40.0f});

    // The strip's window shows five cells; the mark stands over the middle one.
    RectTransform* window = HudCanvas::Place("Window", rect, {0.5f, 0.5f}, {5 * kCell, kCell}, {0.0f, 60.0f});
    // With the pivot on the left edge, the position below has to be set anew: -250 puts the 500 px
    // window from -250 to 250, centred in the panel.
    window->SetPivot({0.0f, 0.5f});
    window->SetAnchoredPosition({-2.5f * kCell, 60.0f});
    HudCanvas::Paint(window, {0.0f, 0.0f, 0.0f, 0.6f}, false);
    roulette->m_Mask = window->gameObject()->AddComponent<Engine::UI::Mask>();
    // The strip starts at the window's left edge, so its x position is directly the distance it
    // has been shifted.
    RectTransform* strip = HudCanvas::Place("Strip", window, {0.0f, 0.5f}, {kCells * kCell, kCell});
    strip->SetPivot({0.0f, 0.5f});
    strip->SetAnchoredPosition({0.0f, 0.0f});
    auto* row = strip->gameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    // The cells must keep their width of kCell, because the two curves and the selecting position
    // below are reckoned in cells of that size.
    row->SetChildControlWidth(false);
    row->SetChildForceExpandWidth(false);
    roulette->m_MovableContainer = row;
    // Two sprites are made once and shared by all the cells.
    const auto selected = Flat({1.0f, 0.85f, 0.2f, 1.0f}), unselected = Flat({0.25f, 0.22f, 0.3f, 1.0f});
    for (int i = 0; i < kCells; ++i) {
        RectTransform* cellRect = HudCanvas::Place("Cell" + std::to_string(i), strip, {0.0f, 0.5f}, {kCell, kCell});
        cellRect->SetPivot({0.0f, 0.5f});
        auto* cell = cellRect->gameObject()->AddComponent<Roulette::RouletteCell>();
        cell->m_Background = cellRect->gameObject()->AddComponent<Engine::UI::Image>();
        cell->m_SelectBackgroundSprite = selected;
        cell->m_UnselectBackgroundSprite = unselected;
        cell->m_Background->SetSprite(unselected);
        RectTransform* icon = HudCanvas::Place("Icon", cellRect, {0.5f, 0.5f}, {70.0f, 70.0f});
        cell->m_IconImage = icon->gameObject()->AddComponent<Engine::UI::Image>();
    }
    // In numbers, 0.4 of the 500 px window is 200 px, where the third of the five visible cells
    // begins. It must change together with the number of visible cells.
    roulette->SelectPositionPercent = 0.4f;  // the middle cell's left edge
    // A child of the panel and not of the window, so the mask does not cut it; it reaches 12 px
    // above and below the strip. Its x of 0 is the middle of the window, and so the middle of the
    // third cell.
    RectTransform* mark = HudCanvas::Place("Mark", rect, {0.5f, 0.5f}, {6.0f, kCell + 24.0f}, {0.0f, 60.0f});
    HudCanvas::Paint(mark, {1.0f, 0.2f, 0.2f, 1.0f}, false);
    // 15 to 30 cells of run by the pull; fast while far from the stop, slow near it.
    roulette->m_TotalLenghtPerSlider = Engine::AnimationCurve({{0.0f, 15.0f * kCell}, {1.0f, 30.0f * kCell}});
    // Maps the distance left to a speed. The last key lies at 3000 px, the longest run the curve
    // above can give, so a full pull starts at 2600. The speed ends at 120 and not at 0, since a
    // strip that slowed to nothing would not get to its stop.
    roulette->m_SpeedPerLenght = Engine::AnimationCurve({{0.0f, 120.0f}, {3.0f * kCell, 700.0f}, {30.0f * kCell, 2600.0f}});

    // The lever: pulled to the right from its rest and let go.
    GameObject* leverObject = DefaultControls::CreateSlider(DefaultControls::StandardResources(), rect->transform());
    leverObject->SetName("Lever");
    RectOf(leverObject)->SetSizeDelta({420.0f, 40.0f});
    RectOf(leverObject)->SetAnchoredPosition({0.0f, -60.0f});
    roulette->m_Slider = leverObject->GetComponent<Engine::UI::Slider>();
    // The slider gives the lever its value; the trigger adds the moments of pressing, dragging and
    // letting go, which the roulette needs to tell a pull from its release.
    auto* trigger = leverObject->AddComponent<Engine::EventSystems::EventTrigger>();
    for (const auto& [type, method] : {std::pair{Engine::EventSystems::EventTriggerType::PointerDown, "MouseDown"},
                                       std::pair{Engine::EventSystems::EventTriggerType::PointerUp, "MouseUp"},
                                       std::pair{Engine::EventSystems::EventTriggerType::BeginDrag, "BeginDrag"},
                                       std::pair{Engine::EventSystems::EventTriggerType::EndDrag, "EndDrag"}}) {
        Engine::EventSystems::EventTrigger::Entry entry;
        entry.eventID = type;
        // The methods are bound by name, so these strings must match RoulettePanel exactly; the
        // compiler cannot notice a renamed method.
        entry.callback.AddBinding(roulette, method);
        trigger->triggers().push_back(entry);
    }
    RectTransform* finger = HudCanvas::Place("SupportFinger", rect, {0.5f, 0.5f}, {420.0f, 30.0f}, {0.0f, -100.0f});
    Label(finger, "Hint", "PULL THE LEVER >>>", {0, 0}, HudCanvas::SmallFontSize)->SetColor(kGold);
    roulette->SupportFinger = finger->gameObject();

    // The won prize, over the strip until the next spin.
    RectTransform* won = HudCanvas::Place("GetPrizePanel", rect, {0.5f, 0.5f}, {360.0f, 70.0f}, {0.0f, -160.0f});
    HudCanvas::Paint(won, {0.2f, 0.5f, 0.2f, 0.9f}, false);
    auto* prize = won->gameObject()->AddComponent<Roulette::GetPrizePanel>();
    prize->m_Icon = HudCanvas::Place("Icon", won, {0.0f, 0.5f}, {56.0f, 56.0f}, {36.0f, 0.0f})->gameObject()->AddComponent<Engine::UI::Image>();
    prize->m_PrizeName = Label(won, "Name", "", {30.0f, 0.0f});
    RectOf(prize->m_PrizeName->gameObject())->SetSizeDelta({260.0f, 40.0f});
    // Hidden on its own, so opening the roulette does not show an empty prize.
    won->gameObject()->SetActive(false);
    roulette->m_GetPrizePanel = prize;

    // The luck offers: the current chance of a prize and what luck would add.
    RectTransform* luckPanel = HudCanvas::Place("LuckPanel", rect, {0.5f, 0.5f}, {420.0f, 300.0f});
    HudCanvas::Paint(luckPanel, kShade, false);
    RectTransform* offers = HudCanvas::Place("LuckUps", luckPanel, {0.5f, 0.5f}, {380.0f, 240.0f});
    auto* column = offers->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    column->SetSpacing(8.0f);
    column->SetChildForceExpandHeight(false);
    // Three offers of 70 px with two gaps of 8 px come to 226 px, inside the 240 px of their
    // column.
    for (int i = 0; i < 3; ++i) {
        Engine::UI::Button* offerButton = Button(offers, "LuckUp" + std::to_string(i), "", {0, 0}, {380.0f, 70.0f});
        RectTransform* offerRect = RectOf(offerButton->gameObject());
        auto* offer = offerButton->gameObject()->AddComponent<Roulette::LuckUpButton>();
        offer->m_IconImage = HudCanvas::Place("Icon", offerRect, {0.0f, 0.5f}, {50.0f, 50.0f}, {34.0f, 0.0f})
                                 ->gameObject()->AddComponent<Engine::UI::Image>();
        offer->m_CurrentDiscribution = Label(offerRect, "Current", "", {0.0f, 0.0f});
        RectOf(offer->m_CurrentDiscribution->gameObject())->SetSizeDelta({120.0f, 40.0f});
        offer->m_LuckDiscribution = Label(offerRect, "Luck", "", {120.0f, 0.0f});
        RectOf(offer->m_LuckDiscribution->gameObject())->SetSizeDelta({120.0f, 40.0f});
        offer->m_LuckDiscribution->SetColor({0.1f, 0.6f, 0.1f, 1.0f});
    }
    // The panel receives just the container; the three offers are found among its children, so
    // they have to stay under it.
    roulette->LuckUpContainer = offers->transform();
    luckPanel->gameObject()->SetActive(false);
    // Placed over the strip and the lever because it is created after them. It spans 150 px up and
    // down from the centre, so the buttons at -230 stay uncovered while it is open.
    roulette->m_LuckPanel = luckPanel->gameObject();
    roulette->m_LuckButton = Button(rect, "LuckButton", "LUCK", {-300.0f, -230.0f}, {160.0f, 50.0f});
    roulette->m_LuckButton->onClick().AddBinding(luckPanel->gameObject(), "SetActive", true);

    out.rouletteBackButton = Button(rect, "BackButton", "BACK", {300.0f, -230.0f}, {160.0f, 50.0f});
    // Closes the roulette alone: the arena panel it lies in stays as it was. The same button also
    // goes to the roulette component and to the caller, so either can act on it further.
    out.rouletteBackButton->onClick().AddBinding(go, "SetActive", false);
    out.rouletteBackFinger = Finger(out.rouletteBackButton, {-150.0f, 0.0f});
    roulette->m_BackButton = out.rouletteBackButton;
    auto* music = go->AddComponent<Engine::AudioSource>();
    // Opening the panel must not start the music; the roulette gets the source and decides when it
    // plays.
    music->SetPlayOnAwake(false);
    roulette->m_MusicSource = music;
    out.roulette = roulette;
}

void BuildStrip(ArenaPanelObjects& out, HudCanvas& hud) {
    RectTransform* panels = hud.Anchor(HudAnchor::Panels);
    // The strip belongs under the "Game" panel, so that it shows and hides with it. If no child of
    // that name exists yet, it quietly goes straight under the anchor instead, so "Game" should be
    // built before this runs.
    Engine::Transform* gameTransform = panels->transform()->Find("Game");
    RectTransform* game = gameTransform ? RectOf(gameTransform->gameObject()) : panels;
    RectTransform* rect = HudCanvas::Place("GameModeInfo", game, {0.5f, 1.0f}, {360.0f, 90.0f}, {0.0f, -120.0f});
    auto* strip = rect->gameObject()->AddComponent<GM::GameModeInfo>();
    strip->m_TextInfo = Label(rect, "Info", "", {0.0f, 20.0f}, HudCanvas::TitleFontSize);
    RectOf(strip->m_TextInfo->gameObject())->SetSizeDelta({360.0f, 50.0f});
    // The text, the slider and the slider's title are hidden one by one while the strip's object
    // stays active. Each can then be shown alone, but the title is not a child of the slider and
    // has to be switched along with it.
    strip->m_TextInfo->gameObject()->SetActive(false);
    GameObject* sliderObject = DefaultControls::CreateSlider(DefaultControls::StandardResources(), rect->transform());
    sliderObject->SetName("Poison");
    RectOf(sliderObject)->SetSizeDelta({300.0f, 18.0f});
    RectOf(sliderObject)->SetAnchoredPosition({0.0f, -22.0f});
    strip->m_SliderInfo = sliderObject->GetComponent<Engine::UI::Slider>();
    // Display only: the player must not be able to drag the bar.
    strip->m_SliderInfo->SetInteractable(false);
    sliderObject->SetActive(false);
    strip->m_SliderText = Label(rect, "PoisonTitle", "", {0.0f, -42.0f}, HudCanvas::SmallFontSize);
    strip->m_SliderText->gameObject()->SetActive(false);
    out.strip = strip;
}

}  // namespace

ArenaPanelObjects ArenaPanels::Build(HudCanvas& hud, Game::UI::MenuPanelManager& menu) {
    ArenaPanelObjects out;
    RectTransform* panels = hud.Anchor(HudAnchor::Panels);
    Engine::Animator* arena = Panel(panels, "ArenaPanel", {900.0f, 640.0f});
    RectTransform* arenaRect = RectOf(arena->gameObject());
    auto* ui = arena->gameObject()->AddComponent<GM::GameModeUI>();
    // Only the address is kept, so the menu's manager must live at least as long as the arena's
    // interface.
    ui->m_ParrentPanelManager = &menu;
    ui->myAnimator = arena;
    // A second manager inside the arena panel, so that switching between chooser and result leaves
    // the outer menu's state alone.
    auto* inner = GameObject::Create("ArenaPanels", arenaRect->transform())->AddComponent<Game::UI::MenuPanelManager>();
    ui->m_PanelManager = inner;

    Engine::Animator* choose = Panel(arenaRect, "ArenaChoosePanel", {860.0f, 600.0f});
    BuildChoosePanel(out, choose);
    Engine::Animator* result = Panel(arenaRect, "ArenaResultPanel", {860.0f, 600.0f});
    BuildResultPanel(out, result);
    // The chooser is the panel the inner manager opens first, so entering the arena leads to the
    // choice of mode and not to an old result.
    inner->FirstOpen = choose;
    ui->m_ChoosePanelAnimator = choose;
    ui->m_ResultPanelAnimator = result;

    // Under both panels, shown while their roulette has spins.
    out.survivalRouletteButton = RouletteButton(arenaRect, "SurvivalRouletteButton", "SURVIVAL ROULETTE", {-150.0f, -280.0f}, out.survivalChips);
    out.waveRouletteButton = RouletteButton(arenaRect, "WaveRouletteButton", "WAVE ROULETTE", {150.0f, -280.0f}, out.waveChips);
    // Built last inside the arena panel, so that when open it covers the chooser, the result and
    // the upper part of the two roulette buttons.
    BuildRoulette(out, arenaRect);

    // The tutorial's own object: nothing to see, it only has to be awake from the start.
    GameObject* hint = GameObject::Create("ArenaTutorial", panels->transform());
    hint->AddComponent<RectTransform>();
    out.tutorialHint = hint;

    BuildStrip(out, hud);
    out.ui = ui;
    return out;
}

}  // namespace Content
