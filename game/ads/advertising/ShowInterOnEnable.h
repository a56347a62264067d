#pragma once
// An interstitial whenever its object is enabled: only DisableAllADS stops it (not DisableInterstitial); the
// in-play ad countdown restarts with it.
#include "engine/core/Behaviour.h"

namespace Game::Ads {

class ShowInterOnEnable : public Engine::Behaviour {
    ENGINE_COMPONENT(ShowInterOnEnable)
public:
    void OnEnable() override;
};

}  // namespace Game::Ads
