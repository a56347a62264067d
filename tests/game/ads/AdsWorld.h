#pragma once
// The ad object as the start scene makes it (manager, two small banners, big banner, both full-screen holders)
// over a stand-in network with short delays and every unit set; the remote switches and banner flags off.
#include "game/ads/BigBannerZ.h"
#include "game/ads/DefaultBannerAdZ.h"
#include "game/ads/GameUtils.h"
#include "game/ads/advertising/AdmobInterstitial.h"
#include "game/ads/advertising/AdmobRewardedAd.h"
#include "game/ads/advertising/Q7AdManager.h"
#include "game/ads/advertising/SmallBanner.h"
#include "tests/support/TestWorld.h"

#include "engine/services/AdNetwork.h"
#include "engine/services/Services.h"

#include <functional>

namespace AdsTest {

using namespace Game::Ads;

class AdsWorld : public Engine::Testing::TestWorld {
protected:
    static constexpr double kLoad = 0.5;   // seconds a load takes
    static constexpr double kClose = 1.0;  // seconds a headless panel stays

    void SetUp() override {
        TestWorld::SetUp();
        ResetStatics();
        Engine::ServiceSettings s;
        s.ads.loadDelay = kLoad;
        s.ads.initDelay = 0.1;
        s.ads.rewardedSeconds = 2.0;
        s.ads.unitIds = {{"interstitial", "unit-inter"}, {"rewarded", "unit-rewarded"}, {"appOpen", "unit-open"},
                         {"smallBanner", "unit-small"}, {"smallBanner2", "unit-small2"}, {"bigBanner", "unit-big"}};
        s.panels.headlessCloseSeconds = kClose;
        settings = s;
        Engine::Services::SetSettings(settings);
    }
    void TearDown() override {
        TestWorld::TearDown();
        ResetStatics();
        Engine::Services::SetSettings(Engine::ServiceSettings{});
    }
    static void ResetStatics() {
        GameUtils::DisableAllADS = GameUtils::DisableBanner = GameUtils::DisableMRec = false;
        GameUtils::DisableInterstitial = GameUtils::DisableAppOpen = false;
        DefaultBannerAdZ::dBannerActive = false;
        BigBannerZ::bBannerActive = false;
        Q7AdManager::resetRewardAction();
        AdmobRewardedAd::OnRewardedAdCompleted.Clear();
    }
    void Change(const std::function<void(Engine::ServiceSettings&)>& edit) {
        edit(settings);
        Engine::Services::SetSettings(settings);
    }

    Q7AdManager* MakeAdObject() {
        auto* root = CreateObject("AdManager");
        ads = root->AddComponent<Q7AdManager>();
        small1 = CreateObject("SmallBanner", root)->AddComponent<SmallBanner>();
        small2 = CreateObject("SmallBanner2", root)->AddComponent<SmallBanner>();
        small2->adUnitIdE = adIdEnum::bannerId2;
        big = CreateObject("BigBanner", root)->AddComponent<BigBanner>();
        inter = CreateObject("Interstitial", root)->AddComponent<AdmobInterstitial>();
        rewarded = CreateObject("Rewarded", root)->AddComponent<AdmobRewardedAd>();
        ads->_smallBanner = small1;
        ads->_smallBanner2 = small2;
        ads->_bigBannerScript = big;
        ads->_admobInterstitial = inter;
        ads->_admobRewardedScript = rewarded;
        return ads;
    }

    static bool Visible(BannerHolder* b) { return b->bannerView() && b->bannerView()->isVisible(); }
    static int Loads() { return Engine::AdNetwork::loadRequestCount(); }
    static bool FullScreen() { return Engine::AdNetwork::isFullScreenAdShowing(); }

    Engine::ServiceSettings settings;
    Q7AdManager* ads = nullptr;
    SmallBanner* small1 = nullptr;
    SmallBanner* small2 = nullptr;
    BigBanner* big = nullptr;
    AdmobInterstitial* inter = nullptr;
    AdmobRewardedAd* rewarded = nullptr;
};

}  // namespace AdsTest
