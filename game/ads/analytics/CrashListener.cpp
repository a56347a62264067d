/*
 * Passes device, scene and level data to a Java plug-in through one bridge state built on first
 * use. UseOfCrashListner::Awake starts the listening, which reports the current scene and
 * subscribes to later scene loads, and then schedules the crash handler. The reporting calls first
 * ask Reachable and return early when it says no.
 */
#include "game/ads/analytics/CrashListener.h"

#include "game/foundation/AppPreferences.h"
#include "game/foundation/PlayerInfoManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/services/JavaBridge.h"
#include "engine/services/SystemInfo.h"

#include <optional>

namespace Game::Ads {

using Game::GlobalComponent::AppPreferences;

namespace {

// A null plugin makes Reachable false; listening records that the subscriptions of this state have
// been added.
struct Bridge {
    std::string appId = "1";
    Engine::JavaObject plugin;
    bool listening = false;
};

// The bridge's state for this run, made on first use.
Bridge& State() {
    // Being optional, the state can be dropped by the runtime reset; the next call of State() then
    // builds a new one with listening false.
    static std::optional<Bridge> state;
    // A static initialiser runs once per process, so the reset hook is registered a single time
    // however often the state is rebuilt.
    static const bool reset = [] {
        Engine::Runtime::resetting().Add([] { state.reset(); });
        return true;
    }();
    (void)reset;
    if (!state) {
        // Made before the marker test, which may send the statistics through it.
        state.emplace();
        const auto activity = Engine::JavaClass(CrashListener::PlayerClass).GetStatic<Engine::JavaObject>("currentActivity");
        state->plugin = Engine::JavaClass(CrashListener::PluginClass).CallStatic<Engine::JavaObject>("getInstance", activity);
        if (AppPreferences::GetInt(CrashListener::SavedStatisticsKey, 0) == 0) {
            // This comes back into State() through Reachable. The state is already filled by then,
            // so the inner call returns it instead of recursing without end.
            CrashListener::SaveStatistics();
            AppPreferences::SetInt(CrashListener::SavedStatisticsKey, 1);
            AppPreferences::Save();
        }
    }
    return *state;
}

// Fetches the current activity for each call instead of keeping one in the state.
Engine::JavaObject Activity() { return Engine::JavaClass(CrashListener::PlayerClass).GetStatic<Engine::JavaObject>("currentActivity"); }

// Availability is tested first, so where there is no Java bridge this check does not touch
// State().
bool Reachable() { return Engine::JavaBridge::isAvailable() && !State().plugin.isNull(); }

void ReportScene() {
    if (!Reachable()) return;
    State().plugin.Call("CurrentLoadedScene", Activity(), Engine::SceneManager::GetActiveScene().name(), CrashListener::getLoadedLevel(),
                        std::string("-1"));
}

}  // namespace

const std::string& CrashListener::appId() { return State().appId; }

void CrashListener::StartListening() {
    Bridge& bridge = State();
    // Stands before the listening test, so each call of StartListening sends a report, while the
    // subscriptions below are added once per state.
    ReportScene();
    if (bridge.listening) return;
    bridge.listening = true;
    Engine::SceneManager::sceneLoaded.Add([](Engine::Scene, Engine::LoadSceneMode) { ReportScene(); });
    // The plug-in takes no log entries: they are received and dropped.
    Engine::Log::Subscribe([](const Engine::LogLine&) {});
}

void CrashListener::SetHandler() {
    Engine::Log::Debug("CrashListener: crash handler asked for");
    if (!Reachable()) return;
    State().plugin.Call("SetHandler", Activity());
}

void CrashListener::SaveStatistics() {
    if (!Reachable()) return;
    const Engine::Resolution screen = Engine::Screen::currentResolution();
    // The arguments reach the Java method by position, so their order and types must stay in step
    // with it.
    State().plugin.Call("SaveStatistics", Engine::SystemInfo::deviceUniqueIdentifier(), std::string("1"), Engine::SystemInfo::systemMemorySize(),
              Engine::SystemInfo::processorCount(), Engine::SystemInfo::processorType(), screen.width, screen.height,
              Engine::Screen::dpi(), Engine::SystemInfo::graphicsDeviceName(), Engine::SystemInfo::graphicsDeviceVendor(),
              Engine::SystemInfo::graphicsMemorySize(), Engine::SystemInfo::maxTextureSize());
}

std::string CrashListener::getLoadedLevel() {
    if (!Game::Character::PlayerInfoManager::Instance()) return "null";
    return std::to_string(Game::Character::PlayerInfoManager::Level());
}

void UseOfCrashListner::Awake() {
    DontDestroyOnLoad(gameObject());
    CrashListener::StartListening();
    // Asks for the handler twice, 1 s and 3 s after Awake. The name must match the entry in
    // DeclareMessages.
    Invoke("SetHandler", FirstHandlerDelay);
    Invoke("SetHandler", SecondHandlerDelay);
}

}  // namespace Game::Ads
