/*
 * ShowAd stores the caller's callback and opens the panel, Update reveals the close button once
 * its deadline has passed, and CloseButtonClick hides the panels and reports back through the
 * callback.
 */
#include "game/ads/advertising/OfflineAdsFullscreen.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Game::Ads {

void OfflineAdsFullscreen::DeclareMessages(Engine::MessageTable& table) {
    table.Add("CloseButtonClick", &OfflineAdsFullscreen::CloseButtonClick);
    // Click is virtual, so a call through this pointer runs the override of the actual panel type.
    table.Add("Click", &OfflineAdsFullscreen::Click);
}

void OfflineAdsFullscreen::ShowAd(std::function<void(AdsResult)> onClosed) {
    callback = std::move(onClosed);
    // An inactive parent would keep this panel inactive in the hierarchy, whatever its own flag
    // says.
    if (Engine::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(true);
    gameObject()->SetActive(true);
    if (Engine::GameObject* close = CloseButton.Get()) close->SetActive(false);
    // Shown at 12 s, the panel gets its close button on the first Update after 17 s.
    timeToEnableCoseButton = Engine::Time::realtimeSinceStartup() + CloseButtonDelay;
}

void OfflineAdsFullscreen::Update() {
    if (Engine::Time::realtimeSinceStartup() <= timeToEnableCoseButton) return;
    if (Engine::GameObject* close = CloseButton.Get(); close && !close->activeSelf()) close->SetActive(true);
}

void OfflineAdsFullscreen::CloseButtonClick() {
    if (Engine::GameObject* close = CloseButton.Get()) close->SetActive(false);
    Engine::Transform* parent = transform()->parent();
    // Without a parent there are no neighbours to search, so the panel hides only itself.
    const std::vector<OfflineAdsFullscreen*> panels =
        parent ? parent->GetComponentsInChildren<OfflineAdsFullscreen>(true) : std::vector<OfflineAdsFullscreen*>{this};
    for (OfflineAdsFullscreen* panel : panels) panel->gameObject()->SetActive(false);
    // Taken out first: the callback may show the next panel, which stores its own.
    if (auto told = std::exchange(callback, nullptr)) told(AdsResult::Skipped);
}

void ExternalLinkFullscreen::Click() { Engine::Application::OpenURL(ExternalLink); }

}  // namespace Game::Ads
