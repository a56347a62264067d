/*
 * Turns a screen being enabled, or a playAd message, into one request for the small banners, and
 * leaves behind the flag that Q7AdManager::restoreInterAds reads.
 */
#include "game/ads/advertising/DefaultBannerAdZ.h"

#include "game/ads/analytics/GameUtils.h"
#include "game/ads/advertising/Q7AdManager.h"
#include "game/foundation/Debugg.h"

#include "engine/core/GameObject.h"

#include <string>

namespace Game::Ads {

void DefaultBannerAdZ::DeclareMessages(Engine::MessageTable& table) { table.Add("playAd", &DefaultBannerAdZ::playAd); }

void DefaultBannerAdZ::OnEnable() {
    if (!manual) showBanner();
}

void DefaultBannerAdZ::showBanner() {
    if (GameUtils::isFirstTimeNoAd() || GameUtils::DisableAllADS || GameUtils::DisableBanner) return;
    // Set before the manager is looked up, so the wish for banners is remembered even when no
    // manager is live.
    dBannerActive = true;
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->ShowSmallBanner();
}

void DefaultBannerAdZ::playAd() {
    Game::GlobalComponent::Debugg::Log(gameObject()->name() + " manual bannerAd");
    showBanner();
}

}  // namespace Game::Ads
