#pragma once
// An interstitial trigger placed in a scene (the hero's vehicle entry uses one): with its loading panel it shows
// the panel, asks for the interstitial after 1 s of real time and hides the panel 1 s later; without a panel it
// asks at once.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Game::Ads {

class InterstialAdZ : public Engine::Behaviour {
    ENGINE_COMPONENT(InterstialAdZ)
public:
    static constexpr float PanelLeadTime = 1.0f;

    Engine::Ref<Engine::GameObject> loadingPanel;

    void playAd();

private:
    Engine::Routine PanelThenAd();
    // Resets the in-play ad timer and asks the ad manager, unless the remote switches forbid it.
    void RequestAd();
};

}  // namespace Game::Ads
