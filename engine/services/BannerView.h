#pragma once
// BannerView: one banner of the stand-in ad network, anchored at a screen position.
//
// A new view is shown but empty; LoadAd answers after ads.loadDelay (loaded or failed, AdNetwork.h), and a
// loaded view is on the screen unless hidden: it becomes visible by itself when its ad has loaded. The
// first time a loaded ad is on the screen it reports an impression and what it was paid. Hide and Show only
// change whether it is on the screen; Destroy ends it (the destructor destroys too). A later LoadAd
// replaces the ad; the answer of an earlier, unfinished load is dropped. Main thread; events arrive on the
// main thread.
#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/services/AdTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class BannerView {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    bool isLoaded() const;
    bool isHidden() const;
    bool isDestroyed() const;
    // On the screen: loaded, not hidden, not destroyed.
    bool isVisible() const;
    const ResponseInfo& GetResponseInfo() const;
    const std::string& adUnitId() const;
    const AdSize& adSize() const;
    AdPosition position() const;

    // Size in screen pixels (density-independent pixels times Screen::dpi / 160).
    float GetWidthInPixels() const;
    float GetHeightInPixels() const;
    // Where it sits, in screen pixels from the bottom-left corner.
    Rect screenRect() const;

    // A tap on the banner (presenters call it): reports clicked when it is on the screen.
    void Click();

    // The banners on the screen now, oldest first.
    static std::vector<BannerView*> visibleBanners();

    Event<> OnBannerAdLoaded;
    Event<const LoadAdError&> OnBannerAdLoadFailed;
    Event<AdValue> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace Engine
