// Frame time of a city of boxes at 1280 x 720 through the offscreen window (Mesa's llvmpipe here; set
// LP_NUM_THREADS=8). Every frame is waited for on the GPU, so the figure is the whole frame.
// LitBoxes draws 2,000 lit boxes at 960 x 540 through a plain OpenGL program (bench/peers) and through the
// engine, in turns in the same run, and reports ours / raw frame rate and how many pixels the two differ in
// (RENDER_BENCH_SHOT=<file.png> also writes the engine's frame).
#include "bench/peers/render_raw_boxes.h"
#include "bench/RenderFrames.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Image.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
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
    TimeRenderedFrames(state);
    Runtime::Reset();
}

// The lit-box scene both programs draw: 50 x 40 boxes of 8 colours (materials that differ only in colour), one
// sun and the ambient light, no fog, a solid background.
constexpr int kBoxWidth = 960, kBoxHeight = 540, kBoxCount = 2000;
const Vector3 kEye(0, 38, -30);
const Vector3 kTarget(0, 0, 40);
const Color kAmbient(0.25f, 0.25f, 0.3f);
const Color kSunColor(1.0f, 0.95f, 0.85f);
const Color kBackground(0.3f, 0.4f, 0.5f);

Color BoxColor(int i) { return Color::HSVToRGB(static_cast<float>(i % 8) / 8.0f, 0.5f, 0.9f); }

struct BoxPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

BoxPose Pose(int i) {
    const int x = i % 50, z = i / 50;
    const float height = 1.0f + static_cast<float>((i * 7) % 5);
    return {Vector3(static_cast<float>(x - 25) * 2.2f, height * 0.5f, static_cast<float>(z) * 2.2f),
            Quaternion::Euler(0, static_cast<float>((i * 13) % 90), 0), Vector3(1.4f, height, 1.4f)};
}

Quaternion SunRotation() { return Quaternion::Euler(50, -30, 0); }

std::array<float, 16> ToArray(const Matrix4x4& m) {
    std::array<float, 16> out{};
    for (int i = 0; i < 16; ++i) out[static_cast<std::size_t>(i)] = m[i];
    return out;
}

Peers::RawBoxScene RawScene() {
    Peers::RawBoxScene scene;
    scene.width = kBoxWidth;
    scene.height = kBoxHeight;
    // The camera's matrices as the engine builds them (right-handed view space looking down -Z).
    const Matrix4x4 world = Matrix4x4::TRS(kEye, Quaternion::LookRotation(kTarget - kEye), Vector3::one);
    const Matrix4x4 view = Matrix4x4::Scale(Vector3(1, 1, -1)) * world.inverse();
    const Matrix4x4 projection = Matrix4x4::Perspective(60.0f, static_cast<float>(kBoxWidth) / kBoxHeight, 0.3f, 1000.0f);
    scene.viewProj = ToArray(projection * view);
    scene.clearColor = {kBackground.r, kBackground.g, kBackground.b, 1};
    scene.ambient = {kAmbient.r, kAmbient.g, kAmbient.b};
    const Vector3 toLight = -(SunRotation() * Vector3::forward);
    scene.toLight = {toLight.x, toLight.y, toLight.z};
    scene.lightColor = {kSunColor.r, kSunColor.g, kSunColor.b};
    for (int i = 0; i < kBoxCount; ++i) {
        const Color c = BoxColor(i);
        const BoxPose p = Pose(i);
        scene.boxes.push_back({ToArray(Matrix4x4::TRS(p.position, p.rotation, p.scale)), {c.r, c.g, c.b, c.a}});
    }
    return scene;
}

bool OpenEngineBoxes() {
    Runtime::Reset();
    Log::SetLevel(LogLevel::Warning);
    WindowSettings settings;
    settings.width = kBoxWidth;
    settings.height = kBoxHeight;
    settings.hidden = true;
    if (!Window::Open(settings)) return false;
    RenderSettings::SetAmbientLight(kAmbient);
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kBackground);
    camera->SetFarClipPlane(1000);
    camera->transform()->SetPosition(kEye);
    camera->transform()->SetRotation(Quaternion::LookRotation(kTarget - kEye));
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->SetType(LightType::Directional);
    sun->SetColor(kSunColor);
    sun->transform()->SetRotation(SunRotation());
    std::vector<std::shared_ptr<Material>> palette;
    for (int i = 0; i < 8; ++i) {
        auto m = Material::Create("Standard");
        m->SetColor(BoxColor(i));
        palette.push_back(m);
    }
    const auto& cube = PrimitiveMeshes::Get(PrimitiveType::Cube);
    for (int i = 0; i < kBoxCount; ++i) {
        GameObject* go = GameObject::Create("Box");
        const BoxPose p = Pose(i);
        go->transform()->SetPosition(p.position);
        go->transform()->SetRotation(p.rotation);
        go->transform()->SetLocalScale(p.scale);
        go->AddComponent<MeshFilter>()->SetSharedMesh(cube);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(palette[static_cast<std::size_t>(i % 8)]);
    }
    PlayerLoop::Frame(1.0 / 60.0);
    Window::WaitForGpu();
    return true;
}

// The next engine frame, read back (top row first).
std::optional<Image> EngineFrame() {
    const std::string path = (std::filesystem::temp_directory_path() / "render_bench_boxes.png").string();
    ScreenCapture::CaptureScreenshot(path);
    PlayerLoop::Frame(1.0 / 60.0);
    auto image = Image::LoadPng(path);
    std::filesystem::remove(path);
    return image;
}

// Both programs draw in turns of 10 frames, each turn timed on its own, so that the load of the rest of the
// machine falls on both alike; the ratio is ours / raw frames per second. differing_pixels counts the pixels of
// the last frames whose colour differs by more than 2 of 255 in a channel (-1: the sizes differ).
void LitBoxes(benchmark::State& state) {
    Peers::RawBoxes raw;
    std::string error;
    if (!raw.Open(RawScene(), error)) {
        state.SkipWithError(("no GL window: " + error).c_str());
        return;
    }
    if (!OpenEngineBoxes()) {
        state.SkipWithError("no window (run with SDL_VIDEODRIVER=offscreen)");
        return;
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration rawTime{}, oursTime{};
    std::int64_t frames = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < 10; ++i) raw.Frame();
        auto t1 = Clock::now();
        for (int i = 0; i < 10; ++i) {
            PlayerLoop::Frame(1.0 / 60.0);
            Window::WaitForGpu();
        }
        auto t2 = Clock::now();
        rawTime += t1 - t0;
        oursTime += t2 - t1;
        frames += 10;
    }
    const double rawFps = static_cast<double>(frames) / std::chrono::duration<double>(rawTime).count();
    const double oursFps = static_cast<double>(frames) / std::chrono::duration<double>(oursTime).count();
    state.counters["raw_fps"] = rawFps;
    state.counters["ours_fps"] = oursFps;
    state.counters["ratio"] = oursFps / rawFps;
    state.counters["calls"] = Window::drawCallsLastFrame();

    const std::vector<std::uint8_t> pixels = raw.ReadPixels();
    const std::optional<Image> ours = EngineFrame();
    if (const char* shot = std::getenv("RENDER_BENCH_SHOT"); shot && ours) ours->SavePng(shot);
    Image rawImage;
    rawImage.width = kBoxWidth;
    rawImage.height = kBoxHeight;
    rawImage.pixels.resize(static_cast<std::size_t>(kBoxWidth) * kBoxHeight);
    for (int y = 0; y < kBoxHeight; ++y)
        for (int x = 0; x < kBoxWidth; ++x) {
            const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * kBoxWidth + x) * 4];
            rawImage.pixels[static_cast<std::size_t>(kBoxHeight - 1 - y) * kBoxWidth + x] = Color32(p[0], p[1], p[2], 255);
        }
    const ImageDifference d = ours ? Image::Compare(rawImage, *ours, 2) : ImageDifference{255, 0, 0, true};
    state.counters["differing_pixels"] = d.sizeMismatch ? -1.0 : static_cast<double>(d.differingPixels);
    Runtime::Reset();
    Window::Close();
}

}  // namespace

BENCHMARK(Frames)->ArgNames({"boxes", "inView"})->Args({3000, 3000})->Args({20000, 3000})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(LitBoxes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(6.0);
