#pragma once
// The full-screen ad formats of the stand-in network: interstitial, rewarded and app-open.
//
//     InterstitialAd::Load(unitId, AdRequest{}, [this](std::shared_ptr<InterstitialAd> ad, const LoadAdError* e) {
//         if (e) { ...; return; }             // "No fill.", a network error, an empty unit id
//         held = ad;  ad->OnAdFullScreenContentClosed += ...;
//     });
//     if (held && held->CanShowAd()) held->Show();
//
// Load answers after ads.loadDelay (AdNetwork.h). Show puts up the stand-in panel and reports, in order:
// opened, impression recorded, paid; for a rewarded ad the reward once the video has played
// ads.rewardedSeconds; closed when the panel's close button is pressed (by itself in headless runs). A tap on
// the ad reports clicked. An ad shows once: afterwards CanShowAd is false and another Show reports "failed
// to show". Only one full-screen ad shows at a time. Destroy ends an ad for good (a shown one closes without
// a report). Every callback and event arrives on the main thread.
#include "engine/core/Event.h"
#include "engine/services/AdTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

class ServicePanel;
namespace Detail {
struct AdLoadToken;  // only the network makes loaded ads
}

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd();
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    // Loaded, not shown yet, not destroyed, and from this run.
    bool CanShowAd() const;
    void Destroy();
    bool isDestroyed() const { return destroyed_; }
    bool isShowing() const;
    const ResponseInfo& GetResponseInfo() const { return response_; }
    const std::string& adUnitId() const { return unitId_; }

    Event<AdValue> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<const AdError&> OnAdFullScreenContentFailed;

protected:
    enum class Format { Interstitial, Rewarded, AppOpen };
    FullScreenAd(Format format, std::string unitId, ResponseInfo response);
    // Shows the panel; onReward (rewarded only) runs when the reward is earned.
    void ShowAd(std::function<void(const Reward&)> onReward);

private:
    void ShowNow(std::function<void(const Reward&)> onReward);
    void Fail(int code, std::string message);
    void Closed();

    Format format_;
    std::string unitId_;
    ResponseInfo response_;
    std::uint64_t generation_;
    bool shown_ = false;
    bool destroyed_ = false;
    bool rewarded_ = false;
    std::shared_ptr<ServicePanel> panel_;
};

class InterstitialAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd> ad, const LoadAdError* error)>;
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded);
    void Show() { ShowAd({}); }

    InterstitialAd(const Detail::AdLoadToken&, std::string unitId, ResponseInfo response)
        : FullScreenAd(Format::Interstitial, std::move(unitId), std::move(response)) {}
};

class RewardedAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, const LoadAdError* error)>;
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded);
    // onReward runs once, when the video has played to its end (before the ad closes).
    void Show(std::function<void(const Reward&)> onReward) { ShowAd(std::move(onReward)); }

    RewardedAd(const Detail::AdLoadToken&, std::string unitId, ResponseInfo response)
        : FullScreenAd(Format::Rewarded, std::move(unitId), std::move(response)) {}
};

class AppOpenAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, const LoadAdError* error)>;
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded);
    void Show() { ShowAd({}); }

    AppOpenAd(const Detail::AdLoadToken&, std::string unitId, ResponseInfo response)
        : FullScreenAd(Format::AppOpen, std::move(unitId), std::move(response)) {}
};

}  // namespace Engine
