#pragma once
// Services: the stand-ins for what only exists on the phone (ad network and consent, analytics, remote
// configuration, the Java bridge, opening pages, device facts, reachability), set up once by the app.
//
//     auto settings = Services::LoadSettings(dataDir, overridesFromTheCommandLine);
//     Services::Initialize(settings);
//
// Initialize applies what the settings decide at once: network reachability, the screen density, the URL
// opener (Application::OpenURL then opens only https pages and store links), the analytics file, and the
// UI toolkit's drawing of the stand-in panels and banners (ServicePanelCanvas) unless a presenter is set. Each
// service reads its part of the settings when it starts a piece of work, so a test may change the settings
// between calls. Callbacks reach the game on the main thread, through the engine's main-thread queue
// (engine/jobs), before Update of the frame in which the work ended, and never inside the call that started
// it. Reachability is the application's (Application::internetReachability): tests and the game may change
// it at any time. A runtime reset drops pending work and every service's
// run state (loaded ads, panels, consent answer read from the store, fetched values); settings stay.
#include "engine/services/ServiceSettings.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

class Services {
public:
    // "services.json" in dataDir over `base` (the game's deployment settings), then the "section.key=value"
    // overrides.
    static ServiceSettings LoadSettings(const std::filesystem::path& dataDir,
                                        const std::vector<std::string>& overrides = {},
                                        const ServiceSettings& base = {});
    static void Initialize(const ServiceSettings& settings);
    static bool isInitialized();

    // Main thread. Without Initialize: the defaults.
    static const ServiceSettings& settings();
    // Replaces the settings without re-applying reachability and the rest (tests change single values).
    static void SetSettings(const ServiceSettings& settings);
};

}  // namespace Engine
