/*
 * WatchAd subscribes before it asks for the ad, so a completion raised during that call is still
 * heard; AssignReward then removes the subscription and does nothing else.
 */
#include "game/ads/offers/WatchInventoryAd.h"

#include "game/ads/advertising/Q7AdManager.h"

namespace Game::Ads {

void WatchInventoryAd::DeclareMessages(Engine::MessageTable& table) { table.Add("WatchAd", &WatchInventoryAd::WatchAd); }

void WatchInventoryAd::WatchAd() {
    Q7AdManager::OnRewardedAdCompleteEvent += Engine::Delegate<>(this, &WatchInventoryAd::AssignReward);
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->ShowAdmobRewardedAd();
}

void WatchInventoryAd::AssignReward() {
    Q7AdManager::OnRewardedAdCompleteEvent -= Engine::Delegate<>(this, &WatchInventoryAd::AssignReward);
}

}  // namespace Game::Ads
