#pragma once
// Shows the big banner while its object is enabled and hides it when disabled; sets no banner-return flag.
#include "engine/core/Behaviour.h"

namespace Game::Ads {

class ShowBigBanner : public Engine::Behaviour {
    ENGINE_COMPONENT(ShowBigBanner)
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game::Ads
