/*
 * Forwards a button press to the ad facade and, when the facade's completion event fires, pays the
 * money from a routine. The completion subscription lasts from OnEnable to OnDisable. The button's
 * state is polled from FixedUpdate through slowUpdateProc, which Awake has to build first.
 */
#include "game/ads/offers/Coin_Rewarded.h"

#include "game/ads/advertising/ADWRAPPER.h"
#include "game/foundation/PlayerInfoManager.h"

#include "engine/core/Time.h"

namespace Game::GlobalComponent {

using Game::Ads::ADWRAPPER;
using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;

void Coin_Rewarded::DeclareMessages(Engine::MessageTable& table) {
    table.Add("ShowRewardedAd", &Coin_Rewarded::ShowRewardedAd);
}

void Coin_Rewarded::Awake() { slowUpdateProc = SlowUpdateProc([this] { SlowUpdate(); }, 1.0f); }

void Coin_Rewarded::OnEnable() {
    ADWRAPPER::OnRewardedAdCompleteEvent += Engine::Delegate<>(this, &Coin_Rewarded::OnRewardedAdDone);
}

void Coin_Rewarded::OnDisable() {
    ADWRAPPER::OnRewardedAdCompleteEvent -= Engine::Delegate<>(this, &Coin_Rewarded::OnRewardedAdDone);
}

void Coin_Rewarded::FixedUpdate() { slowUpdateProc.ProceedOnFixedUpdate(); }

void Coin_Rewarded::SlowUpdate() {
    if (Engine::UI::Button* button = RewardButton.Get()) button->SetInteractable(ADWRAPPER::IsRewardReady());
}

void Coin_Rewarded::ShowRewardedAd() { ADWRAPPER::ShowAdmobRewardedAd(); }

void Coin_Rewarded::OnRewardedAdDone() { StartRoutine(Reward()); }

Engine::Routine Coin_Rewarded::Reward() {
    // This wait runs on real time, so it ends even if the game is still paused at time scale 0.
    // The scale has to be back at 1 before the next wait, which counts game time and would not
    // finish at 0.
    co_await Engine::WaitRealSeconds(0.1f);
    Engine::Time::SetTimeScale(1.0f);
    co_await Engine::WaitSeconds(1.0f);
    if (PlayerInfoManager* info = PlayerInfoManager::Instance()) {
        info->ChangeInfoValue(PlayerInfoType::Money, RewardMoney, false);
        info->SaveAllInfoValues();
    }
}

}  // namespace Game::GlobalComponent
