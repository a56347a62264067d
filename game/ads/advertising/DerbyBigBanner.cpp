/*
 * Each enable starts two independent real-time routines: one counts down to the close button, the
 * other reveals the banner object.
 */
#include "game/ads/advertising/DerbyBigBanner.h"

#include <string>

namespace Game::Ads {

void DerbyBigBanner::OnEnable() {
    StartRoutine(CloseCountdown());
    StartRoutine(BannerRoutine());
}

Engine::Routine DerbyBigBanner::CloseCountdown() {
    for (;;) {
        co_await Engine::WaitRealSeconds(1.0f);
        --count;
        Engine::UI::Text* label = countText.Get();
        if (label) label->SetText(std::to_string(count));
        // From 9 the ninth tick gets here; reopened after that, count goes from 0 to -1, which
        // still passes.
        if (count < 1) {
            if (Engine::GameObject* button = closeButton.Get()) button->SetActive(true);
            if (label) label->gameObject()->SetActive(false);
            co_return;
        }
    }
}

Engine::Routine DerbyBigBanner::BannerRoutine() {
    co_await Engine::WaitRealSeconds(BannerDelay);
    if (Engine::GameObject* banner = bigBannerObj.Get()) banner->SetActive(true);
}

}  // namespace Game::Ads
