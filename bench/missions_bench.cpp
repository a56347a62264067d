// Missions: the rampage's nearest side points (k 7 of 5,000) through the kd-tree against a plain scan of the
// same points, timed in one run and reported as a ratio.
#include "game/missions/NearestSidePointsUtil.h"

#include "engine/core/Core.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

using namespace Engine;

namespace {

// Each timed pass asks 2,000 queries of each side, so the five passes fixed at registration time
// 10,000 tree lookups and 10,000 scans.
constexpr int kSidePoints = 5000;
constexpr int kNearest = 7;
constexpr int kQueries = 2000;

// Brute-force baseline: measures every point, then sorts only the first k places, leaving the rest
// in no set order. k must not exceed the number of points, since the sort's middle is begin() + k.
std::vector<Vector2> ScanNearest(const std::vector<Vector2>& points, const Vector2& target, int k) {
    std::vector<std::pair<float, Vector2>> all;
    all.reserve(points.size());
    // Squared lengths rank points the same as true lengths, so no root is taken: an offset of (3,
    // 4) is stored as 25.
    for (const Vector2& p : points) all.emplace_back((p - target).sqrMagnitude(), p);
    std::partial_sort(all.begin(), all.begin() + k, all.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vector2> found;
    for (int i = 0; i < k; ++i) found.push_back(all[static_cast<std::size_t>(i)].second);
    return found;
}

void BM_SidePointsKdTreeVersusScan(benchmark::State& state) {
    Time::SetClock(std::make_shared<ManualClock>());
    Runtime::Reset();
    // Side points spread over the 1 km city, as the rampage's are.
    std::mt19937 rng(2026);
    std::uniform_real_distribution<float> coord(-500.0f, 500.0f);
    GameObject* par = GameObject::Create("SidePoints");
    std::vector<Vector2> points;
    for (int i = 0; i < kSidePoints; ++i) {
        Transform* t = GameObject::Create("Side")->transform();
        t->SetParent(par->transform());
        // Braces evaluate left to right, so x is always drawn before z and the fixed seed gives
        // the same layout on each run.
        const Vector2 p{coord(rng), coord(rng)};
        // The flat point's y becomes world z; the scan works on these same two numbers.
        t->SetPosition({p.x, 0.0f, p.y});
        points.push_back(p);
    }
    auto* util = GameObject::Create("Util")->AddComponent<Game::Missions::NearestSidePointsUtil>();
    util->pointPar = par->transform();
    // init2 is called only after pointPar is set and all 5,000 points hang under it.
    util->init2();
    std::vector<Transform*> origins;
    std::vector<Vector2> targets;
    for (int i = 0; i < kQueries; ++i) {
        Transform* t = GameObject::Create("Origin")->transform();
        const Vector2 p{coord(rng), coord(rng)};
        // Origins stand 3 above the points, while the scan's matching target keeps only x and z.
        t->SetPosition({p.x, 3.0f, p.y});
        origins.push_back(t);
        targets.push_back(p);
    }
    using Clock = std::chrono::steady_clock;
    double treeSeconds = 0.0;
    double scanSeconds = 0.0;
    // Both sides answer the same positions in every pass. DoNotOptimize keeps the unused results
    // from being compiled away.
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (Transform* o : origins) benchmark::DoNotOptimize(util->getMultiPoints(o, kNearest));
        const auto t1 = Clock::now();
        for (const Vector2& p : targets) benchmark::DoNotOptimize(ScanNearest(points, p, kNearest));
        const auto t2 = Clock::now();
        treeSeconds += std::chrono::duration<double>(t1 - t0).count();
        scanSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    // Seconds summed over all passes, spread over all queries: 0.02 s in 5 passes is 1e6 * 0.02 /
    // 10,000 = 2 us.
    state.counters["tree_us_per_query"] = 1e6 * treeSeconds / (kQueries * static_cast<double>(state.iterations()));
    state.counters["scan_us_per_query"] = 1e6 * scanSeconds / (kQueries * static_cast<double>(state.iterations()));
    // Below 1 the tree is faster. The query counts are equal and cancel out.
    state.counters["tree_to_scan"] = treeSeconds / scanSeconds;
    Runtime::Reset();
}
BENCHMARK(BM_SidePointsKdTreeVersusScan)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
