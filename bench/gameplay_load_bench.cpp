// From the menu's Play button to a playable "GamePlay", frames of 1/30 s on a fixed clock: the longest frame of
// the load (target: 100 ms, the menu's frames included) and the whole wall time from Play until the scene is
// active with its navigation mesh built and its first frame run (target: 1.5 s headless).
#include "content/ContentRegistry.h"

#include "game/ads/advertising/PrivacyViewController.h"
#include "game/foundation/ADV_Async_Load.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/BaseProfile.h"

#include "engine/core/Core.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Window.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

using Game::GlobalComponent::ADV_Async_Load;

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

bool Playable() {
    if (Engine::SceneManager::GetActiveScene().name() != "GamePlay") return false;
    auto* navigation = Engine::NavigationSystem::Find();
    return navigation && !navigation->isBuilding() && navigation->world().HasMesh();
}

// The load held at 90 %, waiting for Play: its steps are done and the mesh is built.
bool Held() {
    auto* navigation = Engine::NavigationSystem::Find();
    return navigation && !navigation->isBuilding() && navigation->world().HasMesh();
}

// Each iteration reports its own longest frame and whole time; the counters keep the worst iteration, which is
// the first: a fresh process makes every template and sound on its first load, as a player's Play does.
// paced: frames take at least 1/30 s of wall time, as in a window, and Play is pressed once the load holds (the
// player looked at the menu meanwhile); otherwise frames run as fast as they can and Play is pressed at once,
// so the whole load follows the press. window: every frame is drawn.
void BM_PlayToGamePlay(benchmark::State& state, bool paced, bool window) {
    Engine::Prefs::UseInMemory();
    Content::RegisterAll();
    if (window && !Engine::Window::Open({"load bench", 1280, 720, false, false, true, false})) {
        state.SkipWithError("no window (SDL_VIDEODRIVER=offscreen)");
        return;
    }
    constexpr double kFrame = 1.0 / 30.0;
    double longest = 0, whole = 0, worstLongest = 0, worstWhole = 0;
    int frames = 0;
    auto frame = [&] {
        const auto started = Clock::now();
        Engine::PlayerLoop::Frame(kFrame);
        const auto took = Clock::now() - started;
        longest = std::max(longest, Milliseconds(took));
        if (paced) std::this_thread::sleep_for(std::chrono::duration<double>(kFrame) - took);
    };
    for (auto _ : state) {
        Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
        Engine::Runtime::Reset();
        Content::RegisterAll();
        // Past the first-run benchmark, or the menu leaves for it.
        Game::GlobalComponent::AppPreferences::SetInt("firstTimePerformance123", 10);
        Game::GlobalComponent::BaseProfile::StoreValue(true, Game::Ads::PrivacyViewController::PerformanceDetectedKey);
        Engine::SceneManager::LoadSceneImmediate("MainMenu");
        auto* loader = Engine::Object::FindObjectOfType<ADV_Async_Load>();
        if (!loader) {
            state.SkipWithError("the menu has no gameplay loader");
            return;
        }
        longest = 0;
        if (paced) {
            const auto opened = Clock::now();
            while (!Held() && Clock::now() - opened < std::chrono::seconds(30)) frame();
        }
        frames = 0;
        const auto pressed = Clock::now();
        loader->StartLoading();
        // One frame after the scene became playable: its first physics step and frame have run.
        bool ready = false;
        while (!ready && Clock::now() - pressed < std::chrono::seconds(30)) {
            ready = Playable();
            frame();
            ++frames;
        }
        whole = Milliseconds(Clock::now() - pressed);
        if (!ready) state.SkipWithError("GamePlay never became playable");
        worstLongest = std::max(worstLongest, longest);
        worstWhole = std::max(worstWhole, whole);
    }
    state.counters["longest_frame_ms"] = worstLongest;
    state.counters["whole_ms"] = worstWhole;
    state.counters["frames"] = frames;
    Engine::Runtime::Reset();
    if (window) Engine::Window::Close();
}
BENCHMARK_CAPTURE(BM_PlayToGamePlay, Headless, false, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_PlayToGamePlay, Paced30fpsPlayWhenHeld, true, false)->Unit(benchmark::kMillisecond)->Iterations(1);
// Drawn at 1280 x 720 (SDL_VIDEODRIVER=offscreen): the first frames of the city upload its meshes.
BENCHMARK_CAPTURE(BM_PlayToGamePlay, Window, false, true)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
