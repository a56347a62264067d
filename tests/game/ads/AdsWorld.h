/*
 * Base fixture for the ad tests: it resets the static ad state, installs settings with short
 * delays and unit ids, and offers helpers to build the ad object and read results. A test calls
 * MakeAdObject, changes settings through Change and steps the world itself. Analytics events are
 * written to a file once UseAnalytics has run, and Events and EventCount read that file back.
 */
#pragma once
// The ad object as the start scene makes it (manager, two small banners, big banner, both full-screen holders)
// over a stand-in network with short delays and every unit set; the remote switches and banner flags off.
#include "game/ads/advertising/BigBannerZ.h"
#include "game/ads/advertising/DefaultBannerAdZ.h"
#include "game/ads/analytics/GameUtils.h"
#include "game/ads/advertising/AdmobInterstitial.h"
#include "game/ads/advertising/AdmobRewardedAd.h"
#include "game/ads/advertising/Q7AdManager.h"
#include "game/ads/advertising/SmallBanner.h"
#include "tests/support/TestWorld.h"

#include "engine/services/AdNetwork.h"
#include "engine/services/Services.h"

#include "engine/services/Analytics.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace AdsTest {

using namespace Game::Ads;

// A derived fixture that overrides SetUp or TearDown has to call these too, SetUp first and
// TearDown last, because its own steps build on the settings and the folder kept here.
class AdsWorld : public Engine::Testing::TestWorld {
protected:
    static constexpr double kLoad = 0.5;   // seconds a load takes
    static constexpr double kClose = 1.0;  // seconds a headless panel stays

    void SetUp() override {
        TestWorld::SetUp();
        // Static members outlive a test, so they are reset on the way in as well as on the way
        // out, whatever ran before in this process.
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
        // The path stays empty unless UseAnalytics ran, and then there is no folder to remove.
        if (!analyticsDir.empty()) std::filesystem::remove_all(analyticsDir);
        Engine::Services::SetSettings(Engine::ServiceSettings{});
    }
    // Tests that run several rounds in one body also call this between rounds. It covers the
    // members listed here and no others: the mode and weapon settings, for example, need their own
    // reset.
    static void ResetStatics() {
        GameUtils::DisableAllADS = GameUtils::DisableBanner = GameUtils::DisableMRec = false;
        GameUtils::DisableInterstitial = GameUtils::DisableAppOpen = false;
        GameUtils::FIREBASE_INITIALIZED = false;
        DefaultBannerAdZ::dBannerActive = false;
        BigBannerZ::bBannerActive = false;
        Q7AdManager::resetRewardAction();
        // Handlers left in this static event could refer to objects of a test that is over.
        AdmobRewardedAd::OnRewardedAdCompleted.Clear();
    }
    // Edits the fixture's own copy and installs the whole of it, so changes add up: a fetch delay
    // set in one call is still there after a later call switches analytics off.
    void Change(const std::function<void(Engine::ServiceSettings&)>& edit) {
        edit(settings);
        Engine::Services::SetSettings(settings);
    }

    Q7AdManager* MakeAdObject() {
        auto* root = CreateObject("AdManager");
        ads = root->AddComponent<Q7AdManager>();
        small1 = CreateObject("SmallBanner", root)->AddComponent<SmallBanner>();
        small2 = CreateObject("SmallBanner2", root)->AddComponent<SmallBanner>();
        // The first small banner keeps its default id; without this line both would ask for the
        // same unit.
        small2->adUnitIdE = adIdEnum::bannerId2;
        big = CreateObject("BigBanner", root)->AddComponent<BigBanner>();
        inter = CreateObject("Interstitial", root)->AddComponent<AdmobInterstitial>();
        rewarded = CreateObject("Rewarded", root)->AddComponent<AdmobRewardedAd>();
        // The manager's references are set by hand, and no frame runs in here, so they are in
        // place before the caller's first Step.
        ads->_smallBanner = small1;
        ads->_smallBanner2 = small2;
        ads->_bigBannerScript = big;
        ads->_admobInterstitial = inter;
        ads->_admobRewardedScript = rewarded;
        return ads;
    }

    // Events go to a folder of this test's own (process id and name: parallel test processes share the temp
    // folder), the analytics service counted ready.
    void UseAnalytics() {
        analyticsDir = std::filesystem::path(::testing::TempDir()) /
                       ("ads_" + std::to_string(::getpid()) + "_" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(analyticsDir);
        std::filesystem::create_directories(analyticsDir);
        Engine::Analytics::UseFolder(analyticsDir);
        // A test that needs events dropped has to clear this flag after calling UseAnalytics, as
        // AnalyticsWorld does.
        GameUtils::FIREBASE_INITIALIZED = true;
    }
    static std::vector<std::string> Events() {
        std::vector<std::string> lines;
        // If the file doesn't exist yet the stream fails to open and the list comes back empty,
        // the same as for no events.
        std::ifstream in(Engine::Analytics::filePath());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static int EventCount(const std::string& text) {
        int n = 0;
        // Adds one per line that contains the text, however often it occurs in that line. The file
        // is read afresh on each call.
        for (const std::string& line : Events()) n += line.find(text) != std::string::npos;
        return n;
    }

    // A banner without a view counts as not visible; the holder itself must not be null.
    static bool Visible(BannerHolder* b) { return b->bannerView() && b->bannerView()->isVisible(); }
    static int Loads() { return Engine::AdNetwork::loadRequestCount(); }
    static bool FullScreen() { return Engine::AdNetwork::isFullScreenAdShowing(); }

    Engine::ServiceSettings settings;
    std::filesystem::path analyticsDir;
    Q7AdManager* ads = nullptr;
    SmallBanner* small1 = nullptr;
    SmallBanner* small2 = nullptr;
    BigBanner* big = nullptr;
    AdmobInterstitial* inter = nullptr;
    AdmobRewardedAd* rewarded = nullptr;
};

}  // namespace AdsTest
