// Navigation speed: building the mesh of a city-sized world, long path queries, and agent updates.
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshWorld.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using Engine::NavMeshWorld;
using Engine::Vector3;

constexpr int kBlocks = 40;        // 40 x 40 = 1,600 buildings
constexpr float kSpacing = 25.0f;  // 1 km across
constexpr float kFootprint = 15.0f;  // leaves 10 m streets
constexpr float kHalf = kBlocks * kSpacing * 0.5f;

// Small deterministic generator (benchmarks must see the same city every run).
struct Rng {
    std::uint32_t s = 0x9E3779B9u;
    std::uint32_t Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    float Unit() { return static_cast<float>(Next() & 0xFFFFFF) / static_cast<float>(0x1000000); }
};

Engine::NavMeshBuildSource BoxSource(Vector3 center, Vector3 size, float yaw = 0.0f) {
    Engine::NavMeshBuildSource s;
    s.shape = Engine::NavMeshBuildSourceShape::Box;
    s.transform = Engine::Matrix4x4::TRS(center, Engine::Quaternion::Euler(0, yaw, 0), Vector3::one);
    s.size = size;
    return s;
}

// A 1 km x 1 km city: a ground slab and a grid of 1,600 buildings of assorted heights.
void FillCity(NavMeshWorld& world) {
    Rng rng;
    std::uint64_t key = 1;
    world.SetSource(key++, BoxSource({0, -0.5f, 0}, {2 * kHalf + 20, 1, 2 * kHalf + 20}));
    for (int i = 0; i < kBlocks; ++i) {
        for (int j = 0; j < kBlocks; ++j) {
            const float h = 8.0f + 50.0f * rng.Unit();
            const float x = -kHalf + (static_cast<float>(i) + 0.5f) * kSpacing;
            const float z = -kHalf + (static_cast<float>(j) + 0.5f) * kSpacing;
            world.SetSource(key++, BoxSource({x, 0.5f * h, z}, {kFootprint, h, kFootprint}));
        }
    }
}

// A point in the middle of a street crossing.
Vector3 Crossing(int i, int j) { return {-kHalf + static_cast<float>(i) * kSpacing, 0, -kHalf + static_cast<float>(j) * kSpacing}; }

void BM_BuildCity(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    int layers = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<NavMeshWorld>();
        world->SetBuildThreads(threads);
        FillCity(*world);
        state.ResumeTiming();
        const auto report = world->Build();
        benchmark::DoNotOptimize(report);
        layers = report.tileLayers;
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["tileLayers"] = layers;
}
BENCHMARK(BM_BuildCity)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

NavMeshWorld& City() {
    static std::unique_ptr<NavMeshWorld> world = [] {
        auto w = std::make_unique<NavMeshWorld>();
        w->SetBuildThreads(8);
        FillCity(*w);
        w->Build();
        return w;
    }();
    return *world;
}

// 1,000 paths of about 300 m between street crossings.
void BM_PathQueries1000(benchmark::State& state) {
    NavMeshWorld& world = City();
    Rng rng;
    std::vector<std::pair<Vector3, Vector3>> pairs;
    while (pairs.size() < 1000) {
        const int i = 2 + static_cast<int>(rng.Next() % (kBlocks - 4));
        const int j = 2 + static_cast<int>(rng.Next() % (kBlocks - 4));
        // 12 blocks along one axis (300 m) with a sideways offset of up to 2 blocks.
        const int di = (rng.Next() & 1) ? 12 : -12;
        const int dj = static_cast<int>(rng.Next() % 5) - 2;
        const int i2 = i + di, j2 = j + dj;
        if (i2 < 1 || i2 >= kBlocks || j2 < 1 || j2 >= kBlocks) continue;
        pairs.emplace_back(Crossing(i, j), Crossing(i2, j2));
    }
    Engine::NavMeshQueryFilter filter;
    Engine::NavMeshPath path;
    double metres = 0;
    int complete = 0;
    for (auto _ : state) {
        metres = 0;
        complete = 0;
        for (const auto& [a, b] : pairs) {
            world.CalculatePath(a, b, filter, path);
            complete += path.status() == Engine::NavMeshPathStatus::PathComplete;
            for (size_t k = 1; k < path.corners().size(); ++k)
                metres += Vector3::Distance(path.corners()[k - 1], path.corners()[k]);
        }
        benchmark::DoNotOptimize(metres);
    }
    state.counters["meanPathMetres"] = metres / static_cast<double>(pairs.size());
    state.counters["complete"] = complete;
}
BENCHMARK(BM_PathQueries1000)->Unit(benchmark::kMillisecond);

// A building moved: only the tiles it left and entered are built again.
void BM_RebuildOneBuilding(benchmark::State& state) {
    NavMeshWorld& world = City();
    const std::uint64_t key = 2 + 20 * kBlocks + 20;  // a building near the middle
    float dx = 0.5f;
    int tiles = 0;
    for (auto _ : state) {
        const Vector3 c = Crossing(20, 20) + Vector3{0.5f * kSpacing + dx, 15.0f, 0.5f * kSpacing};
        world.SetSource(key, BoxSource(c, {kFootprint, 30, kFootprint}));
        tiles = world.Build().tilesBuilt;
        dx = -dx;
    }
    state.counters["tilesBuilt"] = tiles;
}
BENCHMARK(BM_RebuildOneBuilding)->Unit(benchmark::kMillisecond);

// A parked car starts and stops carving: the tiles under it are rebuilt each time.
void BM_CarveCarObstacle(benchmark::State& state) {
    NavMeshWorld& world = City();
    Engine::NavObstacleShape car;
    car.center = Crossing(18, 18) + Vector3{0, 0.75f, 0};
    car.size = {2, 1.5f, 4.5f};
    for (auto _ : state) {
        const auto id = world.AddObstacle(car);
        world.UpdateCarving();
        world.RemoveObstacle(id);
        world.UpdateCarving();
    }
}
BENCHMARK(BM_CarveCarObstacle)->Unit(benchmark::kMillisecond);

// One frame of 100 agents walking across the city.
void BM_Agents100(benchmark::State& state) {
    NavMeshWorld& world = City();
    Rng rng;
    std::vector<NavMeshWorld::AgentId> ids;
    std::vector<Vector3> goals;
    for (int k = 0; k < 100; ++k) {
        const int i = 1 + static_cast<int>(rng.Next() % (kBlocks - 2));
        const int j = 1 + static_cast<int>(rng.Next() % (kBlocks - 2));
        ids.push_back(world.AddAgent(Crossing(i, j), Engine::NavAgentParams{}));
        goals.push_back(Crossing((i + 6) % (kBlocks - 1) + 1, (j + 3) % (kBlocks - 1) + 1));
        world.SetAgentDestination(ids.back(), goals.back());
    }
    world.UpdateAgents(0.02f);  // paths planned
    for (int f = 0; f < 50; ++f) world.UpdateAgents(0.02f);
    for (auto _ : state) {
        world.UpdateAgents(0.02f);
        // Keep everyone walking: an agent that arrived turns round.
        state.PauseTiming();
        for (size_t k = 0; k < ids.size(); ++k) {
            if (!world.GetAgentState(ids[k]).hasPath && !world.GetAgentState(ids[k]).pathPending) {
                goals[k] = Vector3{-goals[k].x, 0, -goals[k].z};
                world.SetAgentDestination(ids[k], goals[k]);
            }
        }
        state.ResumeTiming();
    }
    for (auto id : ids) world.RemoveAgent(id);
}
BENCHMARK(BM_Agents100)->Unit(benchmark::kMicrosecond);

}  // namespace
