/*
 * Holds one app-open ad for the run and links it to the start scene. LoadAppOpenAd asks the
 * network and Loaded keeps the answer; ShowAppOpenAd checks the switches, clears the banners and
 * shows the ad. The start scene gets here through three installed hooks: one creates the holder,
 * one asks whether an ad is ready, one shows it. A run number guards against answers that arrive
 * after a reset.
 */
#include "game/ads/advertising/AppOpenAdManager.h"

#include "game/ads/analytics/GameUtils.h"
#include "game/ads/advertising/AdsIDS.h"
#include "game/ads/advertising/Q7AdManager.h"
#include "game/foundation/Hook.h"
#include "game/foundation/StartupAds.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <cstdint>

namespace Game::Ads {

using Engine::Log;
using Game::GlobalComponent::StartupAds;

namespace {
// Owned here: made by Instance, deleted by a runtime reset, and null from then until the next use.
AppOpenAdManager* g_manager = nullptr;
// Bumped by every runtime reset: a load answered after one finds a new holder and is dropped.
std::uint64_t g_run = 0;
}  // namespace

AppOpenAdManager& AppOpenAdManager::Instance() {
    if (!g_manager) {
        g_manager = new AppOpenAdManager();
        static bool subscribed = false;
        // The reset handler serves every later holder too, so it is added once per process and not
        // once per holder.
        if (!subscribed) {
            subscribed = true;
            // Created on first use in every run of the game; tests reset the runtime between runs.
            Engine::Runtime::resetting().Add([] {
                delete g_manager;
                g_manager = nullptr;
                ++g_run;
            });
        }
    }
    return *g_manager;
}

bool AppOpenAdManager::Exists() { return g_manager != nullptr; }

void AppOpenAdManager::LoadAppOpenAd() {
    if (appOpenAd) {
        appOpenAd->Destroy();
        appOpenAd.reset();
    }
    Log::Info("Loading the app open ad.");
    const std::uint64_t run = g_run;
    Engine::AppOpenAd::Load(AdsIDS::appOpenID(), Engine::AdRequest{},
                            [run](std::shared_ptr<Engine::AppOpenAd> ad, const Engine::LoadAdError* error) {
                                // The null check alone is not enough. A load asked in run 0 may be
                                // answered after a reset has made it run 1 and a new holder
                                // exists: g_manager is set, but 0 differs from 1, so the ad is
                                // destroyed.
                                if (run != g_run || !g_manager) {
                                    if (ad) ad->Destroy();
                                    return;
                                }
                                g_manager->Loaded(std::move(ad), error);
                            });
}

void AppOpenAdManager::Loaded(std::shared_ptr<Engine::AppOpenAd> ad, const Engine::LoadAdError* error) {
    // An error and a missing ad end the same way; without an error object the logged reason is
    // empty.
    if (error || !ad) {
        Log::Error("app open ad failed to load an ad with error : {}", error ? error->ToString() : std::string());
        return;
    }
    Log::Info("App open ad loaded with response : {}", ad->GetResponseInfo().ToString());
    // An earlier overlapping load may have filled the slot since LoadAppOpenAd emptied it.
    if (appOpenAd) appOpenAd->Destroy();
    appOpenAd = std::move(ad);
    RegisterEventHandlers(*appOpenAd);
}

void AppOpenAdManager::RegisterEventHandlers(Engine::AppOpenAd& ad) {
    // These handlers capture nothing and only log, so they need no live holder.
    ad.OnAdPaid += [](Engine::AdValue value) {
        Log::Info("App open ad paid {} {}.", value.valueMicros, value.currencyCode);
    };
    ad.OnAdImpressionRecorded += [] { Log::Info("App open ad recorded an impression."); };
    ad.OnAdClicked += [] { Log::Info("App open ad was clicked."); };
    ad.OnAdFullScreenContentOpened += [] { Log::Info("App open ad full screen content opened."); };
    ad.OnAdFullScreenContentClosed += [] { Log::Info("App open ad full screen content closed."); };
    ad.OnAdFullScreenContentFailed += [](const Engine::AdError& error) {
        Log::Error("App open ad failed to open full screen content with error : {}", error.ToString());
    };
}

void AppOpenAdManager::ShowAppOpenAd() {
    // Asked before readiness, so a switched-off format returns quietly and logs no error.
    if (GameUtils::DisableAllADS || GameUtils::DisableAppOpen) return;
    if (!ready()) {
        Log::Error("App open ad is not ready yet.");
        return;
    }
    Log::Info("Showing app open ad.");
    // The banners go only once an ad is about to be shown; the early returns above leave them
    // alone.
    if (Q7AdManager* ads = Q7AdManager::Instance()) {
        ads->HideBigBanner();
        ads->HideSmallBanner();
    }
    appOpenAd->Show();
}

namespace {
using Game::GlobalComponent::HookInstaller;
// The start scene waits for the app-open holder, then shows its ad once one is ready.
const HookInstaller appOpenManagerExists(StartupAds::AppOpenManagerExists, [] {
    // Exists creates nothing, so without this call the answer would stay false until other code
    // made the holder.
    AppOpenAdManager::Instance();  // created on first use
    return AppOpenAdManager::Exists();
});
// Asking may itself create the holder, which starts without an ad and so answers false.
const HookInstaller appOpenReady(StartupAds::AppOpenReady, [] { return AppOpenAdManager::Instance().ready(); });
const HookInstaller showAppOpen(StartupAds::ShowAppOpen, [] {
    // The first-run rule is applied here; a direct ShowAppOpenAd call does not ask it.
    if (!GameUtils::isFirstTimeNoAd()) AppOpenAdManager::Instance().ShowAppOpenAd();
});
}  // namespace

}  // namespace Game::Ads
