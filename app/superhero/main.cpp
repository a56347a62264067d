// superhero: the game. Opens a window when a display exists; --headless runs the player loop on a fixed clock
// and prints what it did.
#include "app/superhero/AppPaths.h"
#include "app/superhero/CommandLine.h"
#include "content/ContentRegistry.h"
#include "content/DebugSwitches.h"
#include "game/ads/advertising/AdsIDS.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "engine/services/Services.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Superhero::Options;

using Superhero::DefaultDataDir;
using Superhero::ExecutableDir;

// The game's content, registered before anything else starts: the start scene is checked against it. Empty when
// the start can go on; otherwise what refuses it.
std::string RegisterContent(const Options& options, const char* argv0) {
    Engine::Resources::SetDirectory(ExecutableDir(argv0).parent_path() / "resources");
    Content::RegisterAll();
    return Superhero::UnknownSceneMessage(options.scene, Engine::SceneManager::registeredSceneNames());
}

// Everything the game does between start-up and quitting; the runtime is torn down by the caller.
int Play(const Options& options) {
    const auto dataDir = options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir);
    Engine::Application::SetPersistentDataPath(dataDir.string());
    Engine::Prefs::Use(Engine::PreferenceStore::Open(dataDir / Engine::PreferenceStore::kFileName));
    Engine::Services::Initialize(Engine::Services::LoadSettings(dataDir, options.services, Game::Ads::AdsIDS::Deployment()));
    if (options.returningPlayer) Content::MarkFirstRunSeen();
    if (options.debugKeys) Content::DebugSwitches::keys = true;
    if (options.debugTools) Content::DebugSwitches::tools = true;
    Engine::Random::InitState(options.seed);

    // The start scene switches the engine log off, so what a headless run did goes to stdout.
    if (options.headless) {
        Engine::SceneManager::sceneLoaded += [](Engine::Scene scene, Engine::LoadSceneMode mode) {
            fmt::print("superhero: t={:.2f}s scene \"{}\" loaded{}\n", Engine::Time::timeAsDouble(), scene.name(),
                       mode == Engine::LoadSceneMode::Additive ? " (additive)" : "");
        };
    }
    // A headless screenshot still needs a GL context: draw offscreen.
    const bool wantWindow = !options.headless || !options.screenshot.empty();
    if (wantWindow) {
        if (options.headless) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Engine::WindowSettings window;
        window.hidden = options.headless;
        if (!Engine::Window::Open(window)) {
            Engine::Log::Error("superhero: no window could be opened");
            return 1;
        }
    }
    // Before the first frame, so its window events are read too.
    Engine::Input::Initialize();
    bool screenshotOk = true;
    if (!options.screenshot.empty()) {
        Engine::ScreenCapture::CaptureScreenshot(options.screenshot, 1, [&screenshotOk](bool ok, const std::string& path) {
            screenshotOk = ok;
            fmt::print("superhero: screenshot {} {}\n", path, ok ? "written" : "failed");
            Engine::Application::Quit();
        });
    }
    Engine::SceneManager::LoadSceneImmediate(options.scene);

    const double seconds = options.headless && options.seconds <= 0 ? Superhero::kHeadlessDefaultSeconds : options.seconds;
    long frames = 0;
    if (options.headless) {
        frames = Engine::PlayerLoop::RunFixed(seconds, 1.0 / 30.0);
    } else {
        frames = Engine::PlayerLoop::Run([seconds] {
            return seconds <= 0 || Engine::Time::unscaledTimeAsDouble() < seconds;
        });
    }
    if (options.headless)
        fmt::print("superhero: {} frames, {:.2f} s of game time, active scene \"{}\"\n", frames,
                   Engine::Time::timeAsDouble(), Engine::SceneManager::GetActiveScene().name());
    return screenshotOk ? 0 : 1;
}

// In order, while everything the systems unsubscribe from still exists: the scenes' objects (their
// OnDestroy may still write preferences), the engine's systems and the window, then the preference store.
void TearDown() {
    try {
        Engine::Runtime::Reset();
        Engine::Prefs::Save();
        Engine::Prefs::Use(nullptr);
    } catch (const std::exception& e) {
        Engine::Log::Error("superhero: shutting down: {}", e.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Superhero::CommandLine commandLine = Superhero::ParseCommandLine(argc, argv);
    if (commandLine.exitCode) {
        std::fputs(commandLine.message.c_str(), *commandLine.exitCode == 0 ? stdout : stderr);
        return *commandLine.exitCode;
    }
    const Options& options = commandLine.options;
    if (options.logLevel) Engine::Log::SetUserLevel(*options.logLevel);

    int code = 1;
    try {
        // A refused start ends before the data folder, the services or the log are touched: it leaves no trace.
        if (const std::string refused = RegisterContent(options, argv[0]); !refused.empty()) {
            fmt::print(stderr, "superhero: {}\n", refused);
            return 2;
        }
        code = Play(options);
    } catch (const std::exception& e) {
        Engine::Log::Error("superhero: {}", e.what());
        code = 1;
    }
    TearDown();
    return code;
}
