// What the cars' speed depends on, on flat ground with the game's car templates:
// - ten cars blowing up in one frame among 30 vehicles and 40 NPC stand-ins: the ten deaths with their wrecks,
//   blasts (hits, pushes, fire copies) and the chains they set off (target 2 ms);
// - the per-step logic of 30 parked cars and one driven at full throttle: the vehicles', the controller's and
//   the wheels' physics-step and frame handlers (target 0.2 ms per step);
// - ten police cars chasing a hero who keeps moving, with their sensors and navigators: the autopilots'
//   physics-step and frame handlers as the player loop runs them (target 0.5 ms per step).
#include "content/ContentRegistry.h"
#include "content/templates/vehicles/CarTemplates.h"
#include "content/templates/vehicles/DriverTemplates.h"

#include "game/city/npc/EntityManager.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/damage/HitEntity.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"
#include "game/interface/audio/PointSoundManager.h"
#include "game/hero/Player.h"
#include "game/vehicles/Autopilot.h"
#include "game/vehicles/DrivableCar.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/controllers/CarController.h"
#include "game/vehicles/controllers/SimpleWheelController.h"
#include "game/combat/effects/ExplosionSFX.h"

#include "content/ProjectSettings.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/prefs/PreferenceStore.h"

#include <chrono>
#include <cmath>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PlayerInteractionsManager;

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Game::Vehicle::DrivableCar;

struct Street {
    Game::GlobalComponent::PoolManager* pools = nullptr;
    std::vector<DrivableCar*> cars;
    std::vector<GameObject*> templates;  // of each car
    std::vector<HitEntity*> npcs;
};

// Ground, the managers a car meets, 30 cars on a 6 x 5 grid 7 m apart and 40 NPC stand-ins among them.
Street BuildStreet() {
    Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
    Engine::Runtime::Reset();
    Engine::Prefs::UseInMemory();
    Content::RegisterAll();
    Street s;
    GameObject* managers = GameObject::Create("Managers");
    s.pools = GameObject::Create("Pools", managers->transform())->AddComponent<Game::GlobalComponent::PoolManager>();
    managers->AddComponent<PlayerInteractionsManager>();
    managers->AddComponent<Game::Character::CharacterController::PlayerManager>();
    auto* sounds = managers->AddComponent<Game::GlobalComponent::PointSoundManager>();
    Engine::Templates::Register("BenchPointSound", [](GameObject& root) { root.AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false); });
    sounds->pointSound = Engine::Templates::Get("BenchPointSound");
    for (auto type : {Game::GlobalComponent::TypeOfSound::Explosion, Game::GlobalComponent::TypeOfSound::CarHit,
                      Game::GlobalComponent::TypeOfSound::CarHitCar, Game::GlobalComponent::TypeOfSound::StrongCarHit,
                      Game::GlobalComponent::TypeOfSound::CarHitHuman}) {
        Game::GlobalComponent::AudioClipConfig config;
        config.type = type;
        config.clip = Engine::AudioClip::Create("BenchSound", 4410, 1, 44100);
        sounds->AudioClips.push_back(config);
    }
    GameObject::Create("ExplosionSFX", managers->transform())->AddComponent<Game::Character::Extras::ExplosionSFX>();
    GameObject* ground = GameObject::Create("Ground");
    ground->SetLayer(Content::ProjectSettings::Layer("Terrain"));
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider>()->SetSize({400, 1, 400});

    const auto rows = Content::Vehicles::CarTemplates::Cars();
    for (int i = 0; i < 30; ++i) {
        const auto& row = rows[static_cast<std::size_t>(i) % rows.size()];
        const Vector3 at{static_cast<float>(i % 6) * 7.0f - 17.5f, 0.0f, static_cast<float>(i / 6) * 7.0f - 14.0f};
        s.templates.push_back(Engine::Templates::Get(Content::Vehicles::CarTemplates::TemplateName(row)));
        s.cars.push_back(s.pools->GetFromPool<DrivableCar>(s.templates.back(), at));
    }
    const int character = Content::ProjectSettings::Layer("Character");
    for (int i = 0; i < 40; ++i) {
        GameObject* npc = GameObject::Create("Npc" + std::to_string(i));
        npc->SetLayer(character);
        npc->transform()->SetPosition({static_cast<float>(i % 8) * 5.0f - 17.5f, 0.0f, static_cast<float>(i / 8) * 7.0f - 10.5f});
        auto* capsule = npc->AddComponent<Engine::CapsuleCollider>();
        capsule->SetHeight(1.8f);
        capsule->SetCenter({0, 0.9f, 0});
        auto* entity = npc->AddComponent<HitEntity>();
        entity->Initialization(true);
        s.npcs.push_back(entity);
    }
    for (int frame = 0; frame < 100; ++frame) Engine::PlayerLoop::Frame(0.02);  // parked and settled
    return s;
}

void BM_TenCarExplosionsAmongThirtyVehicles(benchmark::State& state) {
    Street s = BuildStreet();
    const int ten[] = {0, 3, 8, 11, 14, 17, 19, 22, 26, 29};
    int blasts = 0, iterations = 0;
    for (auto _ : state) {
        for (int index : ten) {
            DrivableCar* car = s.cars[static_cast<std::size_t>(index)];
            if (!s.pools->IsInUse(car->gameObject())) continue;  // went up already, set off by a neighbour
            Game::Vehicle::VehicleStatus* status = car->GetVehicleStatus();
            status->OnHit(Game::Character::CharacterController::DamageType::Bullet, nullptr, status->Health.Max,
                          status->transform()->position(), Vector3::up, 0.0f);
        }
        state.PauseTiming();
        // Count the cars that went up (chains included), then put the street back (all counted first: a take
        // may hand out the copy another spot had).
        std::vector<std::size_t> gone;
        for (std::size_t i = 0; i < s.cars.size(); ++i)
            if (!s.pools->IsInUse(s.cars[i]->gameObject())) gone.push_back(i);
        blasts += static_cast<int>(gone.size());
        for (std::size_t i : gone) {
            const Vector3 at{static_cast<float>(i % 6) * 7.0f - 17.5f, 0.0f, static_cast<float>(i / 6) * 7.0f - 14.0f};
            s.cars[i] = s.pools->GetFromPool<DrivableCar>(s.templates[i], at);
        }
        for (HitEntity* npc : s.npcs) {
            npc->Initialization(true);
            npc->Health.Setup();
        }
        // Until the wrecks, the fireballs and the fire copies are gone again.
        for (int frame = 0; frame < 360; ++frame) Engine::PlayerLoop::Frame(0.02);
        ++iterations;
        state.ResumeTiming();
    }
    state.counters["blasts_per_frame"] = iterations ? static_cast<double>(blasts) / iterations : 0.0;
}
BENCHMARK(BM_TenCarExplosionsAmongThirtyVehicles)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ThirtyParkedAndOneDrivenCarLogicPerStep(benchmark::State& state) {
    Street s = BuildStreet();
    auto* hub = PlayerInteractionsManager::Instance();
    // One car of the row taken away and driven down the open ground at full throttle.
    DrivableCar* driven = s.cars[0];
    driven->transform()->SetPositionAndRotation({-190, 0, -150}, Engine::Quaternion::Euler(0, 90, 0));
    Engine::PlayerLoop::Frame(0.02);
    hub->LastDrivableVehicle = driven;
    driven->Drive(nullptr);
    auto throttle = std::make_shared<Engine::CrossPlatformInputManager::VirtualAxis>("Vertical");
    Engine::CrossPlatformInputManager::RegisterVirtualAxis(throttle);
    throttle->Update(1.0f);
    for (int frame = 0; frame < 50 * 5; ++frame) Engine::PlayerLoop::Frame(0.02);

    // Every physics-step and frame handler of the cars, their controller and their wheels, run on the world
    // as it stands (the simulation is held, so the measured calls change nothing but their own state).
    std::vector<Engine::Behaviour*> stepped, framed;
    for (DrivableCar* car : s.cars) {
        stepped.push_back(car);
        for (auto* wheel : car->GetComponentsInChildren<Game::Vehicle::SimpleWheelController>()) {
            stepped.push_back(wheel);
            framed.push_back(wheel);
        }
    }
    auto* controller = driven->Controller();
    stepped.push_back(controller);
    framed.push_back(controller);
    for (auto _ : state) {
        for (Engine::Behaviour* b : stepped) b->FixedUpdate();
        for (Engine::Behaviour* b : framed) b->Update();
    }
    state.counters["speed_kmh"] = driven->Speed();
    state.counters["handlers"] = static_cast<double>(stepped.size() + framed.size());
}
BENCHMARK(BM_ThirtyParkedAndOneDrivenCarLogicPerStep)->Unit(benchmark::kMicrosecond);

// Runs the autopilots' handlers in the loop's own phases, timing them (the autopilots themselves are switched
// off so that the loop does not run them a second time).
class AutopilotClock : public Engine::Behaviour {
    ENGINE_COMPONENT(AutopilotClock)
public:
    std::vector<Game::Vehicle::Autopilot*> autopilots;
    double seconds = 0.0;
    int steps = 0;

    void FixedUpdate() override {
        const auto start = std::chrono::steady_clock::now();
        for (auto* a : autopilots) a->FixedUpdate();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++steps;
    }
    void Update() override {
        const auto start = std::chrono::steady_clock::now();
        for (auto* a : autopilots) a->Update();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

void BM_TenPoliceCarsChasingAutopilotPerStep(benchmark::State& state) {
    Street s = BuildStreet();
    for (DrivableCar* car : s.cars) s.pools->ReturnToPool(car->gameObject());
    for (HitEntity* npc : s.npcs) Engine::Object::Destroy(npc->gameObject());
    // The hero walks a circle in the middle: never still, so the chase goes on.
    GameObject* heroObject = GameObject::Create("Hero");
    heroObject->SetLayer(Content::ProjectSettings::Layer("Character"));
    auto* hero = heroObject->AddComponent<Player>();
    auto* heroBody = heroObject->AddComponent<Engine::RigidBody>();
    heroBody->SetIsKinematic(true);
    hero->rigidbody = heroBody;
    Game::Character::CharacterController::PlayerManager::Instance()->Player = hero;
    Engine::NavigationSystem::Get().EnsureBuilt();

    auto* clock = GameObject::Create("AutopilotClock")->AddComponent<AutopilotClock>();
    for (int i = 0; i < 10; ++i) {
        const float angle = 0.6283185f * static_cast<float>(i);
        const Vector3 at{120.0f * std::cos(angle), 0.3f, 120.0f * std::sin(angle)};
        GameObject* taken = s.pools->GetFromPool(Engine::Templates::Get("Car_Police"), at,
                                                 Engine::Quaternion::Euler(0, -90.0f - angle * 57.29578f, 0));
        auto* car = taken->GetComponent<DrivableCar>();
        auto* driver = s.pools->GetFromPool<Game::Vehicle::DummyDriver>(Engine::Templates::Get(Content::Vehicles::DriverTemplates::kDriver));
        driver->transform()->SetParent(car->transform(), false);
        driver->InitDriver(car);
        auto* autopilot = s.pools->GetFromPool<Game::Vehicle::Autopilot>(Engine::Templates::Get(Content::Vehicles::DriverTemplates::kAutopilot));
        autopilot->transform()->SetParent(car->transform(), false);
        autopilot->InitChase(car->MainRigidbody());
        autopilot->SetEnabled(false);
        clock->autopilots.push_back(autopilot);
    }
    double t = 0.0;
    auto walk = [&] {
        t += 0.02;
        heroObject->transform()->SetPosition({15.0f * static_cast<float>(std::cos(t * 0.2)), 0.0f, 15.0f * static_cast<float>(std::sin(t * 0.2))});
        heroBody->SetVelocity({-3.0f * static_cast<float>(std::sin(t * 0.2)), 0.0f, 3.0f * static_cast<float>(std::cos(t * 0.2))});
        Engine::PlayerLoop::Frame(0.02);
    };
    for (int frame = 0; frame < 100; ++frame) walk();  // under way, paths found
    for (auto _ : state) {
        const double before = clock->seconds;
        walk();
        state.SetIterationTime(clock->seconds - before);
    }
    int working = 0;
    for (auto* a : clock->autopilots) working += a->isWorking ? 1 : 0;
    state.counters["working"] = working;
}
BENCHMARK(BM_TenPoliceCarsChasingAutopilotPerStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
