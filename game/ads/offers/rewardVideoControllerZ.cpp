/*
 * Serves scene messages around a reward video: a request keeps its number in the static itemID,
 * shared by all instances, and opens a panel; giveReward tells the listeners and closes
 * RewardPanel; AddMoney credits and saves.
 */
#include "game/ads/offers/rewardVideoControllerZ.h"

#include "game/foundation/PlayerInfoManager.h"

#include "engine/core/Log.h"

namespace Game::Ads {

using Game::Character::PlayerInfoManager;

void rewardVideoControllerZ::DeclareMessages(Engine::MessageTable& table) {
    table.Add("activeRewardPanel", &rewardVideoControllerZ::activeRewardPanel);
    table.Add("WatchRewardedAd", &rewardVideoControllerZ::WatchRewardedAd);
    table.Add("giveReward", &rewardVideoControllerZ::giveReward);
    table.Add("AddMoney", &rewardVideoControllerZ::AddMoney);
}

void rewardVideoControllerZ::activeRewardPanel(int cheat) {
    itemID = cheat;
    // This front has no video to offer.
    constexpr bool videoAvailable = false;
    if (videoAvailable) {
        if (Engine::GameObject* panel = RewardPanel.Get()) panel->SetActive(true);
    } else if (Engine::GameObject* panel = RewardNotAvailablePanel.Get()) {
        panel->SetActive(true);
    }
}

void rewardVideoControllerZ::WatchRewardedAd() { Engine::Log::Info("call for add"); }

void rewardVideoControllerZ::giveReward() {
    // The listeners run before the panel is hidden, so they still find it as it was.
    videoSuccessEvent.Invoke();
    if (Engine::GameObject* panel = RewardPanel.Get()) panel->SetActive(false);
}

void rewardVideoControllerZ::AddMoney(int amount) {
    PlayerInfoManager* counters = PlayerInfoManager::Instance();
    // The save below needs the instance, so without one the balance is left alone too.
    if (!counters) return;
    PlayerInfoManager::SetMoney(PlayerInfoManager::Money() + amount);
    counters->SaveAllInfoValues();
}

}  // namespace Game::Ads
