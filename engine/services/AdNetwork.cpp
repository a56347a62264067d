/*
 * Decides how each ad load ends and answers the network-wide calls, from the service settings plus
 * one process-wide state object. A load takes two steps: BeginLoad counts it and gives the delay,
 * and after that wait DecideLoad picks an ad or an error. Settings are copied out at each use, so
 * a changed setting counts from the next call. The configuration, the counters and the random
 * engine are touched under the state's mutex, while callbacks to the game leave through
 * ServiceScheduler::Deliver.
 */
#include "engine/services/AdNetwork.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/services/FullScreenAd.h"
#include "engine/services/ServicePanel.h"
#include "engine/services/SystemInfo.h"
#include "engine/services/detail/AdNetworkState.h"
#include "engine/services/detail/ServiceScheduler.h"
#include "engine/services/detail/ServiceState.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace Detail {
namespace {

// Initializing this variable is what registers the hook, during static initialization; its value
// is not read.
[[maybe_unused]] const bool g_resetHook = [] {
    ServiceScheduler::AddResetHook([] { AdNetworkState::Instance().Reset(); });
    return true;
}();

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// The words go into error messages and log lines. The return after the switch covers a value
// outside the enum.
const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::AppOpen: return "app open";
    }
    return "ad";
}

AdNetworkState& AdNetworkState::Instance() {
    static AdNetworkState s;
    return s;
}

// The lambda returns by value, so callers get their own copy and later settings changes do not
// reach it.
AdSettings AdNetworkState::ads() {
    return WithServiceSettings([](const ServiceSettings& s) { return s.ads; });
}

double AdNetworkState::headlessCloseSeconds() {
    return WithServiceSettings([](const ServiceSettings& s) { return s.panels.headlessCloseSeconds; });
}

// Three sources count: the setting itself, the settings' device list and the list given to
// SetRequestConfiguration. It takes the mutex, so DecideLoadOnce calls it before locking, not
// while holding the lock.
bool AdNetworkState::isTestMode() {
    const AdSettings a = ads();
    if (a.testMode) return true;
    const std::string device = SystemInfo::deviceUniqueIdentifier();
    std::lock_guard lock(mutex);
    return Contains(a.testDeviceIds, device) || Contains(configuration.testDeviceIds, device);
}

// Counts the request whatever its outcome will be. The inner block releases the mutex before the
// settings are read.
double AdNetworkState::BeginLoad() {
    {
        std::lock_guard lock(mutex);
        ++loadRequests;
    }
    return ads().loadDelay;
}

// The first check that fails decides the error. An empty unit id or an unreachable network returns
// before the draw and the response count, so such loads do not shift the random sequence, and
// their errors carry no response facts.
LoadDecision AdNetworkState::DecideLoadOnce(AdFormat format, const std::string& unitId) {
    const AdSettings a = ads();
    const bool test = isTestMode();
    LoadDecision d;
    if (unitId.empty()) {
        d.error = LoadAdError(AdError::kInvalidRequest, std::string("Invalid request: the ") + AdFormatName(format) +
                                                            " ad unit id is empty.");
        return d;
    }
    if (Application::internetReachability() == NetworkReachability::NotReachable) {
        d.error = LoadAdError(AdError::kNetworkError, "Network error: the device is not reachable.");
        return d;
    }
    std::lock_guard lock(mutex);
    // Seeded at the first draw after a reset, so a new ads.seed has no effect until the next
    // Reset.
    if (!randomSeeded) {
        random.seed(a.seed);
        randomSeeded = true;
    }
    // A draw for every load, whatever the rate, so changing the rate does not shift later draws.
    const double draw = std::uniform_real_distribution<double>(0.0, 1.0)(random);
    const std::string adapter = a.adapters.empty() ? std::string("StandInAdapter") : a.adapters.front().name;
    const std::string responseId = "stand-in-" + std::to_string(++responses);
    // The draw lies in [0, 1), so a rate of 1 fills every load and 0 fills none; at 0.25 a draw of
    // 0.2 fills and 0.25 does not.
    if (!(draw < a.fillRate)) {
        d.error = LoadAdError(AdError::kNoFill, "No fill.", ResponseInfo(responseId, adapter, unitId, test));
        return d;
    }
    d.filled = true;
    d.response = ResponseInfo(responseId, adapter, unitId, test);
    return d;
}

// Logs after DecideLoadOnce has returned, when the mutex is free again.
LoadDecision AdNetworkState::DecideLoad(AdFormat format, const std::string& unitId) {
    LoadDecision d = DecideLoadOnce(format, unitId);
    if (d.filled) Log::Debug("Ads: {} ad for unit \"{}\" loaded", AdFormatName(format), unitId);
    else Log::Debug("Ads: {} ad for unit \"{}\" not loaded: {}", AdFormatName(format), unitId, d.error.GetMessage());
    return d;
}

// Clearing randomSeeded makes the next load seed again, so the same settings repeat the same run
// of fills and misses.
void AdNetworkState::Reset() {
    std::lock_guard lock(mutex);
    showing.reset();
    initialized = false;
    configuration = {};
    loadRequests = 0;
    responses = 0;
    randomSeeded = false;
}

}  // namespace Detail

using Detail::AdNetworkState;
using Detail::ServiceScheduler;

// The settings are copied at the call, so the delay, the adapter list and the reported latency
// agree even if the settings change during the wait.
void AdNetwork::Initialize(std::function<void(const InitializationStatus&)> onInitialized) {
    const AdSettings a = AdNetworkState::Instance().ads();
    ServiceScheduler::Instance().After(a.initDelay, [a, cb = std::move(onInitialized)] {
        std::map<std::string, AdapterStatus> adapters;
        for (const auto& s : a.adapters) {
            AdapterStatus st;
            st.initializationState = s.ready ? AdapterState::Ready : AdapterState::NotReady;
            st.description = s.ready ? "Ready." : "Not ready.";
            // Rounded, not cut off: a product of 249.9999 gives 250 ms.
            st.latencyMillis = static_cast<int>(std::lround(a.initDelay * 1000.0));
            // Of two adapters with the same name, the later one replaces the earlier in the
            // report.
            adapters[s.name] = st;
        }
        {
            // Set before the callback is queued, so the game finds isInitialized() true there
            // unless a reset came between. The block ends the lock before Deliver.
            auto& net = AdNetworkState::Instance();
            std::lock_guard lock(net.mutex);
            net.initialized = true;
        }
        if (cb) ServiceScheduler::Deliver([cb, status = InitializationStatus(std::move(adapters))] { cb(status); });
    });
}

bool AdNetwork::isInitialized() {
    auto& net = AdNetworkState::Instance();
    std::lock_guard lock(net.mutex);
    return net.initialized;
}

// Replaces the whole configuration, so fields left at their defaults overwrite earlier values.
void AdNetwork::SetRequestConfiguration(const RequestConfiguration& configuration) {
    auto& net = AdNetworkState::Instance();
    std::lock_guard lock(net.mutex);
    net.configuration = configuration;
}

RequestConfiguration AdNetwork::requestConfiguration() {
    auto& net = AdNetworkState::Instance();
    std::lock_guard lock(net.mutex);
    return net.configuration;
}

std::string AdNetwork::appId() { return AdNetworkState::Instance().ads().appId; }

// An unknown slot gives an empty id, which a load then answers with the invalid-request error.
std::string AdNetwork::UnitId(std::string_view slot) {
    return Detail::WithServiceSettings([slot](const ServiceSettings& s) {
        auto it = s.ads.unitIds.find(std::string(slot));
        return it == s.ads.unitIds.end() ? std::string() : it->second;
    });
}

bool AdNetwork::isTestMode() { return AdNetworkState::Instance().isTestMode(); }

// The text is built once, on the main thread, as the panel opens; later changes to the settings do
// not show in it.
void AdNetwork::OpenAdInspector(std::function<void(const AdInspectorError*)> onClosed) {
    ServiceScheduler::OnMainThread([cb = std::move(onClosed)] {
        const AdSettings a = AdNetworkState::Instance().ads();
        std::string text = "App id: " + (a.appId.empty() ? std::string("(none)") : a.appId) + "\n";
        text += std::string("Test mode: ") + (AdNetwork::isTestMode() ? "on" : "off") + "\n";
        text += "Fill rate: " + std::to_string(a.fillRate) + "\n";
        for (const auto& [slot, unit] : a.unitIds) text += slot + ": " + unit + "\n";
        for (const auto& adapter : a.adapters) {
            text += "Adapter " + adapter.name + (adapter.ready ? ": ready\n" : ": not ready\n");
        }
        ServicePanels::Spec spec;
        spec.kind = PanelKind::AdInspector;
        spec.title = "Ad inspector";
        spec.text = std::move(text);
        spec.buttons = {{"close", "Close"}};
        spec.defaultButton = "close";
        // The callback is queued instead of run inside the button handler, and gets null because
        // the inspector reports no error.
        spec.onPress = [cb](std::string_view) {
            if (cb) ServiceScheduler::Deliver([cb] { cb(nullptr); });
            return true;
        };
        ServicePanels::Open(std::move(spec));
    });
}

// The state only observes the ad, so this turns false by itself when the ad's last owner lets go.
bool AdNetwork::isFullScreenAdShowing() { return !AdNetworkState::Instance().showing.expired(); }

int AdNetwork::loadRequestCount() {
    auto& net = AdNetworkState::Instance();
    std::lock_guard lock(net.mutex);
    return net.loadRequests;
}

}  // namespace Engine
