/*
 * Schedules the big banner on enable and hides it on disable. The text given to Invoke has to
 * match the name registered in DeclareMessages, since the delayed call is found by that name.
 */
#include "game/ads/advertising/StartupBB.h"

#include "game/ads/analytics/GameUtils.h"
#include "game/ads/advertising/Q7AdManager.h"

namespace Game::Ads {

void StartupBB::DeclareMessages(Engine::MessageTable& table) { table.Add("ShowBanner", &StartupBB::ShowBanner); }

void StartupBB::OnEnable() {
    if (!GameUtils::DisableAllADS) Invoke("ShowBanner", ShowDelay);
}

void StartupBB::OnDisable() {
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->HideBigBanner();
}

void StartupBB::ShowBanner() {
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->ShowBigBanner();
}

}  // namespace Game::Ads
