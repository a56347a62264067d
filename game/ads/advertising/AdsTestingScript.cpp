/*
 * Passes a test panel's presses to the ad manager and the network's inspector. The button methods
 * are registered by name, and without a live manager a press for an ad shows nothing.
 */
#include "game/ads/advertising/AdsTestingScript.h"

#include "game/ads/advertising/Q7AdManager.h"

#include "engine/core/Log.h"
#include "engine/services/AdNetwork.h"

namespace Game::Ads {

void AdsTestingScript::DeclareMessages(Engine::MessageTable& table) {
    table.Add("ShowAdmobInter", &AdsTestingScript::ShowAdmobInter);
    table.Add("ShowRewardedAd", &AdsTestingScript::ShowRewardedAd);
    table.Add("OnButtonClick", &AdsTestingScript::OnButtonClick);
}

void AdsTestingScript::Start() {
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->ShowSmallBanner();
}

void AdsTestingScript::ShowAdmobInter() {
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->ShowAdmobInterstitial();
}

void AdsTestingScript::ShowRewardedAd() {
    // Subscribed before the show call, so a reward raised during that call already finds the
    // handler.
    Q7AdManager::OnRewardedAdCompleteEvent += Engine::Delegate<>(this, &AdsTestingScript::OnRewardedAdDone);
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->ShowAdmobRewardedAd();
}

void AdsTestingScript::OnRewardedAdDone() { Engine::Log::Info("Give Me Reward, Son"); }

void AdsTestingScript::OnDisable() {
    Q7AdManager::OnRewardedAdCompleteEvent -= Engine::Delegate<>(this, &AdsTestingScript::OnRewardedAdDone);
}

void AdsTestingScript::OnButtonClick() {
    // The inspector's result, error or none, is ignored.
    Engine::AdNetwork::OpenAdInspector([](const Engine::AdInspectorError*) {});
}

}  // namespace Game::Ads
