// The hero's physics step in the city: his own step (the controls, the movement state machine, stamina, the
// camera-relative move) with the animation controller's Move, its bookkeeping, and the animator's evaluation
// with the root motion that moves him, while he runs, sprints and stops on a street. Target: 0.3 ms per step.
// Beside it, for comparison, whole player-loop frames of the same walk (physics world, camera rig and all).
#include "content/ContentRegistry.h"
#include "content/city/CityBuilder.h"
#include "content/city/CityGenerator.h"
#include "content/templates/camera/GameCameraRig.h"
#include "content/templates/hero/HeroTemplate.h"

#include "game/camera/InputManager.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "engine/core/Templates.h"
#include "engine/input/CrossPlatformInputManager.h"

#include <benchmark/benchmark.h>

#include <memory>

using Game::Character::CharacterController::Player;

namespace {

using CPIM = Engine::CrossPlatformInputManager;

struct Scene {
    Player* hero = nullptr;
    Game::Character::CharacterController::AnimationController* controller = nullptr;
    Engine::Animator* animator = nullptr;
    Game::Character::Input::InputManager* input = nullptr;
    Engine::Vector3 home;
};

Scene Build() {
    Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
    Engine::Runtime::Reset();
    Content::RegisterAll();
    Content::City::CityBuilder::Options options;
    options.renderers = false;
    options.navigationAreas = false;
    const auto city = Content::City::CityBuilder::Build(Content::City::CityGenerator::Generate(), options);
    Scene s;
    s.home = city.playerStart ? city.playerStart->transform()->position() : Engine::Vector3::zero;
    Engine::GameObject* go = Engine::Object::Instantiate(Engine::Templates::Get(Content::Hero::HeroTemplate::kName), s.home,
                                                         Engine::Quaternion::LookRotation(Engine::Vector3::right));
    s.hero = go->GetComponent<Player>();
    const auto rig = Content::GameCameraRig::Build(go->transform(), s.home + Engine::Vector3(-3, 2, 0));
    auto* players = Engine::GameObject::Create("Players");
    players->SetActive(false);
    players->AddComponent<Game::Character::CharacterController::PlayerManager>()->Player = s.hero;
    players->SetActive(true);
    s.controller = s.hero->animController.Get();
    s.animator = s.controller->MainAnimator();
    s.input = Game::Character::Input::InputManager::Instance();
    (void)rig;
    Engine::PlayerLoop::Frame(0.5);  // past the start-up windows
    return s;
}

// Runs for 2 s, sprints for 1 s, stops for 0.5 s, over and over (50 steps a second).
void Controls(int step) {
    const int phase = step % 175;
    CPIM::SetAxis("Vertical", phase < 150 ? 1.0f : 0.0f);
    if (phase == 100) CPIM::SetButtonDown("Sprint");
    if (phase == 150) CPIM::SetButtonUp("Sprint");
}

void BM_HeroStep(benchmark::State& state) {
    Scene s = Build();
    int i = 0;
    for (auto _ : state) {
        Controls(i);
        s.input->GameUpdate();
        s.hero->FixedUpdate();
        s.controller->FixedUpdate();
        s.animator->EngineEvaluate(0.02f);
        s.animator->EngineRootMotion();
        ++i;
    }
    state.counters["forward"] = s.controller->forwardAmount;
    CPIM::SetButtonUp("Sprint");
    Engine::Runtime::Reset();
}
BENCHMARK(BM_HeroStep)->Unit(benchmark::kMicrosecond);

void BM_HeroPlayerLoopFrame(benchmark::State& state) {
    Scene s = Build();
    int i = 0;
    for (auto _ : state) {
        Controls(i);
        Engine::PlayerLoop::Frame(0.02);
        // Back to the start now and then: the street ahead is 30 m long.
        if (++i % 350 == 0) s.hero->rigidbody->SetPosition(s.home);
    }
    CPIM::SetButtonUp("Sprint");
    Engine::Runtime::Reset();
}
BENCHMARK(BM_HeroPlayerLoopFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
