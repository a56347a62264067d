#pragma once
// The main menu's driver: counts the launches, shows the menu banner, keeps the chosen mode under "Mode" (the play
// scene reads it to decide whether the campaign's missions switch on), walks the player from the menu through the
// customisation, cape and difficulty screens with black fades between them, asks before quitting, and at last
// lets the play scene that has been loading behind the menu come in.
#include "game/foundation/ADV_Async_Load.h"
#include "game/interface/MenuPanelManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <string>

namespace Game::UI {

class UIMainMenu : public Engine::Behaviour {
    ENGINE_COMPONENT(UIMainMenu)
public:
    // Plain preferences.
    static constexpr const char* ModeKey = "Mode";
    static constexpr const char* AppLaunchCountKey = "appLaunchCount";
    static constexpr const char* MainMenuBannerKey = "MainMenuBanner";
    static constexpr const char* SettingAdKey = "isSettingAd";
    static constexpr const char* DifficultyKey = "shDiffMode";
    // What a campaign's mode name contains.
    static constexpr const char* CampaignMode = "Compaign";
    // Seconds between a screen step and its second half; the cover's fade.
    static constexpr float StepSeconds = 1.1f;
    static constexpr float FadeSeconds = 1.0f;

    int appLaunchCount = 0;
    Engine::Ref<Engine::GameObject> AdsLoadingPanel;
    Engine::Ref<MenuPanelManager> PanelManager;
    Engine::Ref<Engine::Behaviour> SceneController;
    Engine::Ref<Engine::Animator> LoadingPanel;
    Engine::Ref<Engine::UI::Image> menuPanel;
    Engine::Ref<Engine::UI::Image> modePanel;
    Engine::Ref<Engine::UI::Image> levelSelection;
    Engine::Ref<Engine::UI::Image> characterSelection;
    Engine::BindingEvent<> openCustomization;
    Engine::BindingEvent<> openMainMenu;
    Engine::Ref<Engine::GameObject> _mainMenu;
    Engine::Ref<Engine::GameObject> _customizationCanvas;
    Engine::Ref<Engine::CanvasGroup> BlackImage;
    Engine::Ref<Engine::GameObject> mainCamera;
    Engine::Ref<Engine::GameObject> playerPKG;
    Engine::Ref<Engine::GameObject> customzationPanel;
    Engine::Ref<Engine::GameObject> capePanel;
    Engine::Ref<Engine::GameObject> diffcultyPanel;
    Engine::Ref<Engine::GameObject> goToCustomzaitonButton;
    Engine::Ref<Engine::GameObject> goToCapeButton;
    Engine::Ref<Engine::GameObject> goToDiffcultyButton;
    Engine::Ref<Engine::GameObject> backToExitButton;
    Engine::Ref<Engine::GameObject> backToMainMenuButton;
    Engine::Ref<Engine::GameObject> backToCustomizationButton;
    Engine::Ref<Engine::GameObject> backToCapSelectionButton;
    Engine::Ref<Engine::GameObject> startGameButton;
    bool interShown = false;
    Engine::Ref<Game::GlobalComponent::ADV_Async_Load> advSyncLoader;
    bool firstTimeOp = false;

    void CloseApplication();
    void ExitGame();
    void StartNewGame() {}
    void ExitGameNot() {}
    void CallInter();
    void SettingAdd();
    void ShowAdd();
    void RateUs();
    void PrivacyPolicy();
    void OpenMode();
    void CloseMode();
    // Bound to the mode buttons.
    void SelectMode(const std::string& modeName);
    void OpenLevelSelection();
    void CloseCharacterSelection();

    // The screen steps; each second half runs StepSeconds of game time later.
    void OpenCustomization();
    void GoTOCustomization();
    void BackToMenu();
    void ActiveMenu();
    void GoToCapSelection();
    void ActiveCapeSelection();
    void GoToDifficulty();
    void ActiveDifficulty();
    void BackToCustomziation();
    void ActiveBackCustomization();
    void BackToCapePanel();
    void ActiveBackCapePanel();
    void OpenMenuFromCustom();

    void ShowInter();
    // The start button: the play scene may come in.
    void finalNextSceneBtn();

    static void DeclareMessages(Engine::MessageTable& table);
    void OnEnable() override;
    void Start() override;

private:
    void Fade(float to);
};

}  // namespace Game::UI
