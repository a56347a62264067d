#pragma once
// The banner views of the ad object: two adaptive small banners, the medium-rectangle big banner and a fixed
// standard banner nothing shows. Each creates its view on the first show, loads it once and afterwards only
// shows, hides or destroys it (a failed load is not retried).
#include "engine/core/Behaviour.h"
#include "engine/services/AdTypes.h"
#include "engine/services/BannerView.h"

#include <memory>
#include <string>

namespace Game::Ads {

// What the three views share; each says which unit, size and place its view gets.
class BannerHolder : public Engine::Behaviour {
public:
    BannerHolder() = default;
    // A copy of the ad object's template starts without a view.
    BannerHolder(const BannerHolder& other) : Engine::Behaviour(other) {}
    BannerHolder& operator=(const BannerHolder&) = delete;

    // Shows the view; without one logs the missing-view line and loads (a loaded view shows by itself).
    void ShowAd();
    void HideAd();
    void DestroyAd();
    // Creates the view when there is none and loads an ad into it.
    void LoadAd();
    void LogResponseInfo();

    Engine::BannerView* bannerView() const { return _bannerView.get(); }

    void OnDestroy() override { DestroyAd(); }

protected:
    virtual void CreateBannerView() = 0;
    virtual const char* MissingViewLine() const { return "Loading Small Banner"; }
    // Replaces the view (destroying the old one) and listens to it.
    void MakeView(const std::string& unitId, const Engine::AdSize& size, Engine::AdPosition position);

    std::unique_ptr<Engine::BannerView> _bannerView;

private:
    void ListenToAdEvents();
    void OnLoaded();
    void OnLoadFailed(const Engine::LoadAdError& error);
    void OnPaid(Engine::AdValue value);
    void OnImpression();
    void OnClicked();
    void OnOpened();
    void OnClosed();
};

enum class adIdEnum { bannerId1 = 0, bannerId2 = 1 };

// An anchored adaptive banner 40 % of the screen wide.
class SmallBanner : public BannerHolder {
    ENGINE_COMPONENT(SmallBanner)
public:
    adIdEnum adUnitIdE = adIdEnum::bannerId1;
    Engine::AdPosition adPosition = Engine::AdPosition::TopRight;
    // The unit the view was created with.
    std::string adUnitId;

    // 40 % of the screen's width in density-independent pixels.
    static int WidthDp(int screenWidthPixels, float dpi);

protected:
    void CreateBannerView() override;
};

// The medium rectangle (300 x 250) in the bottom-left corner.
class BigBanner : public BannerHolder {
    ENGINE_COMPONENT(BigBanner)
protected:
    void CreateBannerView() override;
    const char* MissingViewLine() const override { return "null banner view."; }
};

// A standard banner (320 x 50) in the top-right corner.
class SmallBannerDefBK : public BannerHolder {
    ENGINE_COMPONENT(SmallBannerDefBK)
protected:
    void CreateBannerView() override;
};

}  // namespace Game::Ads
