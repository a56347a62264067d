// The camera of the hero on foot in the city: one frame of the input hub, the third-person mode (its frame,
// physics-step and late steps) and the volumetric collision, with the hero walking down a street and the
// look input turning the camera past the buildings. Target: 0.2 ms per frame.
#include "content/city/CityBuilder.h"
#include "content/city/CityGenerator.h"

#include "game/camera/CameraCollision.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CollisionConfig.h"
#include "game/camera/InputManager.h"
#include "game/camera/ThirdPersonCameraModeBIG.h"
#include "game/camera/ThirdPersonConfigBIG.h"
#include "game/camera/ThirdPersonInput.h"

#include "engine/core/Core.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/render/Camera.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using namespace Game::Character;

struct Rig {
    Engine::Transform* hero = nullptr;
    Input::InputManager* input = nullptr;
    Modes::ThirdPersonCameraModeBIG* mode = nullptr;
    Config::CollisionConfig* collisionConfig = nullptr;
    CameraCollision* collision = nullptr;
};

Rig BuildCityAndRig() {
    Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
    Engine::Runtime::Reset();
    Content::City::CityBuilder::Options options;
    options.renderers = false;
    options.navigationAreas = false;
    const auto city = Content::City::CityBuilder::Build(Content::City::CityGenerator::Generate(), options);

    Rig r;
    r.hero = Engine::GameObject::Create("Hero")->transform();
    r.hero->SetPosition(city.playerStart ? city.playerStart->transform()->position() : Engine::Vector3::zero);
    auto* root = Engine::GameObject::Create("GameCamera");
    root->SetActive(false);
    auto* inputObject = Engine::GameObject::Create("CameraInput", root->transform());
    inputObject->AddComponent<Input::ThirdPersonInput>();
    r.input = inputObject->AddComponent<Input::InputManager>();
    auto* modeObject = Engine::GameObject::Create("ThirdPersonCamera", root->transform());
    modeObject->AddComponent<Config::ThirdPersonConfigBIG>();
    r.mode = modeObject->AddComponent<Modes::ThirdPersonCameraModeBIG>();
    auto* rigObject = Engine::GameObject::Create("CameraRig", root->transform());
    auto* camera = Engine::GameObject::Create("MainCamera", rigObject->transform())->AddComponent<Engine::Camera>();
    r.collisionConfig = rigObject->AddComponent<Config::CollisionConfig>();
    r.collision = rigObject->AddComponent<CameraCollision>();
    auto* manager = rigObject->AddComponent<CameraManager>();
    manager->ViewCamera = camera;
    manager->CameraTarget = r.hero;
    manager->ActivateModeOnStart = r.mode;
    root->SetActive(true);
    r.collisionConfig->SetSelection("Default", "CollisionAlgorithm", std::string_view("Volumetric"));
    r.collisionConfig->SetFloat("Default", "ConeSegments", 10.0f);
    Engine::PlayerLoop::Frame(0.3);  // past the first blends
    return r;
}

// One camera frame as the manager runs it, physics step included, with the hero 10 cm further on.
void CameraFrame(Rig& r, int i) {
    const Engine::Vector3 start = r.hero->position();
    r.hero->SetPosition(start + Engine::Vector3(0.1f, 0, 0.02f * std::sin(0.05f * static_cast<float>(i))));
    Engine::CrossPlatformInputManager::SetAxis("Horizontal_R", 0.004f);
    Engine::CrossPlatformInputManager::SetAxis("Horizontal", 1.0f);
    r.input->GameUpdate();
    r.mode->GameUpdate();
    r.collisionConfig->BlendStep();
    r.mode->FixedStepUpdate();
    r.mode->PostUpdate();
}

void BM_ThirdPersonCameraInTheCity(benchmark::State& state) {
    Rig r = BuildCityAndRig();
    const Engine::Vector3 home = r.hero->position();
    int i = 0;
    long blocked = 0;
    for (auto _ : state) {
        CameraFrame(r, i);
        if (r.mode->collisionDistance < r.mode->Configuration()->GetFloat("Distance") - 1e-3f) ++blocked;
        if (++i % 1000 == 0) r.hero->SetPosition(home);  // back to the start of the walk (100 m)
    }
    state.counters["rays"] = 10;
    // The share of frames in which something stood between the hero and the camera.
    state.counters["blocked"] = i > 0 ? static_cast<double>(blocked) / i : 0.0;
    Engine::Runtime::Reset();
}
BENCHMARK(BM_ThirdPersonCameraInTheCity)->Unit(benchmark::kMicrosecond);

// For comparison: the same walk through the whole player loop (the city's static world, the camera rig, the
// input and event phases).
void BM_ThirdPersonCameraPlayerLoopFrame(benchmark::State& state) {
    Rig r = BuildCityAndRig();
    const Engine::Vector3 home = r.hero->position();
    int i = 0;
    for (auto _ : state) {
        r.hero->SetPosition(r.hero->position() + Engine::Vector3(0.1f, 0, 0));
        Engine::CrossPlatformInputManager::SetAxis("Horizontal_R", 0.004f);
        Engine::PlayerLoop::Frame(0.02);
        if (++i % 1000 == 0) r.hero->SetPosition(home);
    }
    Engine::Runtime::Reset();
}
BENCHMARK(BM_ThirdPersonCameraPlayerLoopFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
