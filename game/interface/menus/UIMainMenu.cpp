/*
 * Walks through the menu's screens in paired steps. A button handler hides the buttons of the
 * screen being left, in some cases starts a fade to black, and uses Invoke to call its second half
 * StepSeconds later, which swaps the panels and shows the next buttons. The chosen mode, the
 * launch count and the ad flags are kept in AppPreferences. The path ends in finalNextSceneBtn,
 * which settles the interstitial, logs the difficulty and tells the loader to start.
 */
#include "game/interface/menus/UIMainMenu.h"

#include "game/ads/advertising/ADWRAPPER.h"
#include "game/ads/advertising/Q7AdManager.h"
#include "game/ads/analytics/GameUtils.h"
#include "game/foundation/AppPreferences.h"
#include "game/interface/UniversalYesNoPanel.h"
#include "game/missions/ST_GameManager.h"

#include "engine/core/Application.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiTweens.h"

namespace Game::UI {

using Game::Ads::ADWRAPPER;
using Game::Ads::GameUtils;
using Game::GlobalComponent::AppPreferences;

namespace {
// Slots left empty in the scene are skipped, so the steps below can switch objects without testing
// each one.
void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}
void Show(const Engine::Ref<Engine::UI::Image>& panel, bool shown) {
    if (Engine::UI::Image* image = panel.Get()) image->gameObject()->SetActive(shown);
}
}  // namespace

// The names passed to Invoke as strings, such as "GoTOCustomization", match entries in this table,
// so renaming a step means changing the method, its entry and the Invoke call together.
void UIMainMenu::DeclareMessages(Engine::MessageTable& table) {
    table.Add("CloseApplication", &UIMainMenu::CloseApplication);
    table.Add("ExitGame", &UIMainMenu::ExitGame);
    table.Add("StartNewGame", &UIMainMenu::StartNewGame);
    table.Add("ExitGameNot", &UIMainMenu::ExitGameNot);
    table.Add("CallInter", &UIMainMenu::CallInter);
    table.Add("SettingAdd", &UIMainMenu::SettingAdd);
    table.Add("ShowAdd", &UIMainMenu::ShowAdd);
    table.Add("RateUs", &UIMainMenu::RateUs);
    table.Add("PrivacyPolicy", &UIMainMenu::PrivacyPolicy);
    table.Add("OpenMode", &UIMainMenu::OpenMode);
    table.Add("CloseMode", &UIMainMenu::CloseMode);
    table.Add("SelectMode", &UIMainMenu::SelectMode);
    table.Add("OpenLevelSelection", &UIMainMenu::OpenLevelSelection);
    table.Add("CloseCharacterSelection", &UIMainMenu::CloseCharacterSelection);
    table.Add("OpenCustomization", &UIMainMenu::OpenCustomization);
    table.Add("GoTOCustomization", &UIMainMenu::GoTOCustomization);
    table.Add("BackToMenu", &UIMainMenu::BackToMenu);
    table.Add("ActiveMenu", &UIMainMenu::ActiveMenu);
    table.Add("GoToCapSelection", &UIMainMenu::GoToCapSelection);
    table.Add("ActiveCapeSelection", &UIMainMenu::ActiveCapeSelection);
    table.Add("GoToDifficulty", &UIMainMenu::GoToDifficulty);
    table.Add("ActiveDifficulty", &UIMainMenu::ActiveDifficulty);
    table.Add("BackToCustomziation", &UIMainMenu::BackToCustomziation);
    table.Add("ActiveBackCustomization", &UIMainMenu::ActiveBackCustomization);
    table.Add("BackToCapePanel", &UIMainMenu::BackToCapePanel);
    table.Add("ActiveBackCapePanel", &UIMainMenu::ActiveBackCapePanel);
    table.Add("OpenMenuFromCustom", &UIMainMenu::OpenMenuFromCustom);
    table.Add("ShowInter", &UIMainMenu::ShowInter);
    table.Add("finalNextSceneBtn", &UIMainMenu::finalNextSceneBtn);
}

void UIMainMenu::OnEnable() {
    // Only a stored 1 shows the banner; a missing key reads as 0 and hides it, including one still
    // up from before.
    if (AppPreferences::GetInt(MainMenuBannerKey, 0) == 1)
        ADWRAPPER::ShowCenterTopBanner();
    else
        ADWRAPPER::HideCenterTopBanner();
}

void UIMainMenu::Start() {
    // A missing count reads as 0, so the first run stores 1. Start runs once per component, so
    // each new instance of the menu adds one.
    appLaunchCount = AppPreferences::GetInt(AppLaunchCountKey, 0) + 1;
    AppPreferences::SetInt(AppLaunchCountKey, appLaunchCount);
    AppPreferences::Save();
    GameUtils::Log_firstOpen();
}

void UIMainMenu::CloseApplication() {
    UniversalYesNoPanel* dialog = UniversalYesNoPanel::Instance();
    if (!dialog) return;
    // The dialog may be answered after the menu is gone, so the callback keeps a Ref and does
    // nothing if the menu or its panel manager no longer exists.
    Engine::Ref<UIMainMenu> self = this;
    dialog->DisplayOffer("Are you sure you want to quit?", [self] {
        if (UIMainMenu* menu = self.Get())
            if (MenuPanelManager* panels = menu->PanelManager.Get()) panels->ExitApplication();
    });
}

void UIMainMenu::ExitGame() { Engine::Application::Quit(); }

void UIMainMenu::CallInter() { ADWRAPPER::ShowAd_Interstitial(); }

void UIMainMenu::SettingAdd() {
    // The panel comes up one second after the call, and only when the stored flag is 1.
    if (AppPreferences::GetInt(SettingAdKey, 0) == 1) Invoke("ShowAdd", 1.0f);
}

void UIMainMenu::ShowAdd() { Show(AdsLoadingPanel, true); }

void UIMainMenu::RateUs() { Engine::Application::OpenURL(Game::Missions::ST_GameManager::rateUsLink()); }

void UIMainMenu::PrivacyPolicy() { Engine::Application::OpenURL(Game::Missions::ST_GameManager::privacyLink()); }

void UIMainMenu::OpenMode() {
    Show(modePanel, true);
    Show(menuPanel, false);
}

void UIMainMenu::CloseMode() {
    Show(modePanel, false);
    Show(menuPanel, true);
}

// CloseCharacterSelection reads this value back to choose the next panel, so the mode has to be
// stored before that screen is closed.
void UIMainMenu::SelectMode(const std::string& modeName) { AppPreferences::SetString(ModeKey, modeName); }

void UIMainMenu::OpenLevelSelection() {
    Show(modePanel, false);
    Show(characterSelection, true);
}

void UIMainMenu::CloseCharacterSelection() {
    Show(characterSelection, false);
    // A case-sensitive substring test: "Compaign_2" goes on to the levels, while "Survival"
    // returns to the mode panel. The mode names bound to the buttons must contain CampaignMode
    // exactly as it is spelt.
    if (AppPreferences::GetString(ModeKey).find(CampaignMode) != std::string::npos)
        Show(levelSelection, true);
    else
        Show(modePanel, true);
}

void UIMainMenu::Fade(float to) {
    Engine::CanvasGroup* cover = BlackImage.Get();
    if (!cover) return;
    // Stops a fade still running on the cover; otherwise two tweens would set its alpha at once.
    // The new fade sets out from whatever alpha the old one had reached.
    Engine::DOTween::Kill(cover);
    Engine::DOFade(cover, to, FadeSeconds);
}

void UIMainMenu::OpenCustomization() {
    Show(backToExitButton, false);
    Show(goToCustomzaitonButton, false);
    openCustomization.Invoke();
    // The cover's object is activated only in this step; the Fade calls of the back steps change
    // just its alpha and count on it being active already.
    if (Engine::CanvasGroup* cover = BlackImage.Get()) cover->gameObject()->SetActive(true);
    Fade(1.0f);
    // FadeSeconds has to stay below StepSeconds: with 1.0 and 1.1 the swap comes about 0.1 s after
    // the cover is fully black, which hides the change of camera and canvas.
    Invoke("GoTOCustomization", StepSeconds);
}

void UIMainMenu::GoTOCustomization() {
    Show(mainCamera, false);
    Show(playerPKG, true);
    Show(_mainMenu, false);
    Show(_customizationCanvas, true);
    Show(goToCapeButton, true);
    Show(backToMainMenuButton, true);
}

// The buttons go first, so that they cannot be pressed again and queue a second swap during the
// wait.
void UIMainMenu::BackToMenu() {
    Show(backToMainMenuButton, false);
    Show(goToCapeButton, false);
    Fade(1.0f);
    Invoke("ActiveMenu", StepSeconds);
}

// The reverse of GoTOCustomization: the camera, player, menu and canvas switched there are
// switched back here, so an object added to one belongs in the other as well. The two menu buttons
// hidden by OpenCustomization return too, and the cover raised by BackToMenu fades out.
void UIMainMenu::ActiveMenu() {
    Show(mainCamera, true);
    Show(playerPKG, false);
    Show(_mainMenu, true);
    Show(_customizationCanvas, false);
    Show(backToExitButton, true);
    Show(goToCustomzaitonButton, true);
    Fade(0.0f);
}

void UIMainMenu::GoToCapSelection() {
    // At most one interstitial is requested here in this component's life, however often the
    // player goes back and forth. The flag is set before the manager is looked up, so a pass
    // without a manager uses up the turn.
    if (!interShown) {
        interShown = true;
        if (Game::Ads::Q7AdManager* ads = Game::Ads::Q7AdManager::Instance()) ads->ShowAdmobInterstitial();
    }
    Show(backToMainMenuButton, false);
    Show(goToCapeButton, false);
    Invoke("ActiveCapeSelection", StepSeconds);
}

void UIMainMenu::ActiveCapeSelection() {
    Show(customzationPanel, false);
    Show(capePanel, true);
    Show(backToCustomizationButton, true);
    Show(goToDiffcultyButton, true);
}

void UIMainMenu::GoToDifficulty() {
    Show(backToCustomizationButton, false);
    Show(goToDiffcultyButton, false);
    Invoke("ActiveDifficulty", StepSeconds);
}

void UIMainMenu::ActiveDifficulty() {
    Show(capePanel, false);
    Show(diffcultyPanel, true);
    Show(backToCapSelectionButton, true);
    Show(startGameButton, true);
}

// Hides the same two buttons as GoToDifficulty, since both leave the cape panel, one backwards and
// one forwards.
void UIMainMenu::BackToCustomziation() {
    Show(backToCustomizationButton, false);
    Show(goToDiffcultyButton, false);
    Fade(1.0f);
    Invoke("ActiveBackCustomization", StepSeconds);
}

// Undoes the panel swap of ActiveCapeSelection and brings back the two buttons that
// GoToCapSelection hid.
void UIMainMenu::ActiveBackCustomization() {
    Show(customzationPanel, true);
    Show(capePanel, false);
    Show(goToCapeButton, true);
    Show(backToMainMenuButton, true);
}

void UIMainMenu::BackToCapePanel() {
    Show(backToCapSelectionButton, false);
    Show(startGameButton, false);
    Fade(1.0f);
    Invoke("ActiveBackCapePanel", StepSeconds);
}

// Undoes the panel swap of ActiveDifficulty and brings back the two buttons that GoToDifficulty
// hid.
void UIMainMenu::ActiveBackCapePanel() {
    Show(capePanel, true);
    Show(diffcultyPanel, false);
    Show(goToDiffcultyButton, true);
    Show(backToCustomizationButton, true);
}

void UIMainMenu::OpenMenuFromCustom() { openMainMenu.Invoke(); }

void UIMainMenu::ShowInter() {
    // firstTimeOp is false until finalNextSceneBtn fills it in, so by default a call made earlier
    // does request the ad.
    if (firstTimeOp) return;
    if (Game::Ads::Q7AdManager* ads = Game::Ads::Q7AdManager::Instance()) ads->ShowAdmobInterstitial();
}

void UIMainMenu::finalNextSceneBtn() {
    // Read before ShowInter, which tests it, and before FirstTimeNoAd_setValue below, so that the
    // ad decision and the log both use the answer from before this press.
    firstTimeOp = GameUtils::isFirstTimeNoAd();
    ShowInter();
    // Only a stored 1 counts as Hard; a missing key or another number is logged as Easy.
    const char* difficulty = AppPreferences::GetInt(DifficultyKey, 0) == 1 ? "Hard" : "Easy";
    GameUtils::Log_difficulty(firstTimeOp, difficulty);
    GameUtils::FirstTimeNoAd_setValue(true);
    // Comes last, so the ad request, the log and the first-time flag are all dealt with before the
    // loader is told to start.
    if (Game::GlobalComponent::ADV_Async_Load* loader = advSyncLoader.Get()) loader->StartLoading();
}

}  // namespace Game::UI
