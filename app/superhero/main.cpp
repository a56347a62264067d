// superhero: the game. Opens a window when a display exists; --headless runs the player loop on a fixed clock
// and prints what it did.
#include "content/ContentRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "engine/services/Services.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Options {
    bool headless = false;
    std::string scene = "Starter";
    double seconds = 0;
    std::string dataDir;
    unsigned seed = 1;
    std::string logLevel = "info";
    std::string screenshot;
    std::vector<std::string> services;
};

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "superhero";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "superhero";
    return std::filesystem::current_path() / "superhero-data";
}

std::filesystem::path ExecutableDir(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = std::filesystem::absolute(argv0);
    return self.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App cli{"superhero: an open-world superhero action game"};
    cli.add_flag("--headless", options.headless, "No window; run the player loop on a fixed clock");
    cli.add_option("--scene", options.scene, "Scene to start in")->capture_default_str();
    cli.add_option("--seconds", options.seconds, "Stop after this many seconds of game time (0: until quit)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", options.dataDir, "Folder of the preference store and settings");
    cli.add_option("--seed", options.seed, "Seed of the game's random numbers")->capture_default_str();
    cli.add_option("--log-level", options.logLevel, "trace, debug, info, warning, error or off")
        ->capture_default_str();
    cli.add_option("--screenshot", options.screenshot, "Write the first rendered frame to this PNG file");
    cli.add_option("--service", options.services, "Service setting section.key=value (over services.json)");
    CLI11_PARSE(cli, argc, argv);

    try {
        Engine::Log::SetLevel(Engine::Log::ParseLevel(options.logLevel));

        const auto dataDir = options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir);
        Engine::Application::SetPersistentDataPath(dataDir.string());
        Engine::Prefs::Use(Engine::PreferenceStore::Open(dataDir / Engine::PreferenceStore::kFileName));
        Engine::Services::Initialize(Engine::Services::LoadSettings(dataDir, options.services));
        Engine::Resources::SetDirectory(ExecutableDir(argv[0]).parent_path() / "resources");
        Engine::Random::InitState(options.seed);
        Content::RegisterAll();

        if (!Engine::SceneManager::HasScene(options.scene)) {
            Engine::Log::Error("superhero: unknown scene \"{}\"", options.scene);
            return 2;
        }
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
            Engine::ScreenCapture::CaptureScreenshot(options.screenshot, 1,
                                                     [&screenshotOk](bool ok, const std::string& path) {
                                                         screenshotOk = ok;
                                                         fmt::print("superhero: screenshot {} {}\n", path,
                                                                    ok ? "written" : "failed");
                                                         Engine::Application::Quit();
                                                     });
        }
        Engine::SceneManager::LoadSceneImmediate(options.scene);

        const double seconds = options.headless && options.seconds <= 0 ? 10.0 : options.seconds;
        long frames = 0;
        if (options.headless) {
            frames = Engine::PlayerLoop::RunFixed(seconds, 1.0 / 30.0);
        } else {
            const double until = seconds;
            frames = Engine::PlayerLoop::Run([until] {
                return until <= 0 || Engine::Time::unscaledTimeAsDouble() < until;
            });
        }
        if (options.headless)
            fmt::print("superhero: {} frames, {:.2f} s of game time, active scene \"{}\"\n", frames,
                       Engine::Time::timeAsDouble(), Engine::SceneManager::GetActiveScene().name());
        Engine::Prefs::Save();
        Engine::Window::Close();
        if (!screenshotOk) return 1;
    } catch (const std::exception& e) {
        Engine::Log::Error("superhero: {}", e.what());
        return 1;
    }
    return 0;
}
