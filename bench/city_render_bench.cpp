// Frame time of the "GamePlay" city seen from the street: the main camera at eye height on the avenue nearest the
// centre, looking north along it, at 1280 x 720 through the offscreen window (llvmpipe; target 60 fps). Set
// CITY_RENDER_SHOT=<file.png> to also write the measured view.
#include "content/ContentRegistry.h"
#include "content/city/CityFlyCamera.h"
#include "content/city/CityGenerator.h"

#include "bench/RenderFrames.h"
#include "engine/core/Core.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

using namespace Engine;

// Eye height on the right-hand lane of the north-south avenue nearest x = 0, a block south of the centre.
void PlaceStreetCamera(Camera& camera) {
    const auto city = Content::City::CityGenerator::Generate();
    const Content::City::Street* best = nullptr;
    for (const auto& street : city.northSouth)
        if (!best || (street.avenue && !best->avenue) ||
            (street.avenue == best->avenue && std::abs(street.coordinate) < std::abs(best->coordinate)))
            best = &street;
    const float x = best ? best->coordinate + best->halfWidth() * 0.5f : 0.0f;
    camera.transform()->SetPosition(Vector3(x, 1.7f, -120.0f));
    camera.transform()->SetRotation(Quaternion::Euler(2.0f, 0.0f, 0.0f));
}

void GamePlayStreetFrames(benchmark::State& state) {
    Time::SetClock(std::make_shared<ManualClock>());
    Runtime::Reset();
    Log::SetLevel(LogLevel::Warning);
    Prefs::UseInMemory();
    Content::RegisterAll();
    if (!Window::Open({"city render bench", 1280, 720, false, false, true, false})) {
        state.SkipWithError("no window (run with SDL_VIDEODRIVER=offscreen)");
        return;
    }
    SceneManager::LoadSceneImmediate("GamePlay");
    Camera* camera = Camera::main();
    if (!camera) {
        state.SkipWithError("\"GamePlay\" has no main camera");
        return;
    }
    if (auto* fly = camera->GetComponent<Content::City::CityFlyCamera>()) fly->SetEnabled(false);
    PlaceStreetCamera(*camera);
    for (int i = 0; i < 10; ++i) PlayerLoop::Frame(1.0 / 60.0);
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

BENCHMARK(GamePlayStreetFrames)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
