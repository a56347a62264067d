// Physics: a step with 300 moving bodies over a 1 km x 1 km city mesh (alone, and beside a program written straight
// on Bullet doing the same), 1,000 rays and sphere casts across the city (as one mesh and as a box per building),
// and a step with 20 wheel cars driving on its roads.
#include "engine/core/Core.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

#include "bench/CityProbes.h"
#include "bench/peers/RawBulletCity.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

using namespace Engine;

namespace {

constexpr float kCitySize = 1000.0f;
constexpr int kBlocks = 160;            // 160 x 160 blocks of buildings
constexpr int kRoadEvery = 10;          // every 10th row and column of blocks is a road
constexpr float kPitch = kCitySize / kBlocks;

void FreshRuntime() {
    Time::SetClock(std::make_shared<ManualClock>());
    Runtime::Reset();
}

// The city as one triangle mesh: a ground quad and a box (five faces) per building.
std::shared_ptr<const CollisionMesh> CityMesh() {
    static std::shared_ptr<const CollisionMesh> mesh = [] {
        std::vector<Vector3> v;
        std::vector<std::int32_t> idx;
        auto quad = [&](const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
            const auto base = static_cast<std::int32_t>(v.size());
            v.insert(v.end(), {a, b, c, d});
            idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        };
        const float h = kCitySize * 0.5f;
        quad({-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h});
        Rng rng(7);
        for (int i = 0; i < kBlocks; ++i) {
            for (int j = 0; j < kBlocks; ++j) {
                if (i % kRoadEvery == 0 || j % kRoadEvery == 0) continue;
                const float x0 = -h + kPitch * static_cast<float>(i) + 1.0f, x1 = x0 + kPitch - 2.0f;
                const float z0 = -h + kPitch * static_cast<float>(j) + 1.0f, z1 = z0 + kPitch - 2.0f;
                const float y = rng.Range(4.0f, 40.0f);
                quad({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0});  // roof
                quad({x0, 0, z0}, {x0, y, z0}, {x1, y, z0}, {x1, 0, z0});  // walls
                quad({x1, 0, z1}, {x1, y, z1}, {x0, y, z1}, {x0, 0, z1});
                quad({x0, 0, z1}, {x0, y, z1}, {x0, y, z0}, {x0, 0, z0});
                quad({x1, 0, z0}, {x1, y, z0}, {x1, y, z1}, {x1, 0, z1});
            }
        }
        return CollisionMesh::Create(std::move(v), std::move(idx), "City");
    }();
    return mesh;
}

void BuildCity() {
    GameObject* city = GameObject::Create("City");
    city->SetIsStatic(true);
    city->AddComponent<MeshCollider>()->SetSharedMesh(CityMesh());
}

// x of the road at column `road` (blocks of index road * kRoadEvery are roads).
float RoadX(int road) { return -kCitySize * 0.5f + kPitch * (static_cast<float>(road * kRoadEvery) + 0.5f); }

// 300 bodies (boxes, balls and capsules of 5 to 80 kg) a little above whatever is below them (road or roof), so
// most of the time is spent landing and tumbling; none has a behaviour listening for contacts.
struct Crowd {
    std::vector<RigidBody*> bodies;
    std::vector<Vector3> drops;
};

Crowd SpawnCrowd(Peers::RawBulletCity* raw) {
    Crowd crowd;
    Rng rng(11);
    for (int i = 0; i < 300; ++i) {
        GameObject* go = GameObject::Create("Body");
        Vector3 p(rng.Range(-450.0f, 450.0f), 60.0f, rng.Range(-450.0f, 450.0f));
        RaycastHit below;
        if (Physics::Raycast(p, Vector3::down, below, 100.0f)) p.y = below.point().y + rng.Range(1.0f, 4.0f);
        go->transform()->SetPosition(p);
        switch (i % 3) {
            case 0: go->AddComponent<BoxCollider>()->SetSize(Vector3(1, 0.8f, 1.5f)); break;
            case 1: go->AddComponent<SphereCollider>()->SetRadius(0.4f); break;
            default: go->AddComponent<CapsuleCollider>()->SetHeight(1.8f); break;
        }
        auto* rb = go->AddComponent<RigidBody>();
        rb->SetMass(rng.Range(5.0f, 80.0f));
        if (raw) {
            const Peers::RawShape shape = i % 3 == 0   ? Peers::RawShape::Box
                                          : i % 3 == 1 ? Peers::RawShape::Sphere
                                                       : Peers::RawShape::Capsule;
            raw->AddBody(shape, rb->mass(), p.x, p.y, p.z);
        }
        crowd.bodies.push_back(rb);
        crowd.drops.push_back(p);
    }
    return crowd;
}

// Drops everything again now and then, so the bodies keep falling, landing and tumbling.
void DropAgain(Crowd& crowd, Rng& rng, Peers::RawBulletCity* raw) {
    for (std::size_t i = 0; i < crowd.bodies.size(); ++i) {
        const Vector3 v(rng.Range(-3.0f, 3.0f), 0, rng.Range(-3.0f, 3.0f));
        const Vector3& p = crowd.drops[i];
        if (raw) {
            raw->Drop(static_cast<int>(i), p.x, p.y, p.z, v.x, v.y, v.z);
        } else {
            crowd.bodies[i]->transform()->SetPosition(p);
            crowd.bodies[i]->SetVelocity(v);
        }
    }
}

void BM_StepCity300Bodies(benchmark::State& state) {
    FreshRuntime();
    BuildCity();
    Crowd crowd = SpawnCrowd(nullptr);
    PlayerLoop::Frame(0.02);
    Rng rng(12);
    int steps = 0;
    for (auto _ : state) {
        if (++steps % 100 == 0) {
            state.PauseTiming();
            DropAgain(crowd, rng, nullptr);
            state.ResumeTiming();
        }
        PlayerLoop::Frame(0.02);
    }
    int awake = 0;
    for (RigidBody* rb : crowd.bodies) awake += rb->IsSleeping() ? 0 : 1;
    state.counters["triangles"] = static_cast<double>(CityMesh()->triangleCount());
    state.counters["awake"] = awake;
    Runtime::Reset();
}
BENCHMARK(BM_StepCity300Bodies)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same scene stepped by the engine (one frame with one physics step) and by a program written straight on
// Bullet, step for step in turn, each timed on its own: "ratio" is ours over raw Bullet's.
void BM_StepCity300BodiesBesideRawBullet(benchmark::State& state) {
    FreshRuntime();
    BuildCity();
    std::vector<float> xyz;
    for (const Vector3& v : CityMesh()->vertices()) xyz.insert(xyz.end(), {v.x, v.y, v.z});
    const std::vector<int> indices(CityMesh()->indices().begin(), CityMesh()->indices().end());
    Peers::RawBulletCity raw(xyz, indices);
    Crowd crowd = SpawnCrowd(&raw);
    PlayerLoop::Frame(0.02);
    raw.Step(0.02f);
    Rng oursRng(12), rawRng(12);
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{}, theirs{};
    int steps = 0;
    for (auto _ : state) {
        if (++steps % 100 == 0) {
            DropAgain(crowd, oursRng, nullptr);
            DropAgain(crowd, rawRng, &raw);
        }
        // Each goes first every other step, so neither always finds the caches warmed by the other.
        const bool oursFirst = steps % 2 == 0;
        const auto t0 = Clock::now();
        if (oursFirst) PlayerLoop::Frame(0.02); else raw.Step(0.02f);
        const auto t1 = Clock::now();
        if (oursFirst) raw.Step(0.02f); else PlayerLoop::Frame(0.02);
        const auto t2 = Clock::now();
        ours += oursFirst ? t1 - t0 : t2 - t1;
        theirs += oursFirst ? t2 - t1 : t1 - t0;
    }
    const double n = static_cast<double>(state.iterations());
    const double oursMs = std::chrono::duration<double, std::milli>(ours).count() / n;
    const double rawMs = std::chrono::duration<double, std::milli>(theirs).count() / n;
    int awake = 0;
    for (RigidBody* rb : crowd.bodies) awake += rb->IsSleeping() ? 0 : 1;
    state.counters["ours_ms"] = oursMs;
    state.counters["raw_ms"] = rawMs;
    state.counters["ratio"] = oursMs / rawMs;
    state.counters["awake"] = awake;
    state.counters["raw_awake"] = raw.awakeCount();
    Runtime::Reset();
}
BENCHMARK(BM_StepCity300BodiesBesideRawBullet)->Unit(benchmark::kMillisecond)->MinTime(4.0);

// 1,000 rays of up to 300 m, or sphere casts of that radius when radius > 0.
void CityProbing(benchmark::State& state, float radius = 0.0f) {
    int hits = 0;
    for (auto _ : state) {
        for (const Bench::Probe& p : Bench::CityProbes()) {
            RaycastHit hit;
            const bool found = radius > 0.0f ? Physics::SphereCast(p.origin, radius, p.direction, hit, 300.0f)
                                             : Physics::Raycast(p.origin, p.direction, hit, 300.0f);
            hits += found ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["probes"] = 1000;
    state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

void BM_RaycastsAcrossCity(benchmark::State& state) {
    FreshRuntime();
    BuildCity();
    PlayerLoop::Frame(0.02);
    CityProbing(state);
    Runtime::Reset();
}
BENCHMARK(BM_RaycastsAcrossCity)->Unit(benchmark::kMillisecond);

// The same city built the way the game builds it: a static box collider per building (about 21,000 boxes) on
// a ground slab.
void BuildBoxCity() {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
    ground->AddComponent<BoxCollider>()->SetSize(Vector3(kCitySize, 1.0f, kCitySize));
    const float h = kCitySize * 0.5f;
    Rng heights(7);
    for (int i = 0; i < kBlocks; ++i) {
        for (int j = 0; j < kBlocks; ++j) {
            if (i % kRoadEvery == 0 || j % kRoadEvery == 0) continue;
            const float y = heights.Range(4.0f, 40.0f);
            GameObject* building = GameObject::Create("Building");
            building->transform()->SetPosition(Vector3(-h + kPitch * (static_cast<float>(i) + 0.5f), y * 0.5f,
                                                       -h + kPitch * (static_cast<float>(j) + 0.5f)));
            building->transform()->SetLocalScale(Vector3(kPitch - 2.0f, y, kPitch - 2.0f));
            building->AddComponent<BoxCollider>();
        }
    }
    // A few steps first, as the game would have run before its first queries.
    for (int frame = 0; frame < 10; ++frame) PlayerLoop::Frame(0.02);
}

void BM_RaycastsAcrossBoxCity(benchmark::State& state) {
    FreshRuntime();
    BuildBoxCity();
    CityProbing(state);
    Runtime::Reset();
}
BENCHMARK(BM_RaycastsAcrossBoxCity)->Unit(benchmark::kMillisecond);

// Sphere casts of 0.3 m (a bullet's or a camera's probe) along the same lines.
void BM_SphereCastsAcrossBoxCity(benchmark::State& state) {
    FreshRuntime();
    BuildBoxCity();
    CityProbing(state, 0.3f);
    Runtime::Reset();
}
BENCHMARK(BM_SphereCastsAcrossBoxCity)->Unit(benchmark::kMillisecond);

struct Car {
    RigidBody* body;
    std::vector<WheelCollider*> wheels;
};

Car MakeCar(const Vector3& at) {
    Car car;
    GameObject* root = GameObject::Create("Car");
    root->transform()->SetPosition(at);
    car.body = root->AddComponent<RigidBody>();
    car.body->SetMass(1200.0f);
    GameObject* shell = GameObject::Create("Collider", root->transform());
    auto* box = shell->AddComponent<BoxCollider>();
    box->SetSize(Vector3(1.8f, 0.8f, 4.2f));
    box->SetCenter(Vector3(0, 0.2f, 0));
    const Vector3 spots[] = {{-0.8f, -0.2f, 1.4f}, {0.8f, -0.2f, 1.4f}, {-0.8f, -0.2f, -1.4f}, {0.8f, -0.2f, -1.4f}};
    for (const Vector3& s : spots) {
        GameObject* tire = GameObject::Create("Tire", root->transform());
        tire->transform()->SetLocalPosition(s);
        auto* w = tire->AddComponent<WheelCollider>();
        w->SetRadius(0.35f);
        w->SetSuspensionDistance(0.3f);
        car.wheels.push_back(w);
    }
    return car;
}

void BM_StepTwentyWheelCars(benchmark::State& state) {
    FreshRuntime();
    BuildCity();
    std::vector<Car> cars;
    for (int i = 0; i < 20; ++i) cars.push_back(MakeCar(Vector3(RoadX(1 + i % 12), 1.0f, -400.0f + 35.0f * static_cast<float>(i))));
    for (int i = 0; i < 50; ++i) PlayerLoop::Frame(0.02);
    int steps = 0;
    for (auto _ : state) {
        // Drive up and down the road with a little weaving; brake now and then.
        ++steps;
        const float phase = static_cast<float>(steps % 400);
        const bool braking = phase > 340.0f;
        const float steer = 6.0f * Mathf::Sin(static_cast<float>(steps) * 0.02f);
        for (Car& car : cars) {
            for (int w = 0; w < 4; ++w) {
                car.wheels[w]->SetMotorTorque(braking ? 0.0f : 300.0f);
                car.wheels[w]->SetBrakeTorque(braking ? 2000.0f : 0.0f);
                if (w < 2) car.wheels[w]->SetSteerAngle(steer);
            }
        }
        if (steps % 400 == 0) {
            state.PauseTiming();
            for (std::size_t i = 0; i < cars.size(); ++i) {
                cars[i].body->transform()->SetPositionAndRotation(
                    Vector3(RoadX(1 + static_cast<int>(i) % 12), 1.0f, -400.0f + 35.0f * static_cast<float>(i)),
                    Quaternion::identity);
                cars[i].body->SetVelocity(Vector3::zero);
                cars[i].body->SetAngularVelocity(Vector3::zero);
            }
            state.ResumeTiming();
        }
        PlayerLoop::Frame(0.02);
    }
    state.counters["wheels"] = 80;
    Runtime::Reset();
}
BENCHMARK(BM_StepTwentyWheelCars)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
