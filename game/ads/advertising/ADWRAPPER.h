#pragma once
// The old static ad facade, kept for the screens and offers that still call it. Only its interstitial acts (through
// the interstitial trigger); it never has a video ready, its banner and video operations do nothing, and its
// completion event is never raised, so offers that wait on it never pay.
#include "engine/core/Event.h"

namespace Game::Ads {

class ADWRAPPER {
public:
    static inline Engine::Event<> OnRewardedAdCompleteEvent;

    // InterstialAdZ::ShowInterstitial: the switches apply, the in-play countdown restarts.
    static void ShowAd_Interstitial();
    static bool IsRewardReady() { return false; }
    static void ShowAdmobRewardedAd() {}

    static void ShowCenterTopBanner() {}
    static void HideCenterTopBanner() {}
    static void ShowGPBanner() {}
    static void ShowBigBanner() {}
    static void HideBigBanner() {}
    static void ShowMainMenuBanner() {}
    static void HideMainMenuTopBanner() {}
    static void DestroyAllBanners() {}
    static void ShowSmartTopBanner() {}
    static void ShowLeftTopBanner() {}
    static void ShowAdWithGame() {}
    static void ShowAdmobInterstitialNoMediation() {}
};

}  // namespace Game::Ads
