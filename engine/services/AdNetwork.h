#pragma once
// AdNetwork: the stand-in ad network's start-up and network-wide calls. The formats are InterstitialAd,
// RewardedAd, AppOpenAd (FullScreenAd.h) and BannerView.
//
// How it behaves comes from the "ads" settings: a load answers after ads.loadDelay seconds of real time,
// filled with the chance ads.fillRate (draws seeded by ads.seed), failed with "No fill." otherwise, with a
// network error while the device is not reachable and an invalid-request error for an empty ad unit id.
// Ads are test ads when ads.testMode is on or this device is one of the test devices.
//
// Every call may come from any thread; every callback arrives on the main thread.
#include "engine/services/AdTypes.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class AdNetwork {
public:
    // Starts the network; after ads.initDelay the callback gets every adapter of ads.adapters with its
    // state. A second call reports again.
    static void Initialize(std::function<void(const InitializationStatus&)> onInitialized = {});
    static bool isInitialized();

    static void SetRequestConfiguration(const RequestConfiguration& configuration);
    static RequestConfiguration requestConfiguration();

    // The configured application id and the ad unit of a named slot ("" when the settings have none).
    static std::string appId();
    static std::string UnitId(std::string_view slot);
    static bool isTestMode();

    // The network's diagnostic screen: a panel listing the ad units; the callback comes when it closes.
    static void OpenAdInspector(std::function<void(const AdInspectorError*)> onClosed = {});

    // A full-screen ad is on the screen now.
    static bool isFullScreenAdShowing();
    // Loads asked for since the last runtime reset (every format).
    static int loadRequestCount();
};

}  // namespace Engine
