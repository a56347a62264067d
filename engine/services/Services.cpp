/*
 * Keeps the one process-wide ServiceSettings and applies the parts that take effect at once.
 * LoadSettings only computes a value; Initialize stores it through SetSettings and then sets up
 * the application, screen, analytics and panels. A later SetSettings replaces the stored values
 * and repeats none of that set-up.
 */
#include "engine/services/Services.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/services/Analytics.h"
#include "engine/services/ServicePanel.h"
#include "engine/services/ServicePanelCanvas.h"
#include "engine/services/UrlOpener.h"
#include "engine/services/detail/ServiceScheduler.h"
#include "engine/services/detail/ServiceState.h"

namespace Engine {
namespace Detail {

std::mutex& ServiceSettingsMutex() {
    static std::mutex m;
    return m;
}

// Takes no lock itself; SetSettings holds ServiceSettingsMutex around its assignment.
ServiceSettings& ServiceSettingsUnlocked() {
    static ServiceSettings s;
    return s;
}

}  // namespace Detail

namespace {
bool g_initialized = false;
}

ServiceSettings Services::LoadSettings(const std::filesystem::path& dataDir, const std::vector<std::string>& overrides,
                                       const ServiceSettings& base) {
    ServiceSettings s = ServiceSettings::Load(dataDir / ServiceSettings::kFileName, base);
    // Overrides go last so that they win: a fillRate of 1 in base, 0.5 in the file and 0 as an
    // override gives 0.
    s.ApplyOverrides(overrides);
    return s;
}

void Services::Initialize(const ServiceSettings& settings) {
    // Stored first, so that a later step reading the shared settings finds the new ones.
    SetSettings(settings);
    g_initialized = true;
    const NetworkSettings& net = settings.network;
    // carrierData counts only while reachable is true.
    Application::SetInternetReachability(!net.reachable   ? NetworkReachability::NotReachable
                                         : net.carrierData ? NetworkReachability::ReachableViaCarrierDataNetwork
                                                           : NetworkReachability::ReachableViaLocalAreaNetwork);
    if (settings.device.screenDpi > 0.0f) Screen::SetDpi(settings.device.screenDpi);
    UrlOpener::Install();
    Analytics::UseFolder(Application::persistentDataPath());
    if (!ServicePanels::presenter()) ServicePanelCanvas::Install();
    Detail::ServiceScheduler::Attach();
    Log::Info("Services: stand-ins ready (ads {}, fill rate {}, network {})",
              settings.ads.testMode ? "in test mode" : "live", settings.ads.fillRate,
              net.reachable ? "reachable" : "not reachable");
}

bool Services::isInitialized() { return g_initialized; }

// The reference is to the live object, so a later SetSettings shows through it.
const ServiceSettings& Services::settings() { return Detail::ServiceSettingsUnlocked(); }

void Services::SetSettings(const ServiceSettings& settings) {
    std::lock_guard lock(Detail::ServiceSettingsMutex());
    Detail::ServiceSettingsUnlocked() = settings;
}

}  // namespace Engine
