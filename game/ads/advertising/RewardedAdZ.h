#pragma once
// The rewarded trigger of an offer button: asks the ad manager for a video (optionally after a confirm panel)
// and runs its onVideoSuccessful list when the video pays. It listens to the manager's completion event only
// while its own request has a video showing, so another offer's video never pays it.
#include "game/ads/RewardTypeE.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

namespace Game::Ads {

class RewardedAdZ : public Engine::Behaviour {
    ENGINE_COMPONENT(RewardedAdZ)
public:
    // The reward kind reported to analytics.
    RewardTypeE rewardType = RewardTypeE::none;
    // Run when the video is asked for, and when its reward is earned (they pay the actual reward).
    Engine::BindingEvent<> onVideoCall;
    Engine::BindingEvent<> onVideoSuccessful;
    // Read by no operation.
    bool test = false;
    // Optional: opened first; its yes button calls showRewardVideo_confirmedYes_result.
    Engine::Ref<Engine::GameObject> confirmPanel;
    // Optional: the notice that no video is available.
    Engine::Ref<Engine::GameObject> adNANotifier;

    void callForVideo_ConfirmPanel();
    void callForVideoAd();
    // True when a video shows.
    bool callForVideoAd_result();
    // As callForVideoAd_result; shows adNANotifier when no video shows.
    void showRewardVideo_confirmedYes_result();
    // The completion handler: runs onVideoSuccessful, stops listening and logs the reward kind.
    void videoSuccessfulFunc();
    // Adds to the player's money and saves the counters (for the editor-wired lists).
    void AddMoney(int amount);

    static void DeclareMessages(Engine::MessageTable& table);
    void OnDisable() override;

private:
    void Unsubscribe();
};

}  // namespace Game::Ads
