/*
 * Ties the ad manager's big banner to this object's enabled state; without a manager both handlers
 * do nothing.
 */
#include "game/ads/advertising/ShowBigBanner.h"

#include "game/ads/advertising/Q7AdManager.h"

namespace Game::Ads {

void ShowBigBanner::OnEnable() {
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->ShowBigBanner();
}

void ShowBigBanner::OnDisable() {
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->HideBigBanner();
}

}  // namespace Game::Ads
