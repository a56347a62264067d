/*
 * Presents the wheel's win and trades a rewarded video for another spin. Enabling the panel shows
 * and saves the amount and subscribes to the ad manager; WatchAd merely asks for the video, and
 * the completion event leads to OnRewardAdDone, which resets the wheel and closes the panel.
 */
#include "game/economy/SpinWheelRewardPanel.h"

#include "game/ads/RewardTypeE.h"
#include "game/ads/advertising/Q7AdManager.h"
#include "game/ads/analytics/GameUtils.h"
#include "game/economy/SpinWheel.h"
#include "game/foundation/AppPreferences.h"

#include "engine/core/GameObject.h"

namespace Game::Shop {

using Game::Ads::Q7AdManager;
using Game::GlobalComponent::AppPreferences;

void SpinWheelRewardPanel::DeclareMessages(Engine::MessageTable& table) {
    table.Add("WatchAd", &SpinWheelRewardPanel::WatchAd);
    table.Add("OnRewardAdDone", &SpinWheelRewardPanel::OnRewardAdDone);
    table.Add("DisableScreenPopup", &SpinWheelRewardPanel::DisableScreenPopup);
}

void SpinWheelRewardPanel::OnEnable() {
    const int amount = spinWheel ? spinWheel->rewardXAmount : 0;
    if (Engine::UI::Text* text = rewardText.Get())
        text->SetText("YOU GOT\n<color=green>$" + std::to_string(amount) + "</color>\nIN GAME CASH");
    // Each enabling adds the amount once: 500 stored and a win of 250 give 750. The wheel adds the
    // same win to the Money counter by itself.
    AppPreferences::SetInt(SpinWheel::CoinsKey, AppPreferences::GetInt(SpinWheel::CoinsKey, 0) + amount);
    AppPreferences::Save();
    Q7AdManager::OnRewardedAdCompleteEvent += Engine::Delegate<>(this, &SpinWheelRewardPanel::OnRewardAdDone);
}

void SpinWheelRewardPanel::OnDisable() {
    // Must name the same object and method as the subscription in OnEnable, so that a hidden panel
    // no longer reacts to completed videos.
    Q7AdManager::OnRewardedAdCompleteEvent -= Engine::Delegate<>(this, &SpinWheelRewardPanel::OnRewardAdDone);
}

void SpinWheelRewardPanel::WatchAd() {
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->ShowAdmobRewardedAd();
}

void SpinWheelRewardPanel::OnRewardAdDone() {
    if (SpinWheel* wheel = spinWheel.Get()) {
        wheel->watchedRewardedAd = true;
        wheel->ResetSpinWheel();
    }
    // The method is found by this string, so it has to match the name registered in
    // DeclareMessages.
    Invoke("DisableScreenPopup", 0.2f);
    Game::Ads::GameUtils::Log_RewardVideo(Game::Ads::RewardTypeE::spinWheel);
}

void SpinWheelRewardPanel::DisableScreenPopup() { gameObject()->SetActive(false); }

}  // namespace Game::Shop
