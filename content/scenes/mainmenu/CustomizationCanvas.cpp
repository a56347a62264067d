// The customisation canvas: Customize on the main panel fades the black cover in and swaps the menu for the
// hero's preview set and the customisation screen; from there the cape screen and the difficulty screen, one step
// at a time, and back. The cover lies between the menu's canvas and this one, so inside the customisation it stays
// black behind the screens. The looks and the capes on the two first screens are the hero store's.
#include "content/scenes/mainmenu/MainMenuScreens.h"
#include "content/scenes/mainmenu/MenuScreenParts.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/interface/menus/UIMainMenu.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content::MainMenuScreens {

namespace {

using Engine::RectTransform;

constexpr int kCoverOrder = 50;
constexpr int kCustomizationOrder = 60;
constexpr Engine::Vector2 kBackAt{-700.0f, -440.0f};
constexpr Engine::Vector2 kNextAt{700.0f, -440.0f};
constexpr Engine::Vector2 kStepButton{300.0f, 90.0f};

RectTransform* FullScreen(const std::string& name, Engine::Transform* parent) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    return rect;
}

// A screen of the canvas with its title; hidden unless it is the first.
Engine::GameObject* Screen(Engine::Transform* canvas, const std::string& name, const std::string& title, bool shown) {
    RectTransform* rect = FullScreen(name, canvas);
    Caption(rect->transform(), "Title", title, {0.0f, 440.0f}, {900.0f, 70.0f}, HudCanvas::TitleFontSize);
    rect->gameObject()->SetActive(shown);
    return rect->gameObject();
}

Engine::GameObject* StepButton(Engine::Transform* canvas, const std::string& name, const std::string& label, Engine::Vector2 at,
                               Game::UI::UIMainMenu* menu, const char* step) {
    Engine::UI::Button* button = Button(canvas, name, label, at, kStepButton);
    button->onClick().AddBinding(menu, step);
    button->gameObject()->SetActive(false);
    return button->gameObject();
}

}  // namespace

Customization BuildCustomization(const Frame& frame) {
    auto* menu = frame.root->GetComponent<Game::UI::UIMainMenu>();
    menu->_mainMenu = frame.canvas->gameObject();
    menu->mainCamera = frame.camera;

    // The preview set: its own camera, since the menu's is switched off while it shows.
    Engine::GameObject* preview = Engine::GameObject::Create("PlayerPKG", frame.root->transform());
    Engine::GameObject* previewCamera = Engine::GameObject::Create("PreviewCamera", preview->transform());
    auto* view = previewCamera->AddComponent<Engine::Camera>();
    view->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    view->SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
    preview->SetActive(false);
    menu->playerPKG = preview;

    // The cover never takes a click: faded out it still lies over the menu.
    Engine::GameObject* coverCanvas = Engine::UI::DefaultControls::CreateCanvas("BlackCoverCanvas", frame.root->transform());
    coverCanvas->GetComponent<Engine::Canvas>()->SetSortingOrder(kCoverOrder);
    RectTransform* cover = FullScreen("BlackImage", coverCanvas->transform());
    HudCanvas::Paint(cover, {0.0f, 0.0f, 0.0f, 1.0f}, false)->SetRaycastTarget(false);
    auto* group = cover->gameObject()->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetBlocksRaycasts(false);
    cover->gameObject()->SetActive(false);
    menu->BlackImage = group;

    Engine::GameObject* canvas = Engine::UI::DefaultControls::CreateCanvas("CustomizationCanvas", frame.root->transform());
    canvas->GetComponent<Engine::Canvas>()->SetSortingOrder(kCustomizationOrder);
    menu->_customizationCanvas = canvas;
    Engine::GameObject* looks = Screen(canvas->transform(), "CustomizationPanel", "CUSTOMIZE YOUR HERO", true);
    Engine::GameObject* capes = Screen(canvas->transform(), "CapePanel", "CHOOSE YOUR CAPE", false);
    Engine::GameObject* difficulty = Screen(canvas->transform(), "DifficultyPanel", "CHOOSE THE DIFFICULTY", false);
    menu->customzationPanel = looks;
    menu->capePanel = capes;
    menu->diffcultyPanel = difficulty;

    menu->backToMainMenuButton = StepButton(canvas->transform(), "BackToMenu", "Back", kBackAt, menu, "BackToMenu");
    menu->goToCapeButton = StepButton(canvas->transform(), "ToCape", "Next", kNextAt, menu, "GoToCapSelection");
    menu->backToCustomizationButton = StepButton(canvas->transform(), "BackToCustomization", "Back", kBackAt, menu, "BackToCustomziation");
    menu->goToDiffcultyButton = StepButton(canvas->transform(), "ToDifficulty", "Next", kNextAt, menu, "GoToDifficulty");
    canvas->SetActive(false);

    Engine::UI::Button* open = Button(frame.main->transform(), "Customize", "Customize", {640.0f, 60.0f}, {300.0f, 90.0f});
    open->onClick().AddBinding(menu, "OpenCustomization");
    menu->goToCustomzaitonButton = open->gameObject();
    return {preview->transform(), looks->transform(), capes->transform(), difficulty->transform(), canvas->transform()};
}

}  // namespace Content::MainMenuScreens
