// "MainMenu": a placeholder until the menus exist. Its loader holds "GamePlay" at 90 % until the Play
// button (clicked, or focused and pressed with Return or Space) calls StartLoading. The Levels button opens the
// level select (ten levels, three stars each); a level pressed opens the loading panel and loads "GamePlay" at that
// level. The Achievements button lists the game's achievements with the progress stored in the profile.
#include "content/scenes/StartupScenes.h"
#include "content/scenes/mainmenu/MainMenuScreens.h"

#include "game/foundation/ADV_Async_Load.h"
#include "game/foundation/UIManager.h"
#include "game/interface/MenuPanelManager.h"
#include "game/interface/menus/LevelButtonController.h"
#include "game/interface/menus/LevelSelectManager.h"
#include "game/interface/menus/MenuPreSetter.h"
#include "game/interface/menus/UIMainMenu.h"
#include "game/missions/Level_manager.h"
#include "game/missions/ST_GameManager.h"

#include "content/scenes/mainmenu/DailyCalendarPanel.h"
#include "content/scenes/mainmenu/HeroStorePanel.h"
#include "content/scenes/mainmenu/MenuScreenParts.h"
#include "content/scenes/mainmenu/ShownWithPanels.h"
#include "content/templates/interface/AchievementPanels.h"
#include "content/templates/interface/ControlPanels.h"
#include "content/templates/interface/HudCanvas.h"

#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using Game::GlobalComponent::ADV_Async_Load;
using Game::GlobalComponent::UIManager;

namespace Content {

namespace {

using Engine::RectTransform;
using Engine::UI::DefaultControls;

// The label serves as both the button's text and its object name. The position counts from the
// button's anchor, and the text is sized at 0.4 of the height, rounded down: a height of 90 gives
// 36, a height of 48 gives 19.
Engine::GameObject* MenuButton(Engine::Transform* parent, const std::string& label, Engine::Vector2 at, Engine::Vector2 size) {
    Engine::GameObject* button = DefaultControls::CreateButton(DefaultControls::StandardResources(), parent, label);
    button->SetName(label);
    auto* rect = button->GetComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    if (auto* text = button->GetComponentInChildren<Engine::UI::Text>(true)) text->SetFontSize(static_cast<int>(size.y * 0.4f));
    return button;
}

// One level's button: its number, and three stars that light as the level's record says.
Game::UI::LevelButtonController* LevelButtonTemplate(Engine::Transform* parent) {
    Engine::GameObject* object = MenuButton(parent, "LevelButton", {0.0f, 0.0f}, {150.0f, 110.0f});
    // The template itself stays switched off, so it never shows as a button of its own.
    object->SetActive(false);
    auto* button = object->AddComponent<Game::UI::LevelButtonController>();
    button->Button = object->GetComponent<Engine::UI::Button>();
    button->LevelText = object->GetComponentInChildren<Engine::UI::Text>(true);
    // The number moves up 12 units to make room for the stars along the lower edge.
    button->LevelText->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 12.0f});
    for (int i = 0; i < 3; ++i) {
        // The stars' offsets are -34, 0 and 34; at 26 units wide they leave gaps of 8. They go
        // into the list from left to right, so Stars[0] is the leftmost, and each starts switched
        // off.
        RectTransform* star = HudCanvas::Place("Star" + std::to_string(i + 1), object->GetComponent<RectTransform>(), {0.5f, 0.0f},
                                               {26.0f, 26.0f}, {-34.0f + 34.0f * static_cast<float>(i), 22.0f});
        HudCanvas::Paint(star, {1.0f, 0.85f, 0.2f, 1.0f});
        star->gameObject()->SetActive(false);
        button->Stars.emplace_back(star->gameObject());
    }
    // The handler is named by a string here, as in the other bindings of this scene, so renaming
    // the method means changing this text too.
    object->GetComponent<Engine::UI::Button>()->onClick().AddBinding(button, "SelectLevel");
    return button;
}

// The campaign's levels: a row of level buttons (number, state, lock badge), the play button once an open level
// is chosen, and the dialog that offers a video for a locked one.
void BuildCampaignLevels(Engine::Animator* campaign, Game::UI::MenuPanelManager* switcher, Engine::Animator* main,
                         Engine::Animator* loading, ADV_Async_Load* loader) {
    HudCanvas::AddText(campaign->transform(), "Title", "CAMPAIGN", HudCanvas::TitleFontSize)
        ->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 260.0f});
    RectTransform* row = RectTransform::Create("CampaignLevels", campaign->transform());
    row->SetSizeDelta({1100.0f, 200.0f});
    // The row is inactive from here until the last line of the function, where it is switched on
    // with its buttons, play button and dialog all assigned. Keep new assignments between the two
    // calls.
    row->gameObject()->SetActive(false);
    auto* levels = row->gameObject()->AddComponent<Game::Missions::Level_manager>();
    constexpr int kLevels = 5;
    for (int i = 0; i < kLevels; ++i) {
        // The centres run from -440 to 440 in steps of 220. Buttons 190 wide leave gaps of 30, and
        // the outer edges at -535 and 535 stay inside the row's 1100 units; a sixth level would
        // need a wider row or a smaller step.
        Engine::GameObject* button = MenuButton(row->transform(), "Level" + std::to_string(i + 1),
                                                {-440.0f + 220.0f * static_cast<float>(i), 60.0f}, {190.0f, 140.0f});
        // Child 0 is the button's own label, the only child so far; it is raised to leave the
        // lower part to the state text.
        button->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 18.0f});
        Engine::UI::Text* state = HudCanvas::AddText(button->transform(), "State", "", HudCanvas::SmallFontSize);
        state->SetColor({0.1f, 0.1f, 0.1f, 1.0f});
        // Sized for its longest text: it is set when the screen shows.
        state->gameObject()->GetComponent<RectTransform>()->SetSizeDelta({180.0f, 30.0f});
        state->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, -38.0f});
        RectTransform* lock = HudCanvas::Place("Lock", button->GetComponent<RectTransform>(), {1.0f, 1.0f}, {34.0f, 34.0f}, {-6.0f, -6.0f});
        HudCanvas::Paint(lock, {0.75f, 0.15f, 0.1f, 1.0f}, false);
        auto* levelButton = button->GetComponent<Engine::UI::Button>();
        // The level index passed on is zero-based, so "Level1" sends 0. It matches the button's
        // place in levelButtons, which is filled in the same order; keep the two in step when
        // levels are added or reordered.
        levelButton->onClick().AddBinding(levels, "LevelSelection", i);
        levels->levelButtons.emplace_back(levelButton);
    }
    Engine::GameObject* play = MenuButton(campaign->transform(), "PlayLevel", {0.0f, -110.0f}, {300.0f, 90.0f});
    auto* playButton = play->GetComponent<Engine::UI::Button>();
    // One click does three things, bound in this order: the level manager's LoadGame, the switch
    // to the loading panel, and StartLoading, which lets the held scene load finish.
    playButton->onClick().AddBinding(levels, "LoadGame");
    playButton->onClick().AddBinding(switcher, "OpenPanel", loading);
    playButton->onClick().AddBinding(loader, "StartLoading");
    // Hidden at first; the level manager gets hold of the button through nextButtons.
    play->SetActive(false);
    levels->nextButtons = playButton;

    // Below the row, where the play button would be: it leaves the level buttons clear.
    RectTransform* dialog = HudCanvas::Place("VideoDialog", campaign->gameObject()->GetComponent<RectTransform>(), {0.5f, 0.5f}, {560.0f, 200.0f}, {0.0f, -120.0f});
    // The dialog spans y from -220 to -20. The level buttons end at -10 and the Back button begins
    // at -235, so it touches neither; a taller dialog would cover one of them.
    auto* dialogImage = HudCanvas::Paint(dialog, {0.05f, 0.07f, 0.12f, 0.95f}, false);
    HudCanvas::AddText(dialog->transform(), "Text", "Watch a video to open this level")
        ->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 50.0f});
    MenuButton(dialog->transform(), "Watch Video", {-130.0f, -40.0f}, {220.0f, 70.0f})
        ->GetComponent<Engine::UI::Button>()->onClick().AddBinding(levels, "WatchRewardedVideo");
    MenuButton(dialog->transform(), "Close", {130.0f, -40.0f}, {220.0f, 70.0f})
        ->GetComponent<Engine::UI::Button>()->onClick().AddBinding(levels, "CloseReward");
    dialog->gameObject()->SetActive(false);
    // The manager is handed the dialog's image, not its object, so the image has to stay on the
    // dialog's root rect.
    levels->userRewardMessageDialog = dialogImage;

    MenuButton(campaign->transform(), "Back", {0.0f, -270.0f}, {220.0f, 70.0f})
        ->GetComponent<Engine::UI::Button>()->onClick().AddBinding(switcher, "OpenPanel", main);
    row->gameObject()->SetActive(true);
}

}  // namespace

// Builds the scene from the shared parts outwards: loader, camera, canvas, panels and panel
// switcher first, then the buttons and screens that are bound to them. Most of the wiring is
// pointers and bindings set here, so a part has to be created before the first line that passes it
// on.
void BuildMainMenuScene() {
    auto* menu = Engine::GameObject::Create("MainMenu");
    auto* panel = Engine::GameObject::Create("PanelMenu", menu->transform());
    menu->AddComponent<UIManager>()->panelMenu = panel;
    auto* loader = Engine::GameObject::Create("GamePlayLoader", menu->transform())->AddComponent<ADV_Async_Load>();
    // Despite its name, SceneIndex holds the scene's name.
    loader->SceneIndex = "GamePlay";

    auto* camera = Engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    auto* view = camera->AddComponent<Engine::Camera>();
    view->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    view->SetBackgroundColor({0.12f, 0.14f, 0.2f, 1.0f});

    using Engine::UI::DefaultControls;
    const auto& sprites = DefaultControls::StandardResources();
    auto* canvas = DefaultControls::CreateCanvas("MenuCanvas");
    Engine::GameObject* events = DefaultControls::CreateEventSystem();
    // All five panels are made before any button, because the bindings below take them as
    // OpenPanel's argument, in both directions: a panel's Back button needs the main panel, and
    // the main panel's buttons need the others.
    Engine::Animator* main = MainMenuScreens::MenuPanel(canvas->transform(), "MainPanel", true);
    Engine::Animator* levels = MainMenuScreens::MenuPanel(canvas->transform(), "LevelsPanel", false);
    Engine::Animator* campaign = MainMenuScreens::MenuPanel(canvas->transform(), "CampaignPanel", false);
    Engine::Animator* loading = MainMenuScreens::MenuPanel(canvas->transform(), "LoadingPanel", false);
    Engine::Animator* achievements = MainMenuScreens::MenuPanel(canvas->transform(), "AchievementsPanel", false);
    auto* switcher = Engine::GameObject::Create("Panels", menu->transform())->AddComponent<Game::UI::MenuPanelManager>();
    // The main panel is the one the switcher starts with.
    switcher->FirstOpen = main;
    auto* preSetter = Engine::GameObject::Create("MenuPreSetter", menu->transform())->AddComponent<Game::UI::MenuPreSetter>();
    preSetter->MenuPanelManager = switcher;
    preSetter->LevelsPanel = levels;

    MenuButton(main->transform(), "Levels", {0.0f, -140.0f}, {300.0f, 90.0f})
        ->GetComponent<Engine::UI::Button>()->onClick().AddBinding(switcher, "OpenPanel", levels);
    MenuButton(main->transform(), "Achievements", {0.0f, -250.0f}, {300.0f, 70.0f})
        ->GetComponent<Engine::UI::Button>()->onClick().AddBinding(switcher, "OpenPanel", achievements);
    AchievementPanels::BuildMenuList(achievements->transform());
    MenuButton(achievements->transform(), "Back", {0.0f, -305.0f}, {180.0f, 48.0f})
        ->GetComponent<Engine::UI::Button>()->onClick().AddBinding(switcher, "OpenPanel", main);
    HudCanvas::AddText(levels->transform(), "Title", "SELECT LEVEL", HudCanvas::TitleFontSize)
        ->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 260.0f});
    MenuButton(levels->transform(), "Back", {0.0f, -270.0f}, {220.0f, 70.0f})
        ->GetComponent<Engine::UI::Button>()->onClick().AddBinding(switcher, "OpenPanel", main);
    RectTransform* grid = RectTransform::Create("LevelGrid", levels->transform());
    // Room for exactly two rows of five cells with 24 between them: 5 * 150 + 4 * 24 = 846 wide
    // and 2 * 110 + 24 = 244 high. The cell size and spacing set below must agree with these
    // numbers, and so must the size given to the level button template.
    grid->SetSizeDelta({5 * 150.0f + 4 * 24.0f, 2 * 110.0f + 24.0f});
    auto* layout = grid->gameObject()->AddComponent<Engine::UI::GridLayoutGroup>();
    layout->SetCellSize({150.0f, 110.0f});
    layout->SetSpacing({24.0f, 24.0f});
    // Off while the level select gets its fields, and on again once the last of them, LevelsCount,
    // is set.
    grid->gameObject()->SetActive(false);
    auto* select = grid->gameObject()->AddComponent<Game::UI::LevelSelectManager>();
    select->MenuPanelManager = switcher;
    select->LoadingPanel = loading;
    // The template hangs under the canvas and not under the grid, so it is not among the children
    // that the grid lays out.
    select->LevelButtonPrefab = LevelButtonTemplate(canvas->transform());
    // Ten levels fill the two rows of five; more would need a taller grid.
    select->LevelsCount = 10;
    grid->gameObject()->SetActive(true);
    HudCanvas::AddText(loading->transform(), "Text", "LOADING…", HudCanvas::TitleFontSize);

    // The campaign choice: its mode is stored for "GamePlay", whose missions run only in the campaign.
    auto* modes = menu->AddComponent<Game::UI::UIMainMenu>();
    auto* campaignButton = MenuButton(main->transform(), "Campaign", {0.0f, 150.0f}, {300.0f, 90.0f})->GetComponent<Engine::UI::Button>();
    // The mode passed to SelectMode is read from the ST_GameManager instance here, while the scene
    // is being built, not in a handler of the click.
    campaignButton->onClick().AddBinding(modes, "SelectMode", Game::Missions::ST_GameManager::Instance().modeType);
    campaignButton->onClick().AddBinding(switcher, "OpenPanel", campaign);
    BuildCampaignLevels(campaign, switcher, main, loading, loader);
    // The returned component is kept because its list of covers can only be filled further down,
    // once the dialogs that may lie over the store's figures exist.
    ShownWithPanels* storeFigures = BuildHeroStorePanel(canvas->transform(), switcher, main);
    BuildDailyCalendarPanel(canvas->transform(), main);

    auto* play = DefaultControls::CreateButton(sprites, main->transform(), "Play");
    // Focused from the start: Return or Space at the keyboard presses it.
    events->GetComponent<Engine::EventSystems::EventSystem>()->SetFirstSelectedGameObject(play);
    auto* input = events->GetComponent<Engine::EventSystems::StandaloneInputModule>();
    // The event system may come with an input module already; one is added only when it has none,
    // so there are never two from here.
    if (!input) input = events->AddComponent<Engine::EventSystems::StandaloneInputModule>();
    // Space is appended, which leaves the submit keys already in the list in place.
    input->submitKeys.push_back(Engine::KeyCode::Space);
    auto* rect = play->GetComponent<Engine::RectTransform>();
    // Play stays at the panel's centre and spans y from -60 to 60, between Campaign, which ends at
    // 105, and Levels, which begins at -95.
    rect->SetSizeDelta({360.0f, 120.0f});
    // The scene is not live while it is built: inactive children count.
    if (auto* label = play->GetComponentInChildren<Engine::UI::Text>(true)) label->SetFontSize(48);
    // The start: the interstitial, the difficulty's analytics event, then the held load may finish.
    modes->advSyncLoader = loader;
    // The campaign's play button calls StartLoading on the loader directly; this one goes through
    // the menu component, which is why that component needs advSyncLoader.
    play->GetComponent<Engine::UI::Button>()->onClick().AddBinding(modes, "finalNextSceneBtn");

    // The parts that the remaining screens have in common, bundled so that each builder takes one
    // argument: the canvas, the panel switcher, the main panel, the menu's root and the camera.
    const MainMenuScreens::Frame frame{canvas->transform(), switcher, main, menu, camera};
    MainMenuScreens::BuildSettings(frame);
    MainMenuScreens::BuildCredits(frame);
    MainMenuScreens::BuildPrivacyNotice(frame);
    // The objects are found by their path under the canvas, so this has to come after the calendar
    // panel and the privacy notice are built. A path that is not found is skipped without a
    // message: whoever renames one of these objects must change it here too, or it no longer
    // counts as a cover.
    for (const char* cover : {"DailyRewards/DailyRewardDialog", "PrivacyNotice"})
        if (Engine::Transform* over = canvas->transform()->Find(cover)) storeFigures->covers.emplace_back(over->gameObject());
    MainMenuScreens::BuildFollowUs(frame);
    // The customization screen is built before the difficulty screen, which takes its result as an
    // argument.
    const MainMenuScreens::Customization customization = MainMenuScreens::BuildCustomization(frame);
    MainMenuScreens::BuildDifficultyScreen(frame, customization);
    MainMenuScreens::BuildBenchmarkGuard(frame);
    MainMenuScreens::BuildHeroLooks(frame);
    MainMenuScreens::BuildCapes(frame);
    MainMenuScreens::BuildWeapons(frame);
}

}  // namespace Content
