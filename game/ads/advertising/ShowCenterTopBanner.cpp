/*
 * Forwards this object's enable and disable to the ad manager's small banner calls, and does
 * nothing without a manager.
 */
#include "game/ads/advertising/ShowCenterTopBanner.h"

#include "game/ads/advertising/Q7AdManager.h"

namespace Game::Ads {

void ShowCenterTopBanner::OnEnable() {
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->ShowSmallBanner();
}

void ShowCenterTopBanner::OnDisable() {
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->HideSmallBanner();
}

}  // namespace Game::Ads
