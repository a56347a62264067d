/*
 * Holds a routine that waits, slows the game behind loading objects and starts itself again while
 * PlayFlag is set. Enable and disable switch that flag without starting the routine;
 * continue_button sets the time scale back to 1.
 */
#include "game/ads/advertising/mInterAfterMinutes.h"

#include "game/interface/OverlayPopupPanels.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Game::Ads {

void mInterAfterMinutes::DeclareMessages(Engine::MessageTable& table) {
    table.Add("continue_button", &mInterAfterMinutes::continue_button);
}

void mInterAfterMinutes::OnEnable() {
    Engine::Log::Info("InterstitialAfterMinutes{}", InterstitialAfterMinutes);
    PlayFlag = true;
}

void mInterAfterMinutes::OnDisable() { PlayFlag = false; }

void mInterAfterMinutes::continue_button() { Engine::Time::SetTimeScale(1.0f); }

Engine::Routine mInterAfterMinutes::InterstitialCall() {
    co_await Engine::WaitSeconds(InterstitialAfterMinutes);
    // With a popup open the whole round is skipped: dialog and time scale stay as they are.
    if (!Game::UI::OverlayPopupPanels::popupEnabled) {
        if (Engine::GameObject* dialog = adsLoadingDialog.Get()) dialog->SetActive(true);
        Engine::Time::SetTimeScale(SlowTimeScale);
        // These waits must use real time: at a scale of 0.01, two seconds of game time would last
        // 200 real seconds.
        co_await Engine::WaitRealSeconds(2.0f);
        if (Engine::GameObject* panel = adsLoadingPanel.Get()) panel->SetActive(true);
        co_await Engine::WaitRealSeconds(1.0f);
        co_await Engine::WaitRealSeconds(0.8f);
        if (Engine::GameObject* panel = adsLoadingPanel.Get()) panel->SetActive(false);
    }
    if (PlayFlag) StartRoutine(InterstitialCall());
}

}  // namespace Game::Ads
