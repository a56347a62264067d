#pragma once
// A tester's panel: the small banners on start, buttons for an interstitial and a rewarded video through the
// ad manager, and the ad network's inspector.
#include "engine/core/Behaviour.h"

namespace Game::Ads {

class AdsTestingScript : public Engine::Behaviour {
    ENGINE_COMPONENT(AdsTestingScript)
public:
    void ShowAdmobInter();
    // Each press adds the test handler once more, as the panel always did: two presses log each reward twice.
    void ShowRewardedAd();
    void OnRewardedAdDone();
    void OnButtonClick();

    static void DeclareMessages(Engine::MessageTable& table);
    void Start() override;
    void OnDisable() override;
};

}  // namespace Game::Ads
