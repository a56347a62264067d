#pragma once
// A button that pays 400 money for a rewarded video through the static facade ADWRAPPER; the facade never has a
// video ready, so the button stays non-interactable and never pays.
#include "game/foundation/SlowUpdateProc.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

namespace Game::GlobalComponent {

class Coin_Rewarded : public Engine::Behaviour {
    ENGINE_COMPONENT(Coin_Rewarded)
public:
    static constexpr int RewardMoney = 400;

    SlowUpdateProc slowUpdateProc;
    Engine::Ref<Engine::UI::Button> RewardButton;

    void ShowRewardedAd();
    void OnRewardedAdDone();

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void SlowUpdate();
    Engine::Routine Reward();
};

}  // namespace Game::GlobalComponent
