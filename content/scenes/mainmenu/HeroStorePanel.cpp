/*
 * Builds the store panel, a separate group of hero figures and the wiring between them in a single
 * pass. Roster order ties it together: a hero's figure, button, click argument and birdObjects
 * entry share one index. The store component receives the widgets through its fields and the
 * clicks by method name, so it does the browsing and buying while this code only sets the starting
 * state. The figures are not children of the panel; a ShownWithPanels object links their
 * visibility to a list of panels and is returned so that the caller can extend it.
 */
#include "content/scenes/mainmenu/HeroStorePanel.h"
#include "content/scenes/mainmenu/ShownWithPanels.h"
#include "content/scenes/mainmenu/MenuScreenParts.h"

#include "content/figures/HumanoidFigure.h"
#include "content/templates/hero/HeroRoster.h"
#include "content/templates/interface/ControlPanels.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/economy/StoreManager_Player.h"
#include "game/interface/MenuPanelManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content {

namespace {

using Engine::RectTransform;
using Engine::UI::DefaultControls;

// Makes a label, a dark track and a coloured fill of the same size on top of it, and returns the
// fill so that the store can set its amount. The row is laid out for the 420-wide box: the track
// spans x -80 to 160, with the label centred at -170.
Engine::UI::Image* Bar(RectTransform* parent, const std::string& name, const Engine::Color& colour, float y) {
    HudCanvas::AddText(parent->transform(), name + "Label", name, HudCanvas::SmallFontSize)
        ->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({-170.0f, y});
    RectTransform* back = HudCanvas::Place(name + "Back", parent, {0.5f, 0.5f}, {240.0f, 22.0f}, {40.0f, y});
    HudCanvas::Paint(back, {0.2f, 0.2f, 0.25f, 1.0f}, false);
    RectTransform* fill = HudCanvas::Place(name, back, {0.5f, 0.5f}, {240.0f, 22.0f}, {0.0f, 0.0f});
    Engine::UI::Image* image = HudCanvas::Paint(fill, colour, false);
    // The fill amount has a visible effect only on an image of type Filled; otherwise the bar
    // would look full whatever the stat.
    image->SetType(Engine::UI::Image::Type::Filled);
    return image;
}

}  // namespace

// Needs a roster with at least one hero, since the first one's stats are read for the bars. The
// panel starts hidden, while the first hero's figure is already switched on for the main panel.
ShownWithPanels* BuildHeroStorePanel(Engine::Transform* canvas, Game::UI::MenuPanelManager* switcher, Engine::Animator* main) {
    Engine::Animator* panel = MainMenuScreens::MenuPanel(canvas, "HeroStorePanel", false);
    auto* panelRect = panel->gameObject()->GetComponent<RectTransform>();
    auto* store = panel->gameObject()->AddComponent<Game::Shop::StoreManager_Player>();

    // The figures stand in front of the menu camera, facing it; the browsed one is shown.
    Engine::GameObject* figures = Engine::GameObject::Create("HeroStoreFigures");
    figures->transform()->SetPosition({0.0f, -0.95f, 3.2f});
    figures->transform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
    // A key light from the camera's upper left, so the figures show their colours.
    Engine::GameObject* key = Engine::GameObject::Create("HeroStoreLight", figures->transform());
    key->transform()->SetEulerAngles({35.0f, 20.0f, 0.0f});
    auto* light = key->AddComponent<Engine::Light>();
    light->SetType(Engine::LightType::Directional);
    light->SetIntensity(1.1f);
    const auto& roster = Hero::HeroRoster();
    // Must equal the number of birdObjects; the loop below adds exactly one per roster entry.
    store->currentItems = static_cast<int>(roster.size());

    HudCanvas::AddText(panelRect->transform(), "Title", "HEROES", HudCanvas::TitleFontSize)
        ->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 470.0f});
    Engine::UI::Text* name = HudCanvas::AddText(panelRect->transform(), "NameText", "", HudCanvas::FontSize + 8);
    name->gameObject()->GetComponent<RectTransform>()->SetSizeDelta({600.0f, 60.0f});
    name->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 390.0f});
    store->NameText = name;

    // The row of hero buttons and the frame that marks the pressed one.
    RectTransform* highlighter = HudCanvas::Place("BirdHighliter", panelRect, {0.5f, 0.5f}, {200.0f, 90.0f}, {0.0f, -300.0f});
    HudCanvas::Paint(highlighter, {1.0f, 0.85f, 0.2f, 1.0f}, false)->SetRaycastTarget(false);
    store->birdHighliter = highlighter->transform();
    for (std::size_t i = 0; i < roster.size(); ++i) {
        Engine::GameObject* figure = Engine::GameObject::Create(roster[i].templateName, figures->transform());
        Figures::HumanoidFigure::Build(*figure, roster[i].look());
        // Every figure stands on the same spot, so they all start hidden and just the first is
        // switched on at the end.
        figure->SetActive(false);
        // Centres the row on x 0 with a step of 220. Three heroes land at -220, 0 and 220, four at
        // -330, -110, 110 and 330; the 180-wide buttons keep a gap of 40.
        const float x = -110.0f * static_cast<float>(roster.size() - 1) + 220.0f * static_cast<float>(i);
        Engine::UI::Button* button = MainMenuScreens::Button(panelRect->transform(), roster[i].displayName, roster[i].displayName, {x, -300.0f}, {180.0f, 70.0f});
        // The index sent with the click is the position this hero's entry takes in birdObjects, so
        // the two must be filled in the same order.
        button->onClick().AddBinding(store, "BirdButton", static_cast<int>(i));
        Game::Shop::BirdObjects bird;
        bird.BirdObject = figure->transform();
        bird.name = roster[i].displayName;
        bird.birtButton = button;
        bird.power = roster[i].power;
        bird.energy = roster[i].energy;
        bird.stamina = roster[i].stamina;
        store->birdObjects.push_back(bird);
    }
    // The button formula with i = 0, which puts the frame on the first hero. Change the spacing in
    // both places.
    highlighter->SetAnchoredPosition({-110.0f * static_cast<float>(roster.size() - 1), -300.0f});

    // Stat bars on the left, price and lock on the right.
    RectTransform* bars = HudCanvas::Place("Bars", panelRect, {0.5f, 0.5f}, {420.0f, 140.0f}, {-600.0f, 80.0f});
    store->barFiller.powerImage = Bar(bars, "Power", {0.9f, 0.3f, 0.2f, 1.0f}, 40.0f);
    store->barFiller.energyImage = Bar(bars, "Energy", {0.3f, 0.6f, 1.0f, 1.0f}, 0.0f);
    store->barFiller.staminaImage = Bar(bars, "Stamina", {0.95f, 0.8f, 0.2f, 1.0f}, -40.0f);
    // The bars start with the first hero's stats, to match the figure and the button marked at the
    // start.
    store->barFiller.powerImage->SetFillAmount(roster.front().power);
    store->barFiller.energyImage->SetFillAmount(roster.front().energy);
    store->barFiller.staminaImage->SetFillAmount(roster.front().stamina);

    RectTransform* priceBox = HudCanvas::Place("PriceBox", panelRect, {0.5f, 0.5f}, {260.0f, 70.0f}, {600.0f, 120.0f});
    HudCanvas::Paint(priceBox, {0.1f, 0.1f, 0.15f, 0.9f}, false);
    Engine::UI::Text* price = HudCanvas::AddText(priceBox->transform(), "BirdPriceText", "", HudCanvas::FontSize + 8);
    price->SetColor({1.0f, 0.85f, 0.2f, 1.0f});
    price->gameObject()->GetComponent<RectTransform>()->SetSizeDelta({240.0f, 60.0f});
    store->BirdPriceText = price;
    // The store is given the text, but the box around it is what is hidden; the price can be seen
    // only once the box is active.
    priceBox->gameObject()->SetActive(false);
    RectTransform* lock = HudCanvas::Place("LockImage", panelRect, {0.5f, 0.5f}, {90.0f, 90.0f}, {600.0f, 230.0f});
    HudCanvas::Paint(lock, {0.75f, 0.15f, 0.1f, 1.0f}, false);
    HudCanvas::AddText(lock->transform(), "Text", "LOCKED", HudCanvas::SmallFontSize);
    lock->gameObject()->SetActive(false);
    store->LockImage = lock->transform();

    Engine::UI::Button* left = MainMenuScreens::Button(panelRect->transform(), "<", "<", {-380.0f, 0.0f}, {100.0f, 100.0f});
    left->onClick().AddBinding(store, "LeftButtonFun");
    store->LeftButton = left->transform();
    Engine::UI::Button* right = MainMenuScreens::Button(panelRect->transform(), ">", ">", {380.0f, 0.0f}, {100.0f, 100.0f});
    right->onClick().AddBinding(store, "RightButtonFun");
    store->RightButton = right->transform();

    // Buy, Select and the selected marker occupy the same place and size. They start hidden, and
    // the store component should show no more than one of them at a time.
    Engine::UI::Button* buy = MainMenuScreens::Button(panelRect->transform(), "BUY", "BUY", {600.0f, 20.0f}, {220.0f, 80.0f});
    buy->onClick().AddBinding(store, "BuyBird");
    buy->gameObject()->SetActive(false);
    store->BuyButton = buy->transform();
    Engine::UI::Button* select = MainMenuScreens::Button(panelRect->transform(), "SELECT", "SELECT", {600.0f, 20.0f}, {220.0f, 80.0f});
    select->onClick().AddBinding(store, "SelectBird");
    select->gameObject()->SetActive(false);
    store->SelectButton = select->transform();
    RectTransform* selected = HudCanvas::Place("SelectedButton", panelRect, {0.5f, 0.5f}, {220.0f, 80.0f}, {600.0f, 20.0f});
    HudCanvas::Paint(selected, {0.2f, 0.65f, 0.3f, 1.0f}, false);
    HudCanvas::AddText(selected->transform(), "Text", "SELECTED", HudCanvas::FontSize);
    selected->gameObject()->SetActive(false);
    store->SelectedButton = selected->transform();

    // The not-enough-money dialog: a template copied at each failed purchase; its button closes the copy.
    RectTransform* dialog = HudCanvas::Place("NotEnoughStarDialog", panelRect, {0.5f, 0.5f}, {620.0f, 220.0f}, {0.0f, 120.0f});
    HudCanvas::Paint(dialog, {0.05f, 0.07f, 0.12f, 0.97f}, false);
    auto* notEnough = HudCanvas::AddText(dialog->transform(), "Text", "NOT ENOUGH MONEY", HudCanvas::TitleFontSize)
                          ->gameObject()->GetComponent<RectTransform>();
    notEnough->SetSizeDelta({580.0f, 60.0f});
    notEnough->SetAnchoredPosition({0.0f, 40.0f});
    // The argument is the dialog's own transform. For OK to close a copy, cloning has to redirect
    // this reference to the copy; left as it is, it would destroy the template.
    MainMenuScreens::Button(dialog->transform(), "OK", "OK", {0.0f, -55.0f}, {200.0f, 70.0f})->onClick().AddBinding(store, "DestroyObject", dialog->transform());
    dialog->gameObject()->SetActive(false);
    store->NotEnoughStarDialog = dialog->transform();

    Engine::UI::Button* back = MainMenuScreens::Button(panelRect->transform(), "Back", "Back", {0.0f, -440.0f}, {220.0f, 70.0f});
    back->onClick().AddBinding(store, "BackButton");
    back->onClick().AddBinding(switcher, "OpenPanel", main);

    Engine::UI::Button* open = MainMenuScreens::Button(main->transform(), "Heroes", "Heroes", {-640.0f, 60.0f}, {300.0f, 90.0f});
    open->onClick().AddBinding(switcher, "OpenPanel", panel);
    // Comes after the opening of the panel, so the store is set to its default on each visit made
    // through this button.
    open->onClick().AddBinding(store, "CallDefault");
    // The menu shows the chosen hero from the start.
    if (!store->birdObjects.empty()) store->birdObjects.front().BirdObject->gameObject()->SetActive(true);
    // Drawn over the canvas: on another screen he would stand over its buttons or beside its model.
    auto* shown = Engine::GameObject::Create("HeroStoreFiguresShown")->AddComponent<ShownWithPanels>();
    shown->model = figures;
    // The figures belong to these two panels, the menu's main one and the store; a further panel
    // that should show them has to be added here.
    shown->panels = {main->gameObject(), panel->gameObject()};
    return shown;
}

}  // namespace Content
