/*
 * Creates, loads, shows and destroys banner views behind one base class. ShowAd on a holder
 * without a view goes on to LoadAd, which calls the subclass's CreateBannerView; that picks unit,
 * size and position and hands them to MakeView, which stores the new view and attaches the
 * handlers. The handlers just write log lines and leave the holder's state alone.
 */
#include "game/ads/advertising/SmallBanner.h"

#include "game/ads/advertising/AdsIDS.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace Game::Ads {

using Engine::Log;

void BannerHolder::ShowAd() {
    // Tests that a view exists, not that its ad has loaded. After a failed load the view is still
    // there, so this branch runs and no new load starts.
    if (_bannerView) {
        Log::Info("Showing banner view.");
        _bannerView->Show();
        return;
    }
    Log::Info("{}", MissingViewLine());
    LoadAd();
}

void BannerHolder::HideAd() {
    if (!_bannerView) return;
    Log::Info("Hiding banner view.");
    _bannerView->Hide();
}

void BannerHolder::DestroyAd() {
    if (!_bannerView) return;
    Log::Info("Destroying banner view.");
    _bannerView->Destroy();
    // The reset lets the next ShowAd create and load a fresh view; without it the destroyed one
    // would be shown again.
    _bannerView.reset();
}

void BannerHolder::LoadAd() {
    // CreateBannerView must leave a view behind, because the pointer is used below without another
    // test. An existing view is kept and loads into itself.
    if (!_bannerView) CreateBannerView();
    Log::Info("Loading banner ad.");
    _bannerView->LoadAd(Engine::AdRequest{});
}

void BannerHolder::LogResponseInfo() {
    if (_bannerView && !_bannerView->GetResponseInfo().empty())
        Log::Info("{}", _bannerView->GetResponseInfo().ToString());
}

void BannerHolder::MakeView(const std::string& unitId, const Engine::AdSize& size, Engine::AdPosition position) {
    // The old view goes first, so a holder never owns two; on the first creation this does
    // nothing.
    DestroyAd();
    _bannerView = std::make_unique<Engine::BannerView>(unitId, size, position);
    ListenToAdEvents();
}

// The events belong to the view, not the holder, so each new view has to be wired again. MakeView
// calls this once the pointer is set.
void BannerHolder::ListenToAdEvents() {
    Engine::BannerView& v = *_bannerView;
    v.OnBannerAdLoaded += Engine::Delegate<>(this, &BannerHolder::OnLoaded);
    v.OnBannerAdLoadFailed += Engine::Delegate<const Engine::LoadAdError&>(this, &BannerHolder::OnLoadFailed);
    v.OnAdPaid += Engine::Delegate<Engine::AdValue>(this, &BannerHolder::OnPaid);
    v.OnAdImpressionRecorded += Engine::Delegate<>(this, &BannerHolder::OnImpression);
    v.OnAdClicked += Engine::Delegate<>(this, &BannerHolder::OnClicked);
    v.OnAdFullScreenContentOpened += Engine::Delegate<>(this, &BannerHolder::OnOpened);
    v.OnAdFullScreenContentClosed += Engine::Delegate<>(this, &BannerHolder::OnClosed);
}

void BannerHolder::OnLoaded() {
    Log::Info("Banner view loaded an ad with response : {}",
              _bannerView ? _bannerView->GetResponseInfo().ToString() : std::string());
}
void BannerHolder::OnLoadFailed(const Engine::LoadAdError& error) {
    Log::Error("Banner view failed to load an ad with error : {}", error.ToString());
}
void BannerHolder::OnPaid(Engine::AdValue value) {
    // valueMicros counts millionths of the currency unit: 2500 stands for 0.0025.
    Log::Info("Banner view paid {} {}.", value.valueMicros, value.currencyCode);
}
void BannerHolder::OnImpression() { Log::Info("Banner view recorded an impression."); }
void BannerHolder::OnClicked() { Log::Info("Banner view was clicked."); }
void BannerHolder::OnOpened() { Log::Info("Banner view full screen content opened."); }
void BannerHolder::OnClosed() { Log::Info("Banner view full screen content closed."); }

int SmallBanner::WidthDp(int screenWidthPixels, float dpi) {
    if (dpi <= 0.0f) dpi = 160.0f;  // a screen that reports no density counts as the baseline one
    // Pixels over dpi gives inches, an inch has 160 dp, and 0.4 takes the share. 1080 px at 420
    // dpi is about 411 dp, and 164.57 is cut to 164; with no density reported, 1080 px gives 432.
    return static_cast<int>(static_cast<float>(screenWidthPixels) / dpi * 160.0f * 0.4f);
}

void SmallBanner::CreateBannerView() {
    Log::Info("Creating banner view.");
    // A value other than bannerId2 falls back to the first unit.
    adUnitId = adUnitIdE == adIdEnum::bannerId2 ? AdsIDS::smallBanner2ID() : AdsIDS::smallBannerID();
    // The width is measured at creation, so it follows the screen as it is at that moment.
    const int width = WidthDp(Engine::Screen::width(), Engine::Screen::dpi());
    MakeView(adUnitId, Engine::AdSize::CurrentOrientationAnchoredAdaptive(width), adPosition);
    Log::Info("Banner view created.");
}

void BigBanner::CreateBannerView() {
    Log::Info("Creating banner view.");
    MakeView(AdsIDS::bigBannerID(), Engine::AdSize::MediumRectangle, Engine::AdPosition::BottomLeft);
    Log::Info("Banner view created.");
}

void SmallBannerDefBK::CreateBannerView() {
    Log::Info("Creating banner view.");
    MakeView(AdsIDS::smallBannerID(), Engine::AdSize::Banner, Engine::AdPosition::TopRight);
    Log::Info("Banner view created.");
}

}  // namespace Game::Ads
