// Frame time of the "GamePlay" city seen by the game's own camera, which follows the player at street level, at
// 1280 x 720 through the offscreen window (llvmpipe; target 60 fps): during the first launch's intro, and on the
// start plaza in regular play with the burning patch in view (target 30 fps and more). Set
// CITY_RENDER_SHOT=<file.png> to also write the view when the timing starts, and CITY_POPULATION=<n> to store the car
// and walker caps at n times their defaults first.
#include "content/ContentRegistry.h"
#include "game/foundation/BaseProfile.h"
#include "game/foundation/GameFlowSt.h"
#include "game/interface/quality/QualityManager.h"

#include "bench/RenderFrames.h"
#include "engine/core/Core.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace Engine;

// introSeen: the cutscene and tutorial behind the player, as on every launch after the first: the hero on his
// spawn point on the start plaza, the burning patch on the street ahead in view.
void GamePlayFrames(benchmark::State& state, bool introSeen) {
    Time::SetClock(std::make_shared<ManualClock>());
    Runtime::Reset();
    Log::SetLevel(LogLevel::Warning);
    Prefs::UseInMemory();
    Content::RegisterAll();
    if (const char* times = std::getenv("CITY_POPULATION")) {
        using Game::GlobalComponent::BaseProfile;
        using Game::GlobalComponent::Quality::QualityManager;
        const int n = std::atoi(times);
        BaseProfile::StoreValue(QualityManager::CountPedestrians() * n, "MaxCountPedestrians");
        BaseProfile::StoreValue(QualityManager::CountVehicles() * n, "MaxCountVehicles");
    }
    if (introSeen) {
        Game::GlobalComponent::GameFlowSt::setICutscene(1);
        Game::GlobalComponent::GameFlowSt::setTutorial(1);
    }
    if (!Window::Open({"city render bench", 1280, 720, false, false, true, false})) {
        state.SkipWithError("no window (run with SDL_VIDEODRIVER=offscreen)");
        return;
    }
    SceneManager::LoadSceneImmediate("GamePlay");
    if (!Camera::main()) {
        state.SkipWithError("\"GamePlay\" has no main camera");
        return;
    }
    // Timed once the scene is whole: its navigation mesh built, a second of play run.
    NavigationSystem::Get().EnsureBuilt();
    for (int i = 0; i < 60; ++i) PlayerLoop::Frame(1.0 / 60.0);
    Window::WaitForGpu();
    if (const char* shot = std::getenv("CITY_RENDER_SHOT")) {
        ScreenCapture::CaptureScreenshot(shot);
        PlayerLoop::Frame(1.0 / 60.0);
    }
    TimeRenderedFrames(state);
    Runtime::Reset();
    Window::Close();
}

}  // namespace

void GamePlayStreetFrames(benchmark::State& state) { GamePlayFrames(state, false); }
void GamePlayStartPlazaFrames(benchmark::State& state) { GamePlayFrames(state, true); }

BENCHMARK(GamePlayStreetFrames)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(GamePlayStartPlazaFrames)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
