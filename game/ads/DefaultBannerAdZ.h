#pragma once
// The default small-banner trigger of a screen. It declares the banner-return flag the ad manager reads after
// an interstitial.
#include "engine/core/Behaviour.h"

namespace Game::Ads {

class DefaultBannerAdZ : public Engine::Behaviour {
    ENGINE_COMPONENT(DefaultBannerAdZ)
public:
    // A default-banner trigger has shown the small banners; never cleared.
    static inline bool dBannerActive = false;
};

}  // namespace Game::Ads
