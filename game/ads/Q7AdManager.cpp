/*
 * Counts and logs ad requests on one manager that outlives scene changes. The hooks at the end
 * connect the start-up's banner and app-open steps to that manager, so they act on whichever
 * instance Awake registered. The remote switches are checked before the banner, interstitial and
 * app-open counters move, so those count only permitted requests.
 */
#include "game/ads/Q7AdManager.h"

#include "game/ads/AppOpenAdManager.h"
#include "game/ads/GameUtils.h"
#include "game/foundation/Hook.h"
#include "game/foundation/StartupAds.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Ads {

using Game::GlobalComponent::StartupAds;

namespace {
Engine::Ref<Q7AdManager> g_instance;
}

Q7AdManager* Q7AdManager::Instance() { return g_instance.Get(); }

void Q7AdManager::Awake() {
    // The first manager keeps the role; a later one leaves the reference alone and isn't made
    // persistent here.
    if (g_instance.Get()) return;
    g_instance = this;
    // Persistence is applied to the root object, so everything under the same root survives a
    // scene load too.
    DontDestroyOnLoad(transform()->root()->gameObject());
}

void Q7AdManager::OnDestroy() {
    // A duplicate being destroyed must not unregister the manager in use.
    if (g_instance == this) g_instance = nullptr;
}

void Q7AdManager::ShowSmallBanner() {
    if (GameUtils::DisableAllADS) return;
    ++smallBannerRequests;
    Engine::Log::Info("Q7AdManager: small banners requested");
}

void Q7AdManager::ShowBigBanner() {
    if (GameUtils::DisableAllADS) return;
    ++bigBannerRequests;
    Engine::Log::Info("Q7AdManager: big banner requested");
}

void Q7AdManager::ShowInterstitial() {
    if (GameUtils::DisableAllADS || GameUtils::DisableInterstitial) return;
    ++interstitialRequests;
    Engine::Log::Info("Q7AdManager: interstitial requested");
}

void Q7AdManager::LoadApOpen() {
    if (GameUtils::DisableAllADS) return;
    Engine::Log::Info("LoadApOpen");
    // Instance creates the app-open manager if there is none yet; LoadAd only counts the request
    // and leaves ready unchanged.
    AppOpenAdManager::Instance().LoadAd();
}

// Removes every subscriber at once, not just the caller's own.
void Q7AdManager::resetRewardAction() { OnRewardedAdCompleteEvent.Clear(); }

// The false result is constant: the request is counted and logged, but no reward follows.
bool Q7AdManager::ShowAdmobRewardedAd_result() {
    ++rewardedLoadRequests;
    Engine::Log::Info("Q7AdManager: rewarded video requested");
    return false;
}

namespace {
using Game::GlobalComponent::HookInstaller;
// The start-up scenes' banners and app-open ad.
const HookInstaller smallBanner(StartupAds::ShowSmallBanner, [] {
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->ShowSmallBanner();
});
const HookInstaller bigBanner(StartupAds::ShowBigBanner, [] {
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->ShowBigBanner();
});
// Unlike the banner hooks, which do nothing without a manager, this one requires it through
// NotNull.
const HookInstaller loadAppOpen(StartupAds::LoadAppOpen,
                                [] { Engine::NotNull(Q7AdManager::Instance(), "Q7AdManager.Instance")->LoadApOpen(); });
}  // namespace

}  // namespace Game::Ads
