// The city: generating it, its road maps, placing it in a scene (colliders and renderers), its navigation mesh,
// all of it together on 8 threads (target: 2 s), and the memory of the loaded gameplay scene (target: 300 MB, of
// which the navigation mesh at most 40 MB).
#include "content/ContentRegistry.h"
#include "content/ProjectSettings.h"
#include "content/city/CityBuilder.h"
#include "content/city/CityGenerator.h"
#include "content/city/CityRoadNetwork.h"
#include "game/city/traffic/RoadMapSerializer.h"

#include "engine/core/Core.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Window.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

using namespace Content::City;

namespace {

constexpr int kThreads = 8;

void FreshRuntime() {
    Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
    Engine::Runtime::Reset();
    Content::ProjectSettings::Apply();
}

// Resident memory of the process, in MB.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The navigation system builds with 8 threads (it is made now if the scene has not made it yet).
void UseBuildThreads() {
    Engine::NavigationSystem::Get().world().SetBuildThreads(kThreads);
}

void BuildNavMesh() {
    UseBuildThreads();
    Engine::NavigationSystem::Get().EnsureBuilt();
}

void BM_CityGenerate(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CityGenerator::Generate());
}
BENCHMARK(BM_CityGenerate)->Unit(benchmark::kMillisecond);

void BM_CityRoadMapsWrite(benchmark::State& state) {
    const CityLayout city = CityGenerator::Generate();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto texts = CityRoadNetwork::WriteRoadMaps(city);
        bytes = texts.vehicle.size() + texts.pedestrian.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CityRoadMapsWrite)->Unit(benchmark::kMillisecond);

void BM_CityRoadMapsRead(benchmark::State& state) {
    const auto texts = CityRoadNetwork::WriteRoadMaps(CityGenerator::Generate());
    for (auto _ : state) {
        benchmark::DoNotOptimize(Game::Traffic::RoadMapSerializer::Read(texts.vehicle, CityRoadNetwork::VehicleMapName));
        benchmark::DoNotOptimize(Game::Traffic::RoadMapSerializer::Read(texts.pedestrian, CityRoadNetwork::PedestrianMapName));
    }
}
BENCHMARK(BM_CityRoadMapsRead)->Unit(benchmark::kMillisecond);

// Scene objects with their colliders, renderers and navigation areas (registered with their worlds; the first
// frame's physics step and the navigation build are measured with the rest in BM_CityFull).
void BM_CityPlace(benchmark::State& state) {
    const CityLayout city = CityGenerator::Generate();
    int colliders = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshRuntime();
        state.ResumeTiming();
        colliders = CityBuilder::Build(city, CityBuilder::Options{}).colliders;
    }
    state.counters["colliders"] = colliders;
    state.counters["objects"] = Engine::Runtime::liveObjectCount();
    FreshRuntime();
}
BENCHMARK(BM_CityPlace)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CityNavMesh(benchmark::State& state) {
    const CityLayout city = CityGenerator::Generate();
    for (auto _ : state) {
        state.PauseTiming();
        FreshRuntime();
        UseBuildThreads();
        CityBuilder::Build(city, CityBuilder::Options{});
        state.ResumeTiming();
        BuildNavMesh();
    }
    state.counters["tiles"] = Engine::NavigationSystem::Get().lastBuildReport().tilesBuilt;
    FreshRuntime();
}
BENCHMARK(BM_CityNavMesh)->Unit(benchmark::kMillisecond)->Iterations(3);

// Everything the city costs at load: generation, road maps, scene objects, colliders in the physics world and the
// navigation mesh, with 8 build threads.
void BM_CityFull(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        FreshRuntime();
        UseBuildThreads();
        state.ResumeTiming();
        const CityLayout city = CityGenerator::Generate();
        const auto texts = CityRoadNetwork::WriteRoadMaps(city);
        benchmark::DoNotOptimize(texts.vehicle.data());
        CityBuilder::Build(city, CityBuilder::Options{});
        Engine::PlayerLoop::Frame(0.02);
        BuildNavMesh();
    }
    FreshRuntime();
}
BENCHMARK(BM_CityFull)->Unit(benchmark::kMillisecond)->Iterations(3);

// Memory of the loaded "GamePlay" scene after a few seconds of play, with the navigation mesh built and, when a
// window can be opened (SDL_VIDEODRIVER=offscreen), a drawn frame.
void BM_GamePlaySceneMemory(benchmark::State& state) {
    Engine::Prefs::UseInMemory();
    Content::RegisterAll();
    const bool window = Engine::Window::Open({"city bench", 1280, 720, false, false, true, false});
    double before = 0, loaded = 0, navigation = 0, after = 0;
    for (auto _ : state) {
        FreshRuntime();
        UseBuildThreads();
        before = ResidentMegabytes();
        Engine::SceneManager::LoadSceneImmediate("GamePlay");
        loaded = ResidentMegabytes();
        BuildNavMesh();
        navigation = ResidentMegabytes();
        for (int i = 0; i < 60; ++i) Engine::PlayerLoop::Frame(1.0 / 30.0);
        after = ResidentMegabytes();
    }
    state.counters["resident_MB"] = after;
    state.counters["scene_MB"] = after - before;
    state.counters["objects_MB"] = loaded - before;
    state.counters["navmesh_MB"] = navigation - loaded;
    state.counters["window"] = window ? 1 : 0;
    FreshRuntime();
    if (window) Engine::Window::Close();
}
BENCHMARK(BM_GamePlaySceneMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
