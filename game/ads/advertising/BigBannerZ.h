#pragma once
// The big-banner trigger of a screen: shows the big banner while enabled, under the remote switches, and hides
// it when disabled. Its flag tells the ad manager to bring the big banner back after an interstitial.
#include "engine/core/Behaviour.h"

namespace Game::Ads {

class BigBannerZ : public Engine::Behaviour {
    ENGINE_COMPONENT(BigBannerZ)
public:
    // A big-banner trigger shows the big banner; cleared when any big-banner trigger is disabled.
    static inline bool bBannerActive = false;

    // Unless the first run goes without ads or DisableAllADS or DisableMRec: sets bBannerActive and asks the ad
    // manager for the big banner.
    static void showMRec();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game::Ads
