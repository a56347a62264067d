#pragma once
// The counted cheat path's video front: no rewarded video is ever offered through it, so a request always
// shows the not-available panel.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

namespace Game::Ads {

class rewardVideoControllerZ : public Engine::Behaviour {
    ENGINE_COMPONENT(rewardVideoControllerZ)
public:
    Engine::BindingEvent<> videoSuccessEvent;
    Engine::Ref<Engine::GameObject> RewardPanel;
    Engine::Ref<Engine::GameObject> RewardNotAvailablePanel;
    // The cheat of the last request.
    static inline int itemID = 0;

    void activeRewardPanel(int cheat);
    void WatchRewardedAd();
    void giveReward();
    void AddMoney(int amount);

    static void DeclareMessages(Engine::MessageTable& table);
};

}  // namespace Game::Ads
