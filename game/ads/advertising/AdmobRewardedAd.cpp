/*
 * Keeps a rewarded video loaded and reports the earned reward. Start schedules LoadAd by message
 * name, the network's answer reaches Loaded, and Loaded hooks the events, whose close handler
 * calls LoadAd again. The reward takes a separate path: the callback given to Show raises the
 * static event, whatever the close handler does.
 */
#include "game/ads/advertising/AdmobRewardedAd.h"

#include "game/ads/analytics/GameUtils.h"
#include "game/ads/advertising/AdsIDS.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace Game::Ads {

using Engine::Log;

void AdmobRewardedAd::DeclareMessages(Engine::MessageTable& table) { table.Add("LoadAd", &AdmobRewardedAd::LoadAd); }

void AdmobRewardedAd::Start() { Invoke("LoadAd", FirstLoadDelay); }

void AdmobRewardedAd::LoadAd() {
    // Both the timed first load and the reload after a close pass this check. It comes before the
    // drop below, so with ads off a load request leaves a held video in place.
    if (GameUtils::DisableAllADS) return;
    if (_rewardedAd) DestroyAd();
    Log::Error("Loading rewarded ad.");
    // Lets the answer find out whether this holder still exists; if not, the arriving video is
    // destroyed at once.
    Engine::Ref<AdmobRewardedAd> self(this);
    Engine::RewardedAd::Load(AdsIDS::rewardedAdID(), Engine::AdRequest{},
                             [self](std::shared_ptr<Engine::RewardedAd> ad, const Engine::LoadAdError* error) {
                                 if (AdmobRewardedAd* holder = self.Get()) holder->Loaded(std::move(ad), error);
                                 else if (ad) ad->Destroy();
                             });
}

void AdmobRewardedAd::Loaded(std::shared_ptr<Engine::RewardedAd> ad, const Engine::LoadAdError* error) {
    if (error) {
        Log::Error("Rewarded ad failed to load an ad with error : {}", error->ToString());
        // No retry is scheduled and a held video stays; the next attempt needs another LoadAd
        // call.
        return;
    }
    if (!ad) {
        Log::Error("Unexpected error: Rewarded load event fired with null ad and null error.");
        return;
    }
    // Only now is the load a success (not when it was asked for).
    Log::Error("===============rewarded ad loaded successfully!===========");
    Log::Error("Rewarded ad loaded with response : {}", ad->GetResponseInfo().ToString());
    // Needed when two loads overlap: LoadAd found nothing to drop either time, so the second
    // answer must destroy the video the first one left.
    if (_rewardedAd) _rewardedAd->Destroy();
    _rewardedAd = std::move(ad);
    RegisterEventHandlers(*_rewardedAd);
}

void AdmobRewardedAd::DestroyAd() {
    if (!_rewardedAd) return;
    Log::Info("Destroying rewarded ad.");
    _rewardedAd->Destroy();
    _rewardedAd.reset();
}

void AdmobRewardedAd::ShowAd() {
    if (!isReady()) {
        Log::Error("Rewarded ad is not ready yet.");
        return;
    }
    Log::Info("Showing rewarded ad.");
    Log::Error("LE Showing rewarded ad.");
    // The callback captures nothing and reaches its listeners through the static event, so it does
    // not depend on this holder being alive when the reward arrives.
    _rewardedAd->Show([](const Engine::Reward& reward) {
        Log::Info("Rewarded ad granted a reward: {} {}", reward.amount, reward.type);
        // Listeners get no arguments: the amount and type go to the log only.
        if (!OnRewardedAdCompleted.empty()) OnRewardedAdCompleted.Invoke();
    });
}

void AdmobRewardedAd::LogResponseInfo() {
    if (_rewardedAd) Log::Info("{}", _rewardedAd->GetResponseInfo().ToString());
}

void AdmobRewardedAd::RegisterEventHandlers(Engine::RewardedAd& ad) {
    // The delegates point at this holder, so the video must not outlast it; OnDestroy destroys the
    // held one.
    ad.OnAdPaid += Engine::Delegate<Engine::AdValue>(this, &AdmobRewardedAd::OnPaid);
    ad.OnAdImpressionRecorded += Engine::Delegate<>(this, &AdmobRewardedAd::OnImpression);
    ad.OnAdClicked += Engine::Delegate<>(this, &AdmobRewardedAd::OnClicked);
    ad.OnAdFullScreenContentOpened += Engine::Delegate<>(this, &AdmobRewardedAd::OnOpened);
    ad.OnAdFullScreenContentClosed += Engine::Delegate<>(this, &AdmobRewardedAd::OnClosed);
    ad.OnAdFullScreenContentFailed += Engine::Delegate<const Engine::AdError&>(this, &AdmobRewardedAd::OnFailedToOpen);
}

void AdmobRewardedAd::OnPaid(Engine::AdValue value) {
    Log::Info("Rewarded ad paid {} {}.", value.valueMicros, value.currencyCode);
}
void AdmobRewardedAd::OnImpression() { Log::Info("Rewarded ad recorded an impression."); }
void AdmobRewardedAd::OnClicked() { Log::Info("Rewarded ad was clicked."); }
void AdmobRewardedAd::OnOpened() { Log::Info("Rewarded ad full screen content opened."); }

void AdmobRewardedAd::OnClosed() {
    Log::Info("Rewarded ad full screen content closed.");
    // Follows a close whether or not a reward was earned; closing by itself grants nothing.
    LoadAd();
}

void AdmobRewardedAd::OnFailedToOpen(const Engine::AdError& error) {
    Log::Error("Rewarded ad failed to open full screen content with error : {}", error.ToString());
}

}  // namespace Game::Ads
