#pragma once
// Internal to engine/services: the stand-in ad network's state shared by the formats.
#include "engine/services/AdTypes.h"
#include "engine/services/ServiceSettings.h"

#include <memory>
#include <mutex>
#include <random>
#include <string>

namespace Engine {
class FullScreenAd;
}

namespace Engine::Detail {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
const char* AdFormatName(AdFormat format);

struct LoadDecision {
    bool filled = false;
    LoadAdError error;
    ResponseInfo response;
};

class AdNetworkState {
public:
    static AdNetworkState& Instance();

    // Counts the request and answers how long it takes.
    double BeginLoad();
    // Whether a load of this unit fills now (reachability, unit id, fill draw). Main thread.
    // Logs the outcome at debug level.
    LoadDecision DecideLoad(AdFormat format, const std::string& unitId);

    AdSettings ads();
    bool isTestMode();
    double headlessCloseSeconds();

    // The full-screen ad on the screen, if any (main thread).
    std::weak_ptr<FullScreenAd> showing;

    std::mutex mutex;
    bool initialized = false;
    RequestConfiguration configuration;
    int loadRequests = 0;
    std::uint64_t responses = 0;
    std::mt19937 random{1};
    bool randomSeeded = false;

    void Reset();

private:
    LoadDecision DecideLoadOnce(AdFormat format, const std::string& unitId);
};

}  // namespace Engine::Detail
