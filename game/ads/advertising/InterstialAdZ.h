#pragma once
// The interstitial trigger: ShowInterstitial is the common way to ask for an interstitial (the remote switches
// apply, the in-play ad countdown restarts, the ad manager shows or loads one). A trigger asks when it is enabled
// unless it is manual; playAd asks on demand, with its loading panel shown around the ad when it has one.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Game::Ads {

class InterstialAdZ : public Engine::Behaviour {
    ENGINE_COMPONENT(InterstialAdZ)
public:
    // Seconds of real time the loading panel shows before the ad and stays after it.
    static constexpr float PanelLeadTime = 1.0f;

    // No interstitial when enabled (the trigger acts only through playAd).
    bool manual = false;
    // Shown around the interstitial of playAd; optional.
    Engine::Ref<Engine::GameObject> panelLoading;

    // Unless DisableInterstitial or DisableAllADS: restarts the in-play countdown (whether or not an ad is
    // ready) and asks the ad manager.
    static void ShowInterstitial();
    void playAd();

    static void DeclareMessages(Engine::MessageTable& table);
    void OnEnable() override;

private:
    Engine::Routine LoadingRoutine();
};

}  // namespace Game::Ads
