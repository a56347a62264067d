#include "game/ads/advertising/InterstialAdZ.h"

#include "game/ads/analytics/GameUtils.h"
#include "game/ads/advertising/GP_AD.h"
#include "game/ads/advertising/Q7AdManager.h"
#include "game/foundation/Debugg.h"

#include "engine/math/Color.h"

namespace Game::Ads {

void InterstialAdZ::DeclareMessages(Engine::MessageTable& table) { table.Add("playAd", &InterstialAdZ::playAd); }

void InterstialAdZ::ShowInterstitial() {
    Game::GlobalComponent::Debugg::LogColor("inter ad call", Engine::Color::yellow, nullptr);
    // A switched-off interstitial is no request: the countdown to the in-play break runs on.
    if (GameUtils::DisableInterstitial || GameUtils::DisableAllADS) return;
    if (GP_AD* timer = GP_AD::Instance()) timer->ResetAdsTime();
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->ShowAdmobInterstitial();
}

void InterstialAdZ::OnEnable() {
    if (!manual) ShowInterstitial();
}

void InterstialAdZ::playAd() {
    // The routine needs an active host; without one the ad is asked for at once.
    if (panelLoading.Get() && gameObject()->activeInHierarchy() && enabled()) {
        StartRoutine(LoadingRoutine());
        return;
    }
    ShowInterstitial();
}

// Real time, so it runs while the game is paused too.
Engine::Routine InterstialAdZ::LoadingRoutine() {
    if (Engine::GameObject* panel = panelLoading.Get()) panel->SetActive(true);
    co_await Engine::WaitRealSeconds(PanelLeadTime);
    ShowInterstitial();
    co_await Engine::WaitRealSeconds(PanelLeadTime);
    if (Engine::GameObject* panel = panelLoading.Get()) panel->SetActive(false);
}

}  // namespace Game::Ads
