#pragma once
// The in-play ad timer. Only its countdown start exists so far; the interstitial it leads to comes with the
// advertising and analytics subsystem.
#include "engine/core/Behaviour.h"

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
