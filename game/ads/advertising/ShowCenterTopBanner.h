#pragma once
// Shows the small banners while its object is enabled and hides them when disabled; no switch or flag of its own
// (the ad manager still applies DisableAllADS).
#include "engine/core/Behaviour.h"

namespace Game::Ads {

class ShowCenterTopBanner : public Engine::Behaviour {
    ENGINE_COMPONENT(ShowCenterTopBanner)
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game::Ads
