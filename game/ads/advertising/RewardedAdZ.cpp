/*
 * Turns an offer button's press into a rewarded video request and passes the outcome to the lists
 * wired in the editor. The other entry points wrap callForVideoAd_result, the one place that
 * attaches the completion handler. The handler is detached when no video shows, after the reward
 * has run, or when the component is disabled.
 */
#include "game/ads/advertising/RewardedAdZ.h"

#include "game/ads/analytics/GameUtils.h"
#include "game/ads/advertising/Q7AdManager.h"
#include "game/foundation/PlayerInfoManager.h"

namespace Game::Ads {

using Game::Character::PlayerInfoManager;

void RewardedAdZ::DeclareMessages(Engine::MessageTable& table) {
    table.Add("callForVideo_ConfirmPanel", &RewardedAdZ::callForVideo_ConfirmPanel);
    table.Add("callForVideoAd", &RewardedAdZ::callForVideoAd);
    table.Add("showRewardVideo_confirmedYes_result", &RewardedAdZ::showRewardVideo_confirmedYes_result);
    table.Add("AddMoney", &RewardedAdZ::AddMoney);
}

void RewardedAdZ::callForVideo_ConfirmPanel() {
    Engine::GameObject* panel = confirmPanel.Get();
    // Without a confirm panel the video is asked for at once. That path shows no notice when no
    // video is found, because callForVideoAd drops the result.
    if (!panel) {
        callForVideoAd();
        return;
    }
    panel->SetActive(true);
    if (Engine::GameObject* notice = adNANotifier.Get()) notice->SetActive(false);
}

void RewardedAdZ::callForVideoAd() { (void)callForVideoAd_result(); }

bool RewardedAdZ::callForVideoAd_result() {
    onVideoCall.Invoke();
    Q7AdManager::resetRewardAction();
    // Subscribed just before asking, and only while a video of this request shows: a request that finds no video
    // must not be paid by the next video of another offer.
    Q7AdManager::OnRewardedAdCompleteEvent += Engine::Delegate<>(this, &RewardedAdZ::videoSuccessfulFunc);
    Q7AdManager* ads = Q7AdManager::Instance();
    // A missing manager counts as no video, so the handler attached above is detached again.
    const bool shown = ads && ads->ShowAdmobRewardedAd_result();
    if (!shown) Unsubscribe();
    return shown;
}

void RewardedAdZ::showRewardVideo_confirmedYes_result() {
    if (callForVideoAd_result()) return;
    if (Engine::GameObject* notice = adNANotifier.Get()) notice->SetActive(true);
}

void RewardedAdZ::videoSuccessfulFunc() {
    onVideoSuccessful.Invoke();
    Unsubscribe();
    GameUtils::Log_RewardVideo(rewardType);
}

// Does nothing without the player info instance, which the save needs. The amount is added as
// given, so a negative one lowers the money.
void RewardedAdZ::AddMoney(int amount) {
    PlayerInfoManager* info = PlayerInfoManager::Instance();
    if (!info) return;
    PlayerInfoManager::SetMoney(PlayerInfoManager::Money() + amount);
    info->SaveAllInfoValues();
}

void RewardedAdZ::OnDisable() { Unsubscribe(); }

void RewardedAdZ::Unsubscribe() {
    Q7AdManager::OnRewardedAdCompleteEvent -= Engine::Delegate<>(this, &RewardedAdZ::videoSuccessfulFunc);
}

}  // namespace Game::Ads
