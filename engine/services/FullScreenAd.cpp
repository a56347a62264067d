/*
 * Loads full-screen ads and takes each through a single showing. A load waits out the network's
 * delay, then delivers either an ad or an error. ShowAd moves to the main thread, where ShowNow
 * claims the network's single showing slot, opens a panel and queues the events. Closed or Destroy
 * gives the slot back and drops the panel. Queued closures hold a shared pointer to the ad, so it
 * outlives whatever is still pending.
 */
#include "engine/services/FullScreenAd.h"

#include "engine/core/Log.h"
#include "engine/jobs/MainThreadQueue.h"
#include "engine/services/ServicePanel.h"
#include "engine/services/detail/AdNetworkState.h"
#include "engine/services/detail/ServiceScheduler.h"

#include <fmt/format.h>

namespace Engine {
namespace Detail {

// The ad constructors ask for this type, which the header only declares, so code that sees just
// the header cannot make an ad.
struct AdLoadToken {};

namespace {

// Loads any full-screen format: the answer comes after the load delay, on the main thread.
template <typename Ad>
void LoadFullScreen(AdFormat format, const std::string& unitId,
                    std::function<void(std::shared_ptr<Ad>, const LoadAdError*)> onLoaded) {
    const double delay = AdNetworkState::Instance().BeginLoad();
    ServiceScheduler::Instance().After(delay, [format, unitId, cb = std::move(onLoaded)] {
        // Decided once the delay is over, and before the callback check, so a load without a
        // callback is still decided.
        LoadDecision d = AdNetworkState::Instance().DecideLoad(format, unitId);
        if (!cb) return;
        if (!d.filled) {
            // The closure owns the error; the callback must copy what it wants to keep.
            ServiceScheduler::Deliver([cb, error = std::move(d.error)] { cb(nullptr, &error); });
            return;
        }
        auto ad = std::make_shared<Ad>(AdLoadToken{}, unitId, std::move(d.response));
        ServiceScheduler::Deliver([cb, ad] { cb(ad, nullptr); });
    });
}

}  // namespace
}  // namespace Detail

using Detail::AdNetworkState;
using Detail::ServiceScheduler;

FullScreenAd::FullScreenAd(Format format, std::string unitId, ResponseInfo response)
    : format_(format), unitId_(std::move(unitId)), response_(std::move(response)),
      generation_(MainThreadQueue::generation()) {}

FullScreenAd::~FullScreenAd() = default;

// Does not look at the showing slot, so Show can still fail with kAnotherAdShowing after this
// returned true.
bool FullScreenAd::CanShowAd() const {
    return !shown_ && !destroyed_ && generation_ == MainThreadQueue::generation();
}

bool FullScreenAd::isShowing() const { return panel_ && panel_->isOpen(); }

void FullScreenAd::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (panel_) {
        // Moved out first, so isShowing is already false while the panel closes.
        auto panel = std::move(panel_);
        auto& net = AdNetworkState::Instance();
        // Another ad may hold the slot by now, so it is cleared only when it is ours.
        if (net.showing.lock().get() == this) net.showing.reset();
        ServicePanels::Close(*panel);
    }
}

void FullScreenAd::ShowAd(std::function<void(const Reward&)> onReward) {
    // Needs an ad owned by a shared_ptr; the copy keeps it alive until the main thread gets to it.
    auto self = shared_from_this();
    ServiceScheduler::OnMainThread([self, cb = std::move(onReward)]() mutable { self->ShowNow(std::move(cb)); });
}

// Has no destroyed_ check, so a Show on a destroyed ad still gets its failure report.
void FullScreenAd::Fail(int code, std::string message) {
    auto self = shared_from_this();
    ServiceScheduler::Deliver([self, error = AdError(code, std::move(message))] {
        self->OnAdFullScreenContentFailed.Invoke(error);
    });
}

void FullScreenAd::ShowNow(std::function<void(const Reward&)> onReward) {
    if (destroyed_ || generation_ != MainThreadQueue::generation()) {
        Fail(AdError::kNotReady, "The ad was destroyed.");
        return;
    }
    if (shown_) {
        Fail(AdError::kAlreadyShown, "The ad has already been shown.");
        return;
    }
    auto& net = AdNetworkState::Instance();
    // Refused before shown_ is set, so this ad can be tried again once the other one has closed.
    if (!net.showing.expired()) {
        Fail(AdError::kAnotherAdShowing, "Another full-screen ad is showing.");
        return;
    }
    shown_ = true;
    auto self = shared_from_this();
    // The slot holds a weak reference, so it also frees itself when the ad dies.
    net.showing = self;

    const AdSettings ads = net.ads();
    const bool rewarded = format_ == Format::Rewarded;
    if (rewarded) {
        // Scheduled before the panel's own headless close, so a video that ends as the panel closes pays.
        Reward reward{ads.rewardAmount, ads.rewardType};
        ServiceScheduler::Instance().After(ads.rewardedSeconds, [self, reward, cb = std::move(onReward)] {
            // Closing early drops the panel, so the timer finds nothing showing: with
            // rewardedSeconds at 30, a close after 12 seconds pays nothing.
            if (!self->isShowing() || self->rewarded_) return;
            self->rewarded_ = true;
            if (self->panel_) self->panel_->SetText("Reward earned: " + fmt::format("{} {}", reward.amount, reward.type));
            if (cb) ServiceScheduler::Deliver([cb, reward] { cb(reward); });
        });
    }

    ServicePanels::Spec spec;
    spec.kind = format_ == Format::Interstitial ? PanelKind::Interstitial
                : rewarded                      ? PanelKind::Rewarded
                                                : PanelKind::AppOpen;
    spec.title = response_.isTestAd() ? "Test Ad" : "Ad";
    const char* what = format_ == Format::Interstitial ? "Interstitial" : rewarded ? "Rewarded video" : "App open ad";
    spec.text = rewarded ? fmt::format("{} ({}): watch {:g} s to earn {:g} {}", what, unitId_, ads.rewardedSeconds,
                                       ads.rewardAmount, ads.rewardType)
                         : fmt::format("{} ({})", what, unitId_);
    spec.buttons = {{"close", "Close"}, {"ad", "Visit advertiser"}};
    spec.defaultButton = "close";
    spec.headlessSeconds = rewarded ? ads.rewardedSeconds : 0.0;
    // The closure owns the ad while panel_ owns the panel; Closed and Destroy let go of panel_ so
    // that the two do not keep each other alive.
    spec.onPress = [self](std::string_view button) {
        if (button == "ad") {
            ServiceScheduler::Deliver([self] {
                if (!self->destroyed_) self->OnAdClicked.Invoke();
            });
            // Returns false where the close button returns true: a tap does not end the showing,
            // so one ad can report several clicks.
            return false;
        }
        self->Closed();
        return true;
    };
    Log::Debug("Ads: showing {} (unit \"{}\")", what, unitId_);
    panel_ = ServicePanels::Open(std::move(spec));

    const AdValue value{AdValue::PrecisionType::Estimated, ads.impressionValueMicros, ads.currencyCode};
    ServiceScheduler::Deliver([self, value] {
        // Checked again before each event because a handler may call Destroy: if the opened
        // handler does, neither impression nor paid follows.
        if (self->destroyed_) return;
        self->OnAdFullScreenContentOpened.Invoke();
        if (self->destroyed_) return;
        self->OnAdImpressionRecorded.Invoke();
        if (self->destroyed_) return;
        self->OnAdPaid.Invoke(value);
    });
}

void FullScreenAd::Closed() {
    auto& net = AdNetworkState::Instance();
    // Freed before the closed event is queued, so a handler of that event can show the next ad.
    if (net.showing.lock().get() == this) net.showing.reset();
    panel_.reset();
    auto self = shared_from_this();
    ServiceScheduler::Deliver([self] {
        if (!self->destroyed_) self->OnAdFullScreenContentClosed.Invoke();
    });
}

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded) {
    (void)request;
    // The format steers the load decision, while the ad's constructor sets its own, so the two
    // must agree. The request has no influence on the result.
    Detail::LoadFullScreen<InterstitialAd>(Detail::AdFormat::Interstitial, adUnitId, std::move(onLoaded));
}

void RewardedAd::Load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded) {
    (void)request;
    Detail::LoadFullScreen<RewardedAd>(Detail::AdFormat::Rewarded, adUnitId, std::move(onLoaded));
}

void AppOpenAd::Load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded) {
    (void)request;
    Detail::LoadFullScreen<AppOpenAd>(Detail::AdFormat::AppOpen, adUnitId, std::move(onLoaded));
}

}  // namespace Engine
