/*
 * Runs a short routine on enable that waits, asks for an interstitial, waits again and switches
 * its own object off.
 */
#include "game/ads/advertising/ShowAdOnEnable.h"

#include "game/ads/advertising/InterstialAdZ.h"
#include "game/foundation/Debugg.h"

#include "engine/core/GameObject.h"

namespace Game::Ads {

void ShowAdOnEnable::OnEnable() { StartRoutine(ShowAd()); }

Engine::Routine ShowAdOnEnable::ShowAd() {
    // Real time ignores the time scale, so the delay also passes while the game is paused.
    co_await Engine::WaitRealSeconds(AdDelay);
    Game::GlobalComponent::Debugg::Log("inter called " + gameObject()->name());
    InterstialAdZ::ShowInterstitial();
    co_await Engine::WaitRealSeconds(OffDelay);
    gameObject()->SetActive(false);
}

}  // namespace Game::Ads
