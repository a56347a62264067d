/*
 * Asks the ad manager for a rewarded video and collects the chosen day's reward when it completes.
 * WatchVideo stores the day and subscribes, Reward_Given pays, and every way out, including
 * disabling the object, goes through Unsubscribe.
 */
#include "game/ads/offers/RewardedVideo_onDailyReward.h"

#include "game/ads/advertising/Q7AdManager.h"
#include "game/ads/analytics/GameUtils.h"
#include "game/economy/DailyRewardsManager.h"

namespace Game::Ads {

void RewardedVideo_onDailyReward::DeclareMessages(Engine::MessageTable& table) {
    table.Add("WatchVideo", &RewardedVideo_onDailyReward::WatchVideo);
}

void RewardedVideo_onDailyReward::WatchVideo(int dayIndex) {
    // The completion event carries no argument, so the day is kept here for Reward_Given.
    RewardNo = dayIndex;
    // Subscribed just before asking and only while this video shows.
    Q7AdManager::OnRewardedAdCompleteEvent += Engine::Delegate<>(this, &RewardedVideo_onDailyReward::Reward_Given);
    Q7AdManager* ads = Q7AdManager::Instance();
    if (ads && ads->ShowAdmobRewardedAd_result()) return;
    // Reached when there is no ad manager or it could not show a video.
    Unsubscribe();
    if (Engine::GameObject* notice = videoNAMsg.Get()) notice->SetActive(true);
}

void RewardedVideo_onDailyReward::Reward_Given() {
    // Unsubscribes before paying, so that a later completion event does not collect the day again.
    Unsubscribe();
    if (Game::Shop::DailyRewardsManager* rewards = rewardManager.Get()) rewards->CollectDailyReward(RewardNo);
    GameUtils::Log_RewardVideo(RewardTypeE::nextDayDR);
}

void RewardedVideo_onDailyReward::OnDisable() { Unsubscribe(); }

void RewardedVideo_onDailyReward::Unsubscribe() {
    while (Q7AdManager::OnRewardedAdCompleteEvent.Remove(
        Engine::Delegate<>(this, &RewardedVideo_onDailyReward::Reward_Given))) {
    }
}

}  // namespace Game::Ads
