#pragma once
// The identifiers every ad format sends to the network. They are deployment settings ("ads" of the services'
// settings), read at each load, so a changed setting takes effect at the next load.
#include "engine/services/ServiceSettings.h"

#include <string>

namespace Game::Ads {

class AdsIDS {
public:
    // The first test device of the settings ("" without one).
    static std::string devicTestID();
    static std::string admobAppID();
    static std::string iosAppIdentifier() { return {}; }
    static std::string bigBannerID();
    static std::string interstitialAdID();
    static std::string rewardedAdID();
    static std::string appOpenID();
    static std::string smallBannerID();
    static std::string smallBanner2ID();

    // The deployment's identifiers (the application's and one unit of each format) over `base`, which the
    // settings file then overrides. Without them every load is refused and no video is ever offered.
    static Engine::ServiceSettings Deployment(Engine::ServiceSettings base = {});
};

}  // namespace Game::Ads
