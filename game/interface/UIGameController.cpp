/*
 * Runs the play scene's interface: moves the panel switcher between the game, pause, win and lose
 * panels and stops or resumes the game through GameplayUtils to match. Awake registers the
 * instance that other code reaches through Instance(), and DeclareMessages ties handlers to names.
 * Complete ends a level once per scene, guarded by the static _isCompleted, and writes stars and
 * the next level's availability to LevelsProfile. Both ways out of the scene, to the menu and the
 * restart, first go through commonSceneChangeFunc. The setters skip a widget that is not assigned.
 */
#include "game/interface/UIGameController.h"

#include "game/ads/advertising/ADWRAPPER.h"
#include "game/camera/ControlsPanelManager.h"
#include "game/economy/ShopManager.h"
#include "game/foundation/GameplayUtils.h"
#include "game/foundation/Hook.h"
#include "game/foundation/MApplication.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/foundation/SceneLoader.h"
#include "game/interface/LevelsProfile.h"
#include "game/interface/audio/SoundManager.h"
#include "game/interface/hud/WinnerStarsController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <cmath>
#include <fmt/format.h>

using Game::Character::ControlsPanelManager;
using Game::GlobalComponent::GameplayUtils;
using Game::GlobalComponent::MApplication;

namespace Game::UI {

namespace {
// Registered by Awake and released by OnDestroy, so Instance() has to be tested for null by
// callers that may run outside that span.
Engine::Ref<UIGameController> g_instance;
}

UIGameController* UIGameController::Instance() { return g_instance.Get(); }

// The strings are lookup keys, odd spellings included; a changed key is no longer found by whoever
// sends the old one.
void UIGameController::DeclareMessages(Engine::MessageTable& table) {
    table.Add("Pause", &UIGameController::Pause);
    table.Add("Resume", &UIGameController::Resume);
    table.Add("TogglePause", &UIGameController::TogglePause);
    table.Add("Win", &UIGameController::Win);
    table.Add("Loose", &UIGameController::Loose);
    table.Add("ExitInMenu", &UIGameController::ExitInMenu);
    table.Add("RestartScene", &UIGameController::RestartScene);
    table.Add("cutsceneStart", &UIGameController::cutsceneStart);
    table.Add("cutsceneEnd", &UIGameController::cutsceneEnd);
}

// A scene entered while paused starts running, and its level is not over yet.
void UIGameController::Awake() {
    GameplayUtils::ResumeGame();
    // The flag is static and outlives the scene's objects: without this line a restarted level
    // would count as over already, and Complete would return at once.
    _isCompleted = false;
    g_instance = this;
}

void UIGameController::Start() {
    if (ControlsPanelManager* panels = controlsPM.Get()) ControlsPanelManager::setInstance(panels);
}

void UIGameController::OnDestroy() {
    // When a new root has registered before this one is destroyed, the test keeps the newer
    // registration.
    if (g_instance == this) g_instance = nullptr;
}

void UIGameController::Update() {
    if (Engine::Input::GetKeyDown(ScreenshotKey)) GameplayUtils::PerformScreenshot(HDScreenshots ? 2 : 1);
    // The pause key breaks into the editor's debugger; the game has none.
}

void UIGameController::SetProgress(float value) {
    if (Engine::UI::Slider* bar = ProgeressBar.Get()) bar->SetValue(value);
}

void UIGameController::SetHP(float value) {
    if (Engine::UI::Slider* bar = HpBar.Get()) bar->SetValue(value);
}

std::string UIGameController::FormatTime(double secondsOfDay) {
    // Only the place within the hour is shown, and negative input counts as zero. 3725.48 leaves
    // 125.48, which is 1254 tenths and prints as 02:05.4. The tiny amount added before the cut
    // makes up for products that land just under a whole tenth in binary.
    const double inHour = std::fmod(std::max(0.0, secondsOfDay), 3600.0);
    // Tenths are cut, not rounded, as a clock shows them.
    const auto tenths = static_cast<long long>(std::floor(inHour * 10.0 + 1e-6));
    // A minute is 600 tenths and a second is 10, so all three parts come from one whole number and
    // cannot disagree.
    return fmt::format("{:02}:{:02}.{}", tenths / 600, (tenths / 10) % 60, tenths % 10);
}

void UIGameController::SetTime(double secondsOfDay) {
    if (Engine::UI::Text* timer = Timer.Get()) timer->SetText(FormatTime(secondsOfDay));
}

void UIGameController::SetScore(int score) {
    if (Engine::UI::Text* label = Score.Get()) label->SetText(std::to_string(score));
}

void UIGameController::Pause(bool) {
    // Listeners are called while the game still runs; the hook at the end of the code attaches to
    // this event.
    if (!OnPausePanelOpen.empty()) OnPausePanelOpen.Invoke();
    GameplayUtils::PauseGame();
}

void UIGameController::Resume() { GameplayUtils::ResumeGame(); }

// The shown panel is the only state consulted, so the toggle follows what the player sees even if
// something else opened or closed a panel in between.
void UIGameController::TogglePause() {
    MenuPanelManager* panels = PanelManager.Get();
    if (!panels || !PausePanel.Get()) return;
    Engine::Animator* current = panels->GetCurrentPanel();
    if (current && current == PausePanel.Get()) {
        panels->OpenPanel(GamePanel.Get());
        Resume();
    } else if (current == GamePanel.Get()) {
        panels->OpenPanel(PausePanel.Get());
        Pause();
    }
}

// Unlike Pause, this does not raise OnPausePanelOpen, so the hooked saving does not run.
void UIGameController::zShortPause() { GameplayUtils::PauseGame(); }

void UIGameController::zShortResume() { GameplayUtils::ResumeGame(); }

void UIGameController::PlayPanelSound(Engine::Animator* panel) {
    if (!panel) return;
    if (auto* jingle = panel->GetComponent<Engine::AudioSource>()) jingle->Play();
}

void UIGameController::Complete(bool won, int starsCount) {
    // The first call decides the result: a Loose after a Win, or the reverse, changes nothing
    // until the next Awake clears the flag.
    if (_isCompleted) return;
    _isCompleted = true;
    GameplayUtils::PauseGame();
    MenuPanelManager* panels = PanelManager.Get();
    Engine::Animator* panel = won ? WinPanel.Get() : LoosePanel.Get();
    if (panels) panels->OpenPanel(panel);
    PlayPanelSound(panel);
    // A loss ends here and leaves the level profile as it was.
    if (!won) return;
    if (panel)
        if (auto* stars = panel->GetComponent<WinnerStarsController>()) stars->SetStarts(starsCount);
    const int level = MApplication::CurrentLevel();
    LevelInfo record = LevelsProfile::GetLevelInfo(level);
    // A replay can only raise the record: with 2 stars stored, a win with 1 writes nothing and a
    // win with 3 stores 3. The stored record is read first and written back whole, so its
    // availability is kept.
    if (record.StarsCount() < starsCount) {
        record.SetStarsCount(starsCount);
        LevelsProfile::SetLevelInfo(level, record);
    }
    // A fresh record goes in only while the next level is closed; written over an open one, it
    // would wipe the stars already earned there.
    if (!LevelsProfile::GetLevelInfo(level + 1).IsAvailable()) {
        LevelInfo next;
        next.SetIsAvailable(true);
        LevelsProfile::SetLevelInfo(level + 1, next);
    }
}

// Mute, time scale and pause are not tied to this scene's objects, so a scene left from the pause
// or win panel would pass them on to the next one.
void UIGameController::commonSceneChangeFunc() {
    Game::Managers::SoundManager::instance().SetGameSoundMuted(false);
    Engine::Time::SetTimeScale(1.0f);
    // The shop's listeners belong to this scene's screen.
    if (Game::Shop::ShopManager* shop = Game::Shop::ShopManager::Instance()) shop->resetEvents();
    zShortResume();
    // Set again after the resume, so that the next scene starts at normal speed whatever scale the
    // resume put back.
    Engine::Time::SetTimeScale(1.0f);
}

void UIGameController::ExitInMenu() {
    commonSceneChangeFunc();
    Game::GlobalComponent::SceneLoader::LoadScene("MainMenu");
    Game::Ads::ADWRAPPER::ShowAd_Interstitial();
    // Deactivating the root stops its Update right away, without waiting for the new scene to
    // replace it.
    gameObject()->SetActive(false);
}

void UIGameController::RestartScene() {
    commonSceneChangeFunc();
    Game::GlobalComponent::SceneLoader::LoadScene(Engine::SceneManager::GetActiveScene().name());
    gameObject()->SetActive(false);
}

// Only visibility changes here: the game is not paused, and PanelManager is not asked to switch
// panels.
void UIGameController::cutsceneStart() {
    if (Engine::GameObject* panel = GamePanelObject.Get()) panel->SetActive(false);
    if (Engine::GameObject* navigation = navigationsPObj.Get()) navigation->SetActive(false);
}

void UIGameController::cutsceneEnd() {
    if (Engine::GameObject* panel = GamePanelObject.Get()) panel->SetActive(true);
    if (Engine::GameObject* navigation = navigationsPObj.Get()) navigation->SetActive(true);
}

}  // namespace Game::UI

namespace {
// The counters are saved whenever the pause panel opens.
const Game::GlobalComponent::HookInstaller pausePanelOpened(Game::Character::PlayerInfoManager::PausePanelOpened,
                                                            []() -> Engine::Event<>* {
                                                                // Looked up on each call and not captured: this hook
                                                                // is built during program start, before a root
                                                                // exists, and every new root brings its own event.
                                                                auto* ui = Game::UI::UIGameController::Instance();
                                                                return ui ? &ui->OnPausePanelOpen : nullptr;
                                                            });
}  // namespace
