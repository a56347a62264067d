#pragma once
// A button that pays 1 gem for a rewarded video through the static facade ADWRAPPER; its readiness is refreshed
// every second while enabled. The facade never has a video ready, so it never pays.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

namespace Game::Ads {

class Gem_Rewarded : public Engine::Behaviour {
    ENGINE_COMPONENT(Gem_Rewarded)
public:
    Engine::Ref<Engine::UI::Button> RewardButton;

    void ShowRewardedAd();
    void OnRewardedAdDone();

    static void DeclareMessages(Engine::MessageTable& table);
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Readiness();
    Engine::Routine Reward();
};

}  // namespace Game::Ads
