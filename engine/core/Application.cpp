/*
 * Keeps the process-wide settings in one AppState that the accessors reach through A(), and turns
 * changes of focus, pause and quit into calls on the live behaviours first and the engine systems
 * after them. Those three changes store the new state before notifying, so a callback that queries
 * Application sees the new value. A request that changes nothing returns early without notifying.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"
#include "engine/core/RuntimeState.h"

#include <cstdlib>

namespace Engine {
namespace {

// An unset or empty HOME gives a path relative to the working directory. With HOME=/home/u the
// result is /home/u/.local/share/superhero.
std::string DefaultDataPath() {
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/superhero";
    return ".local/share/superhero";
}

struct AppState {
    int targetFrameRate = -1;
    bool quitting = false;
    std::string dataPath = DefaultDataPath();
    std::string assetsPath = "Assets";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string version = "1.0";
    std::string identifier = "com.superhero.game";
    SystemLanguage language = SystemLanguage::English;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool runInBackground = false;
    bool focused = true;
    bool paused = false;
    Event<const std::string&> urlOpened;
    std::function<bool(const std::string&)> openUrlHandler;
};

// Built on first use, so static initialisers elsewhere can call Application whatever order they
// run in. HOME is read at that moment, and later changes to it don't move the data path.
AppState& A() {
    static AppState a;
    return a;
}

}  // namespace

namespace Detail {
void ResetScreenState();

// Resets only the run state: paths, platform, version, identifier, language and the URL handler
// survive. Fields are assigned directly, not through SetFocused or SetPaused, so no callbacks go
// out. The values repeat AppState's initialisers and must be kept in step with them.
void ResetApplicationState() {
    AppState& a = A();
    a.targetFrameRate = -1;
    a.quitting = false;
    a.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    a.runInBackground = false;
    a.focused = true;
    a.paused = false;
    a.urlOpened.Clear();
    ResetScreenState();
}
}  // namespace Detail

int Application::targetFrameRate() { return A().targetFrameRate; }
// Zero and negative rates all become -1, so readers have one value to test for: 0 and -30 store
// -1, 60 stays 60.
void Application::SetTargetFrameRate(int fps) { A().targetFrameRate = fps <= 0 ? -1 : fps; }

void Application::Quit() {
    // Because the flag is set before the callbacks run, an OnApplicationQuit that calls Quit again
    // returns here instead of recursing. The flag stays set until ResetApplicationState.
    if (A().quitting) return;
    A().quitting = true;
    Detail::ForEachLiveBehaviour([](Behaviour& b) { GuardedCall(&b, "OnApplicationQuit", [&] { b.OnApplicationQuit(); }); });
    Detail::ForEachSystem([](EngineSystem& s) { GuardedCall(nullptr, "ApplicationQuit", [&] { s.ApplicationQuit(); }); });
}

bool Application::isQuitting() { return A().quitting; }

const std::string& Application::persistentDataPath() { return A().dataPath; }
void Application::SetPersistentDataPath(std::string path) { A().dataPath = std::move(path); }
const std::string& Application::dataPath() { return A().assetsPath; }
void Application::SetDataPath(std::string path) { A().assetsPath = std::move(path); }
RuntimePlatform Application::platform() { return A().platform; }
void Application::SetPlatform(RuntimePlatform platform) { A().platform = platform; }
bool Application::isMobilePlatform() {
    return A().platform == RuntimePlatform::Android || A().platform == RuntimePlatform::IPhonePlayer;
}
const std::string& Application::version() { return A().version; }
void Application::SetVersion(std::string version) { A().version = std::move(version); }
const std::string& Application::identifier() { return A().identifier; }
void Application::SetIdentifier(std::string identifier) { A().identifier = std::move(identifier); }
SystemLanguage Application::systemLanguage() { return A().language; }
void Application::SetSystemLanguage(SystemLanguage language) { A().language = language; }
NetworkReachability Application::internetReachability() { return A().reachability; }
void Application::SetInternetReachability(NetworkReachability reachability) { A().reachability = reachability; }
bool Application::runInBackground() { return A().runInBackground; }
void Application::SetRunInBackground(bool value) { A().runInBackground = value; }

bool Application::isFocused() { return A().focused; }
void Application::SetFocused(bool focused) {
    // Callbacks mark transitions only. The state starts focused, so a first SetFocused(true) sends
    // nothing.
    if (A().focused == focused) return;
    A().focused = focused;
    // The lambdas capture the parameter, not the stored flag, so one round passes the same value
    // to behaviours and systems alike.
    Detail::ForEachLiveBehaviour(
        [focused](Behaviour& b) { GuardedCall(&b, "OnApplicationFocus", [&] { b.OnApplicationFocus(focused); }); });
    Detail::ForEachSystem(
        [focused](EngineSystem& s) { GuardedCall(nullptr, "ApplicationFocus", [&] { s.ApplicationFocus(focused); }); });
}

bool Application::isPaused() { return A().paused; }
void Application::SetPaused(bool paused) {
    // The state starts unpaused, so a first SetPaused(false) is silent too.
    if (A().paused == paused) return;
    A().paused = paused;
    Detail::ForEachLiveBehaviour(
        [paused](Behaviour& b) { GuardedCall(&b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); }); });
    Detail::ForEachSystem(
        [paused](EngineSystem& s) { GuardedCall(nullptr, "ApplicationPause", [&] { s.ApplicationPause(paused); }); });
}

void Application::OpenURL(const std::string& url) {
    // With no handler the short-circuit avoids calling an empty std::function, which would throw,
    // and the URL goes on to the log and the event.
    if (A().openUrlHandler && !A().openUrlHandler(url)) return;
    Log::Info("OpenURL {}", url);
    A().urlOpened.Invoke(url);
}
void Application::SetOpenURLHandler(std::function<bool(const std::string&)> handler) {
    A().openUrlHandler = std::move(handler);
}
Event<const std::string&>& Application::urlOpened() { return A().urlOpened; }

}  // namespace Engine
