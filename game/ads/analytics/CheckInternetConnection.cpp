/*
 * Polls the network state until the device is found offline, and separately runs an interstitial
 * behind a loading screen. Start schedules Init, Init starts the polling routine, and that routine
 * ends itself at the first offline result; each further call of Init starts another one. Both
 * features switch the same InternetCanvas. Other code reaches the component through Instance(),
 * which Awake sets and OnDestroy clears.
 */
#include "game/ads/analytics/CheckInternetConnection.h"

#include "game/ads/advertising/Q7AdManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <exception>

namespace Game::Ads {

namespace {
Engine::Ref<CheckInternetConnection> g_instance;
}

CheckInternetConnection* CheckInternetConnection::Instance() { return g_instance.Get(); }

void CheckInternetConnection::DeclareMessages(Engine::MessageTable& table) {
    table.Add("CloseGame", &CheckInternetConnection::CloseGame);
    table.Add("ShowAdmobIntersitial_WithAdvertisement", &CheckInternetConnection::ShowAdmobIntersitial_WithAdvertisement);
    table.Add("Init", &CheckInternetConnection::Init);
}

void CheckInternetConnection::Awake() { g_instance = this; }

void CheckInternetConnection::OnDestroy() {
    // A newer component may have taken the slot in its own Awake; destroying the older one must
    // not clear it.
    if (g_instance == this) g_instance = nullptr;
}

void CheckInternetConnection::Start() { Invoke("Init", InitDelay); }

void CheckInternetConnection::Init() { StartRoutine(CheckRoutine()); }

void CheckInternetConnection::CloseGame() { Engine::Application::Quit(); }

Engine::Routine CheckInternetConnection::CheckRoutine() {
    for (;;) {
        // The wait opens the loop, so the continue below comes back to a pause instead of
        // spinning. It also puts the first check at 3 + 5 = 8 s after Start.
        co_await Engine::WaitSeconds(CheckPeriod);
        if (Engine::Application::internetReachability() != Engine::NetworkReachability::NotReachable) continue;
        // Offline: the popup only when the remote switch asks for it; either way the checking ends.
        Q7AdManager* ads = Q7AdManager::Instance();
        if (ads && ads->EnableInternetChkScreen) {
            if (Engine::GameObject* canvas = InternetCanvas.Get()) canvas->SetActive(true);
            if (Engine::GameObject* popup = InternetPopup.Get()) popup->SetActive(true);
        }
        co_return;
    }
}

void CheckInternetConnection::ShowAdmobIntersitial_WithAdvertisement() { StartRoutine(CoveredInterstitial()); }

// Switches canvas and loading screen together; either reference may be unset.
void CheckInternetConnection::Cover(bool shown) {
    if (Engine::GameObject* canvas = InternetCanvas.Get()) canvas->SetActive(shown);
    if (Engine::GameObject* screen = LoadingScreen.Get()) screen->SetActive(shown);
}

Engine::Routine CheckInternetConnection::CoveredInterstitial() {
    Cover(true);
    co_await Engine::WaitSeconds(1.0f);
    // A standard exception from the ad call is logged and dropped here, so the routine still
    // reaches Cover(false). Otherwise the loading screen would stay over the game.
    try {
        if (Q7AdManager* ads = Q7AdManager::Instance()) ads->ShowAdmobInterstitial();
    } catch (const std::exception&) {
        Engine::Log::Info("Ads me kuch Loucha hei...");
    }
    co_await Engine::WaitSeconds(1.0f);
    Cover(false);
}

}  // namespace Game::Ads
