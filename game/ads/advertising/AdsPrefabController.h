#pragma once
// On the ad object's template: the first copy made lives across scenes; a later copy (a scene that holds one
// loaded again) destroys itself, so there is only ever one ad object.
#include "engine/core/Behaviour.h"

namespace Game::Ads {

class AdsPrefabController : public Engine::Behaviour {
    ENGINE_COMPONENT(AdsPrefabController)
public:
    // A first copy has been kept (for the rest of the run).
    static bool created();

    void Awake() override;
};

}  // namespace Game::Ads
