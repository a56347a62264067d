#pragma once
// The big-banner trigger of a screen. It declares the banner-return flag the ad manager reads after an
// interstitial.
#include "engine/core/Behaviour.h"

namespace Game::Ads {

class BigBannerZ : public Engine::Behaviour {
    ENGINE_COMPONENT(BigBannerZ)
public:
    // A big-banner trigger shows the big banner; cleared when any big-banner trigger is disabled.
    static inline bool bBannerActive = false;
};

}  // namespace Game::Ads
