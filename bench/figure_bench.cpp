// The humanoid figure's costs: making 100 figures from their template (target 20 ms), and per frame for 100
// walking figures the animation and the "skinning" — the world matrices of every shape riding on the bones,
// which the renderer draws with (target 4 ms of CPU). The last case draws them at 1280 x 720 offscreen too,
// for the whole frame (Mesa's llvmpipe here, so mostly the rasteriser).
#include "content/figures/HumanoidFigure.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Window.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace Engine;
using Content::Figures::HumanoidFigure;

void Setup() {
    Runtime::Reset();
    Log::SetLevel(LogLevel::Error);  // walkers without footstep receivers would warn once each
    HumanoidFigure::RegisterTemplates();
}

// 100 walkers on a 10 x 10 grid, each at its own point of the cycle: all walking, or each row at its own
// mix of the gaits (idle to sprint), where the feet are placed on the mixed goals.
std::vector<GameObject*> Walkers(bool mixedGaits = false) {
    std::vector<GameObject*> out;
    const GameObject* original = Templates::Get(HumanoidFigure::kPedestrianTemplate);
    for (int i = 0; i < 100; ++i) {
        GameObject* go = Instantiate(original, Vector3(static_cast<float>(i % 10) * 1.5f - 7.0f, 0.0f,
                                                       static_cast<float>(i / 10) * 1.5f), Quaternion::identity);
        auto* a = go->GetComponent<Animator>();
        a->SetApplyRootMotion(true);
        a->SetFloat("Forward", mixedGaits ? static_cast<float>(i % 10) / 9.0f : 0.3f);
        a->Play("Grounded", 0, static_cast<float>(i) / 100.0f);
        out.push_back(go);
    }
    return out;
}

void BM_InstantiateHundredFigures(benchmark::State& state) {
    Setup();
    const GameObject* original = Templates::Get(HumanoidFigure::kPedestrianTemplate);
    std::vector<GameObject*> made;
    made.reserve(100);
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) made.push_back(Instantiate(original, Vector3(static_cast<float>(i), 0, 0), Quaternion::identity));
        state.PauseTiming();
        for (GameObject* go : made) Object::DestroyImmediate(go);
        made.clear();
        state.ResumeTiming();
    }
    state.counters["objects_per_figure"] = static_cast<double>(original->GetComponentsInChildren<Transform>(true).size());
    Runtime::Reset();
}
BENCHMARK(BM_InstantiateHundredFigures)->Unit(benchmark::kMillisecond);

void BM_HundredWalkersAnimationAndSkinning(benchmark::State& state) {
    Setup();
    const auto walkers = Walkers(state.range(0) != 0);
    std::vector<Renderer*> shapes;
    for (GameObject* go : walkers)
        for (MeshRenderer* r : go->GetComponentsInChildren<MeshRenderer>()) shapes.push_back(r);
    AnimationSystem& animation = AnimationSystem::Get();
    for (int i = 0; i < 30; ++i) animation.Step(1.0f / 60.0f, 1.0f / 60.0f);  // warm up
    float sink = 0.0f;
    for (auto _ : state) {
        animation.Step(1.0f / 60.0f, 1.0f / 60.0f);
        for (Renderer* r : shapes) sink += r->localToWorld()[0];
        benchmark::DoNotOptimize(sink);
    }
    state.counters["shapes"] = static_cast<double>(shapes.size());
    Runtime::Reset();
}
BENCHMARK(BM_HundredWalkersAnimationAndSkinning)->Unit(benchmark::kMillisecond)->ArgName("mixed")->Arg(0)->Arg(1);

void BM_HundredWalkersDrawnAt720p(benchmark::State& state) {
    Setup();
    WindowSettings settings;
    settings.width = 1280;
    settings.height = 720;
    settings.hidden = true;
    settings.vSync = false;
    if (!Window::Open(settings)) {
        state.SkipWithError("no window (run with SDL_VIDEODRIVER=offscreen)");
        return;
    }
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->gameObject()->SetTag("MainCamera");
    camera->transform()->SetPosition(Vector3(0, 9, -12));
    camera->transform()->LookAt(Vector3(0, 0, 9));
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->SetType(LightType::Directional);
    sun->transform()->SetRotation(Quaternion::Euler(50, -30, 0));
    Walkers();
    for (int i = 0; i < 10; ++i) PlayerLoop::Frame(1.0 / 60.0);
    Window::WaitForGpu();
    for (auto _ : state) {
        PlayerLoop::Frame(1.0 / 60.0);
        Window::WaitForGpu();
    }
    state.counters["drawn"] = Window::visibleRenderersLastFrame();
    state.counters["calls"] = Window::drawCallsLastFrame();
    Runtime::Reset();
}
BENCHMARK(BM_HundredWalkersDrawnAt720p)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
