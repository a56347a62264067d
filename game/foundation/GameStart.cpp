/*
 * Runs the start scene's timed sequence. Start only schedules the scene change, the banner and the
 * app-open routine, then applies display settings and starts analytics without waiting for them.
 * The ad and analytics methods pass straight on to StartupAds.
 */
#include "game/foundation/GameStart.h"

#include "game/foundation/AppPreferences.h"
#include "game/foundation/SceneLoader.h"
#include "game/foundation/StartupAds.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/tween/UiTweens.h"

namespace Game::GlobalComponent {

void ApplyStartDisplaySettings(int targetFps) {
    Engine::Application::SetTargetFrameRate(targetFps);
    // A 1366 × 768 screen gives 1092.8 and 614.4, so 1092 × 614 is requested.
    int width = static_cast<int>(static_cast<double>(Engine::Screen::width()) * 0.8);
    int height = static_cast<int>(static_cast<double>(Engine::Screen::height()) * 0.8);
    Engine::Screen::SetResolution(width, height, true);
    Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::NeverSleep);
}

void GameStart::DeclareMessages(Engine::MessageTable& table) {
    // Start schedules LoadScene and ShowSmallBanner by these names, so the strings there and here
    // must match.
    table.Add("LoadScene", &GameStart::LoadScene);
    table.Add("ShowSmallBanner", &GameStart::ShowSmallBanner);
    table.Add("ShowMainMenuBanner", &GameStart::ShowMainMenuBanner);
    table.Add("ShowBigBanner", &GameStart::ShowBigBanner);
    table.Add("LoadAppOpenAd", &GameStart::LoadAppOpenAd);
    table.Add("ShowAppOpenAdd", &GameStart::ShowAppOpenAdd);
    table.Add("GA_INIT", &GameStart::GA_INIT);
}

void GameStart::Awake() { Engine::Log::SetEnabled(false); }

void GameStart::Start() {
    // A nonzero value skips the benchmark and schedules the next scene; otherwise the benchmark
    // root is activated if one is assigned.
    if (AppPreferences::GetInt("firstTimePerformance123") != 0) {
        Invoke("LoadScene", 3.0f);
    } else if (Engine::GameObject* benchmark = performanceObject.Get()) {
        benchmark->SetActive(true);
    }
    Invoke("ShowSmallBanner", 4.0f);
    StartRoutine(AppOpenRoutine());
    ApplyStartDisplaySettings(targetFPS);
    GA_INIT();
    if (Engine::UI::Image* bar = loadingBar.Get()) Engine::DOFillAmount(bar, 1.0f, timeToFillBar);
}

// Requests the ad after 1 s, waits from 1.5 s on for the ad manager, then polls for readiness
// every half second, so the ad shows after about 2 s at the earliest. There is no time limit on
// either wait.
Engine::Routine GameStart::AppOpenRoutine() {
    co_await Engine::WaitSeconds(1.0);
    LoadAppOpenAd();
    co_await Engine::WaitSeconds(0.5);
    // Or(false) supplies "no" as the fallback answer, which keeps the routine waiting.
    co_await Engine::WaitUntil([] { return StartupAds::AppOpenManagerExists.Or(false); });
    for (;;) {
        co_await Engine::WaitSeconds(0.5);
        if (StartupAds::AppOpenReady.Or(false)) {
            Engine::Log::Error("found");
            ShowAppOpenAdd();
            // Ends the polling, so one run of the routine shows the ad at most once.
            co_return;
        }
    }
}

void GameStart::LoadScene() { Game::GlobalComponent::SceneLoader::LoadScene(sceneName); }

void GameStart::ShowSmallBanner() { StartupAds::ShowSmallBanner(); }

void GameStart::ShowMainMenuBanner() { ShowSmallBanner(); }

void GameStart::ShowBigBanner() { StartupAds::ShowBigBanner(); }

void GameStart::LoadAppOpenAd() {
    Engine::Log::Info("LoadAppOpenAd func");
    // The ad manager exists before the start scene; without it the app-open routine ends here.
    StartupAds::LoadAppOpen();
}

void GameStart::ShowAppOpenAdd() { StartupAds::ShowAppOpen(); }

void GameStart::GA_INIT() { StartupAds::StartAnalytics(); }

}  // namespace Game::GlobalComponent
