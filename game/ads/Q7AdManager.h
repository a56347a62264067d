#pragma once
// The ad manager. No ad network exists here: the calls are counted and logged.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Game::Ads {

class Q7AdManager : public Engine::Behaviour {
    ENGINE_COMPONENT(Q7AdManager)
public:
    // The live manager (it lives across scenes), or null.
    static Q7AdManager* Instance();

    // Raised one frame after a rewarded video has granted its reward.
    static inline Engine::Event<> OnRewardedAdCompleteEvent;
    // Drops every subscriber of the rewarded-video callback.
    static void resetRewardAction();

    int smallBannerRequests = 0;
    int bigBannerRequests = 0;
    int rewardedLoadRequests = 0;
    int interstitialRequests = 0;

    // Unless all ads are off: both small banners.
    void ShowSmallBanner();
    // Unless all ads are off: the medium-rectangle banner.
    void ShowBigBanner();
    // Unless all ads or interstitials are off: an interstitial.
    void ShowInterstitial();
    // Unless all ads are off: logs "LoadApOpen" and asks the app-open manager to load an ad.
    void LoadApOpen();
    // Shows the loaded rewarded video and answers true, else starts loading one and answers false. No video
    // ever loads here, so it always asks for one.
    bool ShowAdmobRewardedAd_result();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Ads
