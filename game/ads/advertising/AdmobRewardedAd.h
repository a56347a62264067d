#pragma once
// The rewarded-video holder on the ad object: at most one loaded video. First load 2.5 s of game time after it
// starts, a reload after each close; no load while all ads are off. The earned reward is reported through the
// static OnRewardedAdCompleted (the ad manager passes it on at the end of the frame).
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/services/FullScreenAd.h"

#include <memory>
#include <string>

namespace Game::Ads {

class AdmobRewardedAd : public Engine::Behaviour {
    ENGINE_COMPONENT(AdmobRewardedAd)
public:
    static constexpr float FirstLoadDelay = 2.5f;

    // Raised when the player has earned the reward of a video.
    static inline Engine::Event<> OnRewardedAdCompleted;

    AdmobRewardedAd() = default;
    // A copy of the ad object's template starts without an ad.
    AdmobRewardedAd(const AdmobRewardedAd& other) : Engine::Behaviour(other) {}
    AdmobRewardedAd& operator=(const AdmobRewardedAd&) = delete;

    // Read by nothing: loads use the rewarded unit of the settings.
    std::string adUnitId;

    void LoadAd();
    void DestroyAd();
    // Shows the held video; without one that can show logs "Rewarded ad is not ready yet." at error level.
    void ShowAd();
    void LogResponseInfo();
    bool isReady() const { return _rewardedAd && _rewardedAd->CanShowAd(); }
    bool hasAd() const { return _rewardedAd != nullptr; }

    static void DeclareMessages(Engine::MessageTable& table);
    void Start() override;
    void OnDestroy() override { DestroyAd(); }

private:
    void Loaded(std::shared_ptr<Engine::RewardedAd> ad, const Engine::LoadAdError* error);
    void RegisterEventHandlers(Engine::RewardedAd& ad);
    void OnPaid(Engine::AdValue value);
    void OnImpression();
    void OnClicked();
    void OnOpened();
    void OnClosed();
    void OnFailedToOpen(const Engine::AdError& error);

    std::shared_ptr<Engine::RewardedAd> _rewardedAd;
};

}  // namespace Game::Ads
