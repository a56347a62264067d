// Frame time of a city of boxes at 1280 x 720 through the offscreen window (Mesa's llvmpipe here; set
// LP_NUM_THREADS=8). Every frame is waited for on the GPU, so the figure is the whole frame.
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Window.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace Engine;

// `inView` buildings on a grid in front of the camera, the rest spread behind it and far to the sides.
bool BuildCity(int total, int inView) {
    Runtime::Reset();
    Log::SetLevel(LogLevel::Warning);
    WindowSettings settings;
    settings.width = 1280;
    settings.height = 720;
    settings.hidden = true;
    settings.vSync = false;
    if (!Window::Open(settings)) return false;
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogStartDistance(60);
    RenderSettings::SetFogEndDistance(260);

    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->gameObject()->SetTag("MainCamera");
    camera->SetFarClipPlane(400);
    camera->transform()->SetPosition(Vector3(0, 60, -55));
    camera->transform()->LookAt(Vector3(0, 0, 70));
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->SetType(LightType::Directional);
    sun->transform()->SetRotation(Quaternion::Euler(50, -30, 0));

    std::vector<std::shared_ptr<Material>> palette;
    for (int i = 0; i < 8; ++i) {
        auto m = Material::Create("Standard");
        m->SetColor(Color::HSVToRGB(static_cast<float>(i) / 8.0f, 0.35f, 0.85f));
        palette.push_back(m);
    }
    const auto& cube = PrimitiveMeshes::Get(PrimitiveType::Cube);
    auto place = [&](int index, const Vector3& position, float height) {
        GameObject* go = GameObject::Create("Building");
        go->transform()->SetPosition(position + Vector3(0, height * 0.5f, 0));
        go->transform()->SetLocalScale(Vector3(2.0f, height, 2.0f));
        go->AddComponent<MeshFilter>()->SetSharedMesh(cube);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(palette[static_cast<std::size_t>(index) % palette.size()]);
    };
    // 60 columns x 50 rows, 3 m apart, all inside the view.
    const int columns = 60;
    for (int i = 0; i < inView; ++i) {
        const int x = i % columns, z = i / columns;
        place(i, Vector3(static_cast<float>(x - columns / 2) * 2.6f, 0, static_cast<float>(z) * 3.0f + 5.0f),
              2.0f + static_cast<float>((i * 7) % 11));
    }
    for (int i = inView; i < total; ++i) {
        const int k = i - inView;
        place(i, Vector3(static_cast<float>(k % 100 - 50) * 4.0f, 0, -80.0f - static_cast<float>(k / 100) * 4.0f), 6.0f);
    }
    PlayerLoop::Frame(1.0 / 60.0);
    Window::WaitForGpu();
    return true;
}

void Frames(benchmark::State& state) {
    const int total = static_cast<int>(state.range(0));
    const int inView = static_cast<int>(state.range(1));
    if (!BuildCity(total, inView)) {
        state.SkipWithError("no window (run with SDL_VIDEODRIVER=offscreen)");
        return;
    }
    for (auto _ : state) {
        PlayerLoop::Frame(1.0 / 60.0);
        Window::WaitForGpu();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawn"] = Window::visibleRenderersLastFrame();
    state.counters["calls"] = Window::drawCallsLastFrame();
    Runtime::Reset();
}

}  // namespace

BENCHMARK(Frames)->ArgNames({"boxes", "inView"})->Args({3000, 3000})->Args({20000, 3000})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
