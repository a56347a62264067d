#include "game/ads/GA_Events.h"

#include "game/foundation/Hook.h"
#include "game/foundation/StartupAds.h"

namespace Game::Ads {

using Game::GlobalComponent::StartupAds;

namespace {
// The start-up starts the progression analytics.
const Game::GlobalComponent::HookInstaller startAnalytics(StartupAds::StartAnalytics, [] { GA_Events::Initialize(); });
}  // namespace

}  // namespace Game::Ads
