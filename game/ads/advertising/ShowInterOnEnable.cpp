/*
 * Restarts the ad countdown and then asks for an interstitial, so the countdown starts over
 * whether or not an ad shows.
 */
#include "game/ads/advertising/ShowInterOnEnable.h"

#include "game/ads/analytics/GameUtils.h"
#include "game/ads/advertising/GP_AD.h"
#include "game/ads/advertising/Q7AdManager.h"

namespace Game::Ads {

void ShowInterOnEnable::OnEnable() {
    if (GameUtils::DisableAllADS) return;
    if (GP_AD* timer = GP_AD::Instance()) timer->ResetAdsTime();
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->ShowAdmobInterstitial();
}

}  // namespace Game::Ads
