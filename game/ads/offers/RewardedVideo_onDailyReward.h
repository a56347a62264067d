#pragma once
// The daily calendar's "watch a video" option: pays the chosen day through the ad manager's rewarded video. It
// listens to the completion event only while its own video shows, so another offer's video never collects it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::Shop {
class DailyRewardsManager;
}

namespace Game::Ads {

class RewardedVideo_onDailyReward : public Engine::Behaviour {
    ENGINE_COMPONENT(RewardedVideo_onDailyReward)
public:
    Engine::Ref<Game::Shop::DailyRewardsManager> rewardManager;
    // Shown when no video can be shown.
    Engine::Ref<Engine::GameObject> videoNAMsg;
    // The day being rewarded.
    int RewardNo = 0;

    void WatchVideo(int dayIndex);
    void Reward_Given();

    static void DeclareMessages(Engine::MessageTable& table);
    void OnDisable() override;

private:
    void Unsubscribe();
};

}  // namespace Game::Ads
