#pragma once
// The in-play ad timer: starts its countdown; nothing more happens when it runs out.
#include "engine/core/Behaviour.h"

namespace Game::Ads {

class GP_AD : public Engine::Behaviour {
    ENGINE_COMPONENT(GP_AD)
public:
    // Game time the countdown to the next in-play ad runs from.
    float countdownStart = 0.0f;

    // The scene's timer, or null.
    static GP_AD* Instance();
    // Starts the countdown over.
    void ResetAdsTime();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Ads
