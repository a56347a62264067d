#pragma once
// The ad manager on the ad object (it lives across scenes): the one way the game shows ads. It starts the
// network, holds the banner views and the full-screen holders, applies DisableAllADS to every show and load,
// hides the banners while an interstitial shows and brings the wanted ones back 3.25 s of game time after it
// closes, and passes an earned reward on as OnRewardedAdCompleteEvent at the end of that frame.
#include "game/ads/advertising/AdmobInterstitial.h"
#include "game/ads/advertising/AdmobRewardedAd.h"
#include "game/ads/advertising/SmallBanner.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Game::Ads {

// An editor choice of a corner for the big banner; nothing reads it (the big banner's corner is fixed).
enum class BigBannerEnum { LeftBottom = 0, RightBottom = 1, LeftTop = 2, RightTop = 3 };

class Q7AdManager : public Engine::Behaviour {
    ENGINE_COMPONENT(Q7AdManager)
public:
    static constexpr float BannerReturnDelay = 3.25f;

    // Written by the remote configuration.
    bool EnableInternetChkScreen = false;
    bool DisableVehicleEnterAd = false;
    // Seconds of play between in-play ad breaks.
    int RegularGamePlayAdTime = 120;

    // The live manager, or null.
    static Q7AdManager* Instance();

    Engine::Ref<SmallBanner> _smallBanner;
    Engine::Ref<SmallBanner> _smallBanner2;
    Engine::Ref<BigBanner> _bigBannerScript;
    Engine::Ref<AdmobInterstitial> _admobInterstitial;
    Engine::Ref<AdmobRewardedAd> _admobRewardedScript;

    // Raised at the end of the frame in which a rewarded video granted its reward.
    static inline Engine::Event<> OnRewardedAdCompleteEvent;
    BigBannerEnum _bigBannerEnum = BigBannerEnum::LeftBottom;

    // Drops every subscriber of the rewarded-video callback.
    static void resetRewardAction();

    // Unless all ads are off: shows the loaded video, else starts loading one.
    void ShowAdmobRewardedAd();
    // The same; true only when a video was asked to show.
    bool ShowAdmobRewardedAd_result();
    // Unless all ads are off: shows the loaded interstitial (banners hidden), else starts loading one.
    void ShowAdmobInterstitial();
    void LoadAdmobInter();
    // Hides every banner while an interstitial shows.
    void interShow();
    // An interstitial closed: the wanted banners come back 3.25 s of game time later.
    void interClose();
    void restoreInterAds();

    // Unless all ads are off: both small banners.
    void ShowSmallBanner();
    void HideSmallBanner();
    void DestroySmallBannerOnly();
    // Unless all ads are off: the medium-rectangle banner.
    void ShowBigBanner();
    void HideBigBanner();
    void DestroyBigBanner();
    // Unless all ads are off: logs "LoadApOpen" and asks the app-open holder to load.
    void LoadApOpen();

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RewardedAdDone();
    Engine::Routine HandleReward();
    bool ShowRewarded();

    bool sdkStarted_ = false;
};

}  // namespace Game::Ads
