#include "game/interface/menus/ItemUnlockerOnRewarded.h"

#include "game/ads/advertising/Q7AdManager.h"
#include "game/interface/menus/CharacterSelection.h"
#include "game/interface/menus/MenuController.h"

#include "engine/core/GameObject.h"

namespace Game::UI {

using Game::Ads::Q7AdManager;

void ItemUnlockerOnRewarded::DeclareMessages(Engine::MessageTable& table) {
    table.Add("WatchAdButton", &ItemUnlockerOnRewarded::WatchAdButton);
    table.Add("SelectPlayer", &ItemUnlockerOnRewarded::SelectPlayer);
    table.Add("UpdateSelection", &ItemUnlockerOnRewarded::UpdateSelection);
}

void ItemUnlockerOnRewarded::OnEnable() {
    MenuController* hub = MenuController::Instance();
    if (!hub) return;
    if (Engine::UI::Button* watch = hub->watchAdButton.Get())
        watch->onClick().AddListener(Engine::Bind(this, &ItemUnlockerOnRewarded::WatchAdButton));
    if (Engine::UI::Button* select = hub->selectCharacterButton.Get())
        if (CharacterSelection* carousel = hub->charaterSelection.Get())
            select->onClick().AddListener(Engine::Bind(carousel, &CharacterSelection::NextScreen));
    hub->CheckUnLockCharacter(gameObject()->name());
}

void ItemUnlockerOnRewarded::OnDisable() {
    // A video still running for this hero must not pay it (or a hero shown later) after it left the screen.
    StopListening();
    MenuController* hub = MenuController::Instance();
    if (!hub) return;
    if (Engine::UI::Button* watch = hub->watchAdButton.Get())
        watch->onClick().RemoveListener(Engine::Bind(this, &ItemUnlockerOnRewarded::WatchAdButton));
    if (Engine::UI::Button* select = hub->selectCharacterButton.Get())
        if (CharacterSelection* carousel = hub->charaterSelection.Get())
            select->onClick().RemoveListener(Engine::Bind(carousel, &CharacterSelection::NextScreen));
}

void ItemUnlockerOnRewarded::StopListening() {
    while (Q7AdManager::OnRewardedAdCompleteEvent.Remove(Engine::Bind(this, &ItemUnlockerOnRewarded::OnRewardedDone))) {
    }
}

void ItemUnlockerOnRewarded::WatchAdButton() {
    // One listener however often the button is pressed, and none left behind when no video shows: a reward
    // counts once, and only for the video asked for here.
    StopListening();
    Q7AdManager* ads = Q7AdManager::Instance();
    if (!ads) return;
    Q7AdManager::OnRewardedAdCompleteEvent.Add(Engine::Bind(this, &ItemUnlockerOnRewarded::OnRewardedDone));
    if (!ads->ShowAdmobRewardedAd_result()) StopListening();
}

void ItemUnlockerOnRewarded::OnRewardedDone() {
    StopListening();
    MenuController* hub = MenuController::Instance();
    if (!hub) return;
    hub->watchedRewarded = true;
    hub->RewardAudio();
    hub->UpdateWatchAdButton(gameObject()->name());
}

}  // namespace Game::UI
