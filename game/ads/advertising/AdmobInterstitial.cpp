/*
 * Takes one interstitial at a time through load, show, close and reload. Start schedules the first
 * load by message name; LoadAd drops the held ad and asks the network, and the answer reaches
 * Loaded, which keeps the ad and hooks its events. ShowAd leaves the ad held, and the close event
 * starts the next load.
 */
#include "game/ads/advertising/AdmobInterstitial.h"

#include "game/ads/analytics/GameUtils.h"
#include "game/ads/advertising/AdsIDS.h"
#include "game/ads/advertising/Q7AdManager.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace Game::Ads {

using Engine::Log;

void AdmobInterstitial::DeclareMessages(Engine::MessageTable& table) {
    // Invoke in Start finds the method by this string, so the two spellings must match.
    table.Add("FirstLoad", &AdmobInterstitial::FirstLoad);
}

void AdmobInterstitial::Start() { Invoke("FirstLoad", FirstLoadDelay); }

// The remote switches arrive after start-up: the first load asks them when it is due.
void AdmobInterstitial::FirstLoad() {
    // The switch is asked here and not in LoadAd, so a direct LoadAd call loads whatever the
    // switch says.
    if (!GameUtils::DisableAllADS) LoadAd();
}

void AdmobInterstitial::LoadAd() {
    if (_interstitialAd) DestroyAd();
    Log::Info("Loading interstitial ad.");
    // The answer may come after this component is gone. The reference then yields null, and the
    // late ad is destroyed instead of being handed to a dead holder.
    Engine::Ref<AdmobInterstitial> self(this);
    Engine::InterstitialAd::Load(AdsIDS::interstitialAdID(), Engine::AdRequest{},
                                 [self](std::shared_ptr<Engine::InterstitialAd> ad, const Engine::LoadAdError* error) {
                                     if (AdmobInterstitial* holder = self.Get()) holder->Loaded(std::move(ad), error);
                                     else if (ad) ad->Destroy();
                                 });
}

void AdmobInterstitial::Loaded(std::shared_ptr<Engine::InterstitialAd> ad, const Engine::LoadAdError* error) {
    if (error) {
        Log::Error("Interstitial ad failed to load an ad with error : {}", error->ToString());
        // What is held stays as it was and no retry is scheduled; the next load needs another
        // LoadAd call.
        return;
    }
    if (!ad) {
        Log::Error("Unexpected error: Interstitial load event fired with null ad and null error.");
        return;
    }
    Log::Info("Interstitial ad loaded with response : {}", ad->GetResponseInfo().ToString());
    // Two LoadAd calls before any answer both find nothing to drop; the first answer is kept, and
    // the second destroys it here, so one ad stays held.
    if (_interstitialAd) _interstitialAd->Destroy();  // a load answered after a newer one began
    _interstitialAd = std::move(ad);
    RegisterEventHandlers(*_interstitialAd);
}

void AdmobInterstitial::DestroyAd() {
    if (!_interstitialAd) return;
    Log::Info("Destroying interstitial ad.");
    _interstitialAd->Destroy();
    _interstitialAd.reset();
}

void AdmobInterstitial::ShowAd() {
    // Also false for a held ad that can no longer be shown. Nothing is loaded from here.
    if (!isReady()) {
        Log::Error("Interstitial ad is not ready yet.");
        return;
    }
    Log::Info("Showing interstitial ad.");
    _interstitialAd->Show();
}

void AdmobInterstitial::LogResponseInfo() {
    if (_interstitialAd) Log::Info("{}", _interstitialAd->GetResponseInfo().ToString());
}

void AdmobInterstitial::RegisterEventHandlers(Engine::InterstitialAd& ad) {
    ad.OnAdPaid += Engine::Delegate<Engine::AdValue>(this, &AdmobInterstitial::OnPaid);
    ad.OnAdImpressionRecorded += Engine::Delegate<>(this, &AdmobInterstitial::OnImpression);
    ad.OnAdClicked += Engine::Delegate<>(this, &AdmobInterstitial::OnClicked);
    ad.OnAdFullScreenContentOpened += Engine::Delegate<>(this, &AdmobInterstitial::OnOpened);
    ad.OnAdFullScreenContentClosed += Engine::Delegate<>(this, &AdmobInterstitial::OnClosed);
    ad.OnAdFullScreenContentFailed += Engine::Delegate<const Engine::AdError&>(this, &AdmobInterstitial::OnFailedToOpen);
}

void AdmobInterstitial::OnPaid(Engine::AdValue value) {
    Log::Info("Interstitial ad paid {} {}.", value.valueMicros, value.currencyCode);
}
void AdmobInterstitial::OnImpression() { Log::Info("Interstitial ad recorded an impression."); }
void AdmobInterstitial::OnClicked() { Log::Info("Interstitial ad was clicked."); }
void AdmobInterstitial::OnOpened() { Log::Info("Interstitial ad full screen content opened."); }

void AdmobInterstitial::OnClosed() {
    Log::Info("Interstitial ad full screen content closed.");
    // The reload comes first: when the manager is told, the closed ad is already dropped and the
    // next one requested.
    LoadAd();
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->interClose();
}

void AdmobInterstitial::OnFailedToOpen(const Engine::AdError& error) {
    Log::Error("Interstitial ad failed to open full screen content with error : {}", error.ToString());
}

}  // namespace Game::Ads
