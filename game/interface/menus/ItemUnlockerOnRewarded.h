#pragma once
// One per hero of the character menu: while its hero is shown it owns the shared watch-ad and select buttons,
// and it counts the rewarded videos that unlock the hero.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"

namespace Game::UI {

class ItemUnlockerOnRewarded : public Engine::Behaviour {
    ENGINE_COMPONENT(ItemUnlockerOnRewarded)
public:
    static constexpr int DefaultAdsToUnlock = 3;

    int totalAdsToUnlock = DefaultAdsToUnlock;

    // Asks for a rewarded video for this hero.
    void WatchAdButton();
    // The video's reward arrived.
    void OnRewardedDone();
    void SelectPlayer() {}
    void UpdateSelection() {}

    static void DeclareMessages(Engine::MessageTable& table);
    void OnEnable() override;
    void OnDisable() override;

private:
    void StopListening();
};

}  // namespace Game::UI
