/*
 * Routes ad requests from triggers, hooks and other callers to the banner views and full-screen
 * holders set on this component. A full-screen request either shows an ad that is ready or starts
 * loading one for a later request, so a call may show nothing. Showing an interstitial hides the
 * banners, and interClose schedules restoreInterAds, which consults the static flags of the banner
 * triggers. Rewards arrive through the rewarded holder's static event and leave through the
 * manager's own.
 */
#include "game/ads/advertising/Q7AdManager.h"

#include "game/ads/advertising/BigBannerZ.h"
#include "game/ads/advertising/DefaultBannerAdZ.h"
#include "game/ads/analytics/GameUtils.h"
#include "game/ads/advertising/AppOpenAdManager.h"
#include "game/foundation/Hook.h"
#include "game/foundation/StartupAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/services/AdNetwork.h"

#include <exception>
#include <stdexcept>

namespace Game::Ads {

using Engine::Log;
using Game::GlobalComponent::StartupAds;

namespace {
Engine::Ref<Q7AdManager> g_instance;

// Turns an unset holder into an exception carrying its name, which the calling show method catches
// and logs, so a missing reference costs one ad request and does not stop the game.
template <typename T>
T& Held(const Engine::Ref<T>& holder, const char* name) {
    T* p = holder.Get();
    if (!p) throw std::runtime_error(std::string("the ad manager has no ") + name);
    return *p;
}
}  // namespace

Q7AdManager* Q7AdManager::Instance() { return g_instance.Get(); }

void Q7AdManager::DeclareMessages(Engine::MessageTable& table) {
    table.Add("restoreInterAds", &Q7AdManager::restoreInterAds);
}

void Q7AdManager::Awake() {
    // The first live manager wins; a later one is neither registered nor made persistent.
    if (g_instance.Get()) return;
    g_instance = this;
    // The root is passed, so the whole hierarchy around this component is kept across scenes.
    DontDestroyOnLoad(transform()->root()->gameObject());
}

void Q7AdManager::OnEnable() {
    // OnEnable can run many times. The flag limits network start-up to one per component, while
    // the subscription below is made anew each time to pair with OnDisable.
    if (!sdkStarted_) {
        sdkStarted_ = true;
        Engine::AdNetwork::Initialize([](const Engine::InitializationStatus& status) {
            for (const auto& [name, adapter] : status.getAdapterStatusMap()) {
                if (adapter.initializationState == Engine::AdapterState::NotReady)
                    Log::Info("Adapter: {} not ready.", name);
                else
                    Log::Info("Adapter: {} is initialized.", name);
            }
        });
    }
    AdmobRewardedAd::OnRewardedAdCompleted += Engine::Delegate<>(this, &Q7AdManager::RewardedAdDone);
}

void Q7AdManager::OnDisable() { AdmobRewardedAd::OnRewardedAdCompleted -= Engine::Delegate<>(this, &Q7AdManager::RewardedAdDone); }

void Q7AdManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

// The event is static and raising it removes nobody, so without this call the subscribers of one
// video would also be told about the next.
void Q7AdManager::resetRewardAction() { OnRewardedAdCompleteEvent.Clear(); }

void Q7AdManager::RewardedAdDone() {
    Log::Info("Rewarded Ad Completed");
    StartRoutine(HandleReward());
}

Engine::Routine Q7AdManager::HandleReward() {
    // Subscribers are looked at after this wait, so those added or cleared earlier in the same
    // frame are taken into account.
    co_await Engine::EndOfFrame();
    if (!OnRewardedAdCompleteEvent.empty()) OnRewardedAdCompleteEvent.Invoke();
}

bool Q7AdManager::ShowRewarded() {
    AdmobRewardedAd& rewarded = Held(_admobRewardedScript, "rewarded holder");
    if (!rewarded.isReady()) {
        // The load only prepares a later request; returning false tells the caller that no video,
        // and so no reward, comes from this one.
        rewarded.LoadAd();
        return false;
    }
    rewarded.ShowAd();
    return true;
}

void Q7AdManager::ShowAdmobRewardedAd() { (void)ShowAdmobRewardedAd_result(); }

bool Q7AdManager::ShowAdmobRewardedAd_result() {
    if (GameUtils::DisableAllADS) return false;
    bool shown = false;
    try {
        // Assigned before the analytics call, so an exception thrown there is logged and the
        // result still says that the video was shown.
        shown = ShowRewarded();
        if (shown) GameUtils::Log_RewardVideoPlayedOnly();
    } catch (const std::exception& e) {
        Log::Error("Exception    {}", e.what());
    }
    return shown;
}

void Q7AdManager::ShowAdmobInterstitial() {
    if (GameUtils::DisableAllADS) return;
    try {
        AdmobInterstitial& inter = Held(_admobInterstitial, "interstitial holder");
        if (!inter.isReady()) {
            inter.LoadAd();  // nothing shows now; the next request may find it ready
            return;
        }
        inter.ShowAd();
        Log::Error("Admob  Inter");
        // Reached only once ShowAd has returned; if it throws, the banners stay up, as no closing
        // ad would bring them back.
        interShow();
        GameUtils::Log_Interstitial();
    } catch (const std::exception& e) {
        Log::Error("Exception    {}", e.what());
    }
}

void Q7AdManager::LoadAdmobInter() {
    if (AdmobInterstitial* inter = _admobInterstitial.Get()) inter->LoadAd();
}

void Q7AdManager::interShow() {
    HideSmallBanner();
    HideBigBanner();
}

// The string must match the name registered in DeclareMessages.
void Q7AdManager::interClose() { Invoke("restoreInterAds", BannerReturnDelay); }

void Q7AdManager::restoreInterAds() {
    // The flags are read after the delay, so a trigger that asked for its banner during the wait
    // is included.
    if (DefaultBannerAdZ::dBannerActive) ShowSmallBanner();
    if (BigBannerZ::bBannerActive) ShowBigBanner();
}

void Q7AdManager::ShowSmallBanner() {
    if (GameUtils::DisableAllADS) return;
    for (const Engine::Ref<SmallBanner>* banner : {&_smallBanner, &_smallBanner2})
        if (SmallBanner* b = banner->Get()) b->ShowAd();
}

// Hiding does not test DisableAllADS, so banners already on screen can still be taken down after
// the switch is set.
void Q7AdManager::HideSmallBanner() {
    for (const Engine::Ref<SmallBanner>* banner : {&_smallBanner, &_smallBanner2})
        if (SmallBanner* b = banner->Get()) b->HideAd();
}

void Q7AdManager::DestroySmallBannerOnly() {
    for (const Engine::Ref<SmallBanner>* banner : {&_smallBanner, &_smallBanner2})
        if (SmallBanner* b = banner->Get()) b->DestroyAd();
}

void Q7AdManager::ShowBigBanner() {
    if (GameUtils::DisableAllADS) return;
    Log::Info("11111");
    if (BigBanner* big = _bigBannerScript.Get()) big->ShowAd();
}

void Q7AdManager::HideBigBanner() {
    if (BigBanner* big = _bigBannerScript.Get()) big->HideAd();
}

void Q7AdManager::DestroyBigBanner() {
    if (BigBanner* big = _bigBannerScript.Get()) big->DestroyAd();
}

void Q7AdManager::LoadApOpen() {
    if (GameUtils::DisableAllADS) return;
    Log::Info("LoadApOpen");
    AppOpenAdManager::Instance().LoadAppOpenAd();
}

namespace {
using Game::GlobalComponent::HookInstaller;
// The start-up scenes' banners and app-open ad.
const HookInstaller smallBanner(StartupAds::ShowSmallBanner, [] {
    // These hooks are built during static initialization, before a manager has woken, so each
    // looks the manager up when it is called and does nothing if there is none.
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->ShowSmallBanner();
});
const HookInstaller bigBanner(StartupAds::ShowBigBanner, [] {
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->ShowBigBanner();
});
const HookInstaller loadAppOpen(StartupAds::LoadAppOpen, [] {
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->LoadApOpen();
});
}  // namespace

}  // namespace Game::Ads
