/*
 * Answers identifier requests from the current service settings and keeps no copy here. Each ad
 * format has a fixed key, and Deployment fills in units under the same keys, so a lookup and its
 * entry there must be spelled alike.
 */
#include "game/ads/advertising/AdsIDS.h"

#include "engine/services/AdNetwork.h"
#include "engine/services/Services.h"

namespace Game::Ads {

std::string AdsIDS::devicTestID() {
    const auto& devices = Engine::Services::settings().ads.testDeviceIds;
    // Calling front() on an empty list is undefined, so the empty case is answered first.
    return devices.empty() ? std::string() : devices.front();
}

std::string AdsIDS::admobAppID() { return Engine::AdNetwork::appId(); }
std::string AdsIDS::bigBannerID() { return Engine::AdNetwork::UnitId("bigBanner"); }
std::string AdsIDS::interstitialAdID() { return Engine::AdNetwork::UnitId("interstitial"); }
std::string AdsIDS::rewardedAdID() { return Engine::AdNetwork::UnitId("rewarded"); }
std::string AdsIDS::appOpenID() { return Engine::AdNetwork::UnitId("appOpen"); }
std::string AdsIDS::smallBannerID() { return Engine::AdNetwork::UnitId("smallBanner"); }
std::string AdsIDS::smallBanner2ID() { return Engine::AdNetwork::UnitId("smallBanner2"); }

Engine::ServiceSettings AdsIDS::Deployment(Engine::ServiceSettings base) {
    base.ads.appId = "superhero-desktop";
    // The assignment replaces the whole unit table of `base`; settings not assigned here pass
    // through.
    base.ads.unitIds = {{"bigBanner", "superhero-big-banner"},     {"interstitial", "superhero-interstitial"},
                        {"rewarded", "superhero-rewarded"},        {"appOpen", "superhero-app-open"},
                        {"smallBanner", "superhero-small-banner"}, {"smallBanner2", "superhero-small-banner-2"}};
    return base;
}

}  // namespace Game::Ads
