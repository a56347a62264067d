#pragma once
// The old static ad facade, kept for the panels that still call it: it never has a video ready, shows nothing
// and never raises its completion callback.
#include "engine/core/Event.h"

namespace Game::Ads {

class ADWRAPPER {
public:
    static inline Engine::Event<> OnRewardedAdCompleteEvent;

    static bool IsRewardReady() { return false; }
    static void ShowAdmobRewardedAd() {}
};

}  // namespace Game::Ads
