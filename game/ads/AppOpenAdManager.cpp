#include "game/ads/AppOpenAdManager.h"

#include "game/ads/GameUtils.h"
#include "game/foundation/Hook.h"
#include "game/foundation/StartupAds.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Game::Ads {

using Game::GlobalComponent::StartupAds;

namespace {
AppOpenAdManager* g_manager = nullptr;
}

AppOpenAdManager& AppOpenAdManager::Instance() {
    if (!g_manager) {
        g_manager = new AppOpenAdManager();
        static bool subscribed = false;
        if (!subscribed) {
            subscribed = true;
            // Created on first use in every run of the game; tests reset the runtime between runs.
            Engine::Runtime::resetting().Add([] {
                delete g_manager;
                g_manager = nullptr;
            });
        }
    }
    return *g_manager;
}

bool AppOpenAdManager::Exists() { return g_manager != nullptr; }

void AppOpenAdManager::ShowAppOpenAd() {
    if (GameUtils::DisableAppOpen || GameUtils::DisableAllADS) return;
    if (!ready) {
        Engine::Log::Error("App open ad is not ready yet.");
        return;
    }
    ready = false;
    ++shown;
}

namespace {
using Game::GlobalComponent::HookInstaller;
// The start scene waits for the app-open manager, then shows its ad once one is ready.
const HookInstaller appOpenManagerExists(StartupAds::AppOpenManagerExists, [] {
    AppOpenAdManager::Instance();  // created on first use
    return AppOpenAdManager::Exists();
});
const HookInstaller appOpenReady(StartupAds::AppOpenReady, [] { return AppOpenAdManager::Instance().ready; });
const HookInstaller showAppOpen(StartupAds::ShowAppOpen, [] {
    if (!GameUtils::isFirstTimeNoAd()) AppOpenAdManager::Instance().ShowAppOpenAd();
});
}  // namespace

}  // namespace Game::Ads
