/*
 * Ties the big banner to the time a screen is enabled, through the ad manager and a shared flag.
 */
#include "game/ads/advertising/BigBannerZ.h"

#include "game/ads/analytics/GameUtils.h"
#include "game/ads/advertising/Q7AdManager.h"

#include "engine/core/Log.h"

namespace Game::Ads {

void BigBannerZ::OnEnable() { showMRec(); }

void BigBannerZ::OnDisable() {
    Engine::Log::Error("hideBigBannerCall!");
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->HideBigBanner();
    bBannerActive = false;
}

void BigBannerZ::showMRec() {
    if (GameUtils::isFirstTimeNoAd() || GameUtils::DisableAllADS || GameUtils::DisableMRec) return;
    // Set even without a live manager: the flag records the request, not a visible banner.
    bBannerActive = true;
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->ShowBigBanner();
}

}  // namespace Game::Ads
