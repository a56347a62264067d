/*
 * Asks for an interstitial, either directly or from a routine that frames the request with a
 * loading panel.
 */
#include "game/ads/InterstialAdZ.h"

#include "game/ads/GP_AD.h"
#include "game/ads/GameUtils.h"
#include "game/ads/advertising/Q7AdManager.h"

namespace Game::Ads {

void InterstialAdZ::playAd() {
    // An inactive object takes the direct path even when it has a panel.
    if (loadingPanel.Get() && gameObject()->activeInHierarchy()) {
        StartRoutine(PanelThenAd());
        return;
    }
    RequestAd();
}

Engine::Routine InterstialAdZ::PanelThenAd() {
    if (Engine::GameObject* panel = loadingPanel.Get()) panel->SetActive(true);
    co_await Engine::WaitRealSeconds(PanelLeadTime);
    RequestAd();
    co_await Engine::WaitRealSeconds(PanelLeadTime);
    // Fetched again because the panel may be gone after the waits.
    if (Engine::GameObject* panel = loadingPanel.Get()) panel->SetActive(false);
}

void InterstialAdZ::RequestAd() {
    // Comes before the switch check, so the countdown restarts even when interstitials are
    // disabled.
    if (GP_AD* timer = GP_AD::Instance()) timer->ResetAdsTime();
    if (GameUtils::DisableInterstitial) return;
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->ShowAdmobInterstitial();
}

}  // namespace Game::Ads
