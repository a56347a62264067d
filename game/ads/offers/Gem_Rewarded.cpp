/*
 * Pays one gem when the ad facade reports a completed video. OnEnable subscribes to that event and
 * starts the polling loop for the button; OnDisable only removes the subscription.
 */
#include "game/ads/offers/Gem_Rewarded.h"

#include "game/ads/advertising/ADWRAPPER.h"
#include "game/foundation/PlayerInfoManager.h"

#include "engine/core/Time.h"

namespace Game::Ads {

using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;

void Gem_Rewarded::DeclareMessages(Engine::MessageTable& table) {
    table.Add("ShowRewardedAd", &Gem_Rewarded::ShowRewardedAd);
}

void Gem_Rewarded::OnEnable() {
    ADWRAPPER::OnRewardedAdCompleteEvent += Engine::Delegate<>(this, &Gem_Rewarded::OnRewardedAdDone);
    StartRoutine(Readiness());
}

void Gem_Rewarded::OnDisable() {
    ADWRAPPER::OnRewardedAdCompleteEvent -= Engine::Delegate<>(this, &Gem_Rewarded::OnRewardedAdDone);
}

Engine::Routine Gem_Rewarded::Readiness() {
    for (;;) {
        // The wait comes first, so the button keeps its initial state for the first second after
        // enabling.
        co_await Engine::WaitSeconds(1.0f);
        if (Engine::UI::Button* button = RewardButton.Get()) button->SetInteractable(ADWRAPPER::IsRewardReady());
    }
}

void Gem_Rewarded::ShowRewardedAd() { ADWRAPPER::ShowAdmobRewardedAd(); }

void Gem_Rewarded::OnRewardedAdDone() { StartRoutine(Reward()); }

Engine::Routine Gem_Rewarded::Reward() {
    // Waits in real time because the game may still be paused; the scale is then restored so that
    // the following game-time wait can end.
    co_await Engine::WaitRealSeconds(0.1f);
    Engine::Time::SetTimeScale(1.0f);
    co_await Engine::WaitSeconds(1.0f);
    if (PlayerInfoManager* info = PlayerInfoManager::Instance()) {
        info->ChangeInfoValue(PlayerInfoType::Gems, 1, false);
        // Saves straight after the change so that the gem is stored with the other player values.
        info->SaveAllInfoValues();
    }
}

}  // namespace Game::Ads
