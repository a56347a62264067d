#pragma once
// The interstitial holder on the ad object: at most one loaded interstitial. First load 5 s of game time after
// it starts (unless all ads are off by then); after each close it reloads and tells the ad manager, which
// brings the banners back.
#include "engine/core/Behaviour.h"
#include "engine/services/FullScreenAd.h"

#include <memory>
#include <string>

namespace Game::Ads {

class AdmobInterstitial : public Engine::Behaviour {
    ENGINE_COMPONENT(AdmobInterstitial)
public:
    static constexpr float FirstLoadDelay = 5.0f;

    AdmobInterstitial() = default;
    // A copy of the ad object's template starts without an ad.
    AdmobInterstitial(const AdmobInterstitial& other) : Engine::Behaviour(other) {}
    AdmobInterstitial& operator=(const AdmobInterstitial&) = delete;

    // Drops the held ad and asks for a new one.
    void LoadAd();
    void DestroyAd();
    // Shows the held ad; without one that can show logs "Interstitial ad is not ready yet." at error level.
    void ShowAd();
    void LogResponseInfo();
    // An ad is held and may still be shown.
    bool isReady() const { return _interstitialAd && _interstitialAd->CanShowAd(); }
    bool hasAd() const { return _interstitialAd != nullptr; }
    // The unit the held ad came from ("" without one).
    std::string adUnitId() const { return _interstitialAd ? _interstitialAd->adUnitId() : std::string(); }

    static void DeclareMessages(Engine::MessageTable& table);
    void Start() override;
    void OnDestroy() override { DestroyAd(); }

private:
    void FirstLoad();
    void Loaded(std::shared_ptr<Engine::InterstitialAd> ad, const Engine::LoadAdError* error);
    void RegisterEventHandlers(Engine::InterstitialAd& ad);
    void OnPaid(Engine::AdValue value);
    void OnImpression();
    void OnClicked();
    void OnOpened();
    void OnClosed();
    void OnFailedToOpen(const Engine::AdError& error);

    std::shared_ptr<Engine::InterstitialAd> _interstitialAd;
};

}  // namespace Game::Ads
