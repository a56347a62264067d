#pragma once
// Asks for an interstitial 2 s of real time after its object is enabled, then switches the object off 0.8 s later.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Game::Ads {

class ShowAdOnEnable : public Engine::Behaviour {
    ENGINE_COMPONENT(ShowAdOnEnable)
public:
    static constexpr float AdDelay = 2.0f;
    static constexpr float OffDelay = 0.8f;

    void OnEnable() override;

private:
    Engine::Routine ShowAd();
};

}  // namespace Game::Ads
