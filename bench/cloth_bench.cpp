// Cloth: the frame cost of capes (10 x 10 vertices, pinned along the top, over a capsule body), switched on, and
// switched off (which should cost nothing beside a scene without cloth).
#include "engine/cloth/Cloth.h"
#include "engine/core/Core.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshFilter.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Engine;

namespace {

void FreshRuntime() {
    Time::SetClock(std::make_shared<ManualClock>());
    Runtime::Reset();
}

// count heroes in a row, each with a capsule body and, when cloth is asked for, a cape.
void Heroes(int count, bool cloth, bool on) {
    for (int i = 0; i < count; ++i) {
        GameObject* hero = GameObject::Create("Hero");
        hero->transform()->SetPosition(Vector3(2.0f * static_cast<float>(i), 0, 0));
        GameObject* torso = GameObject::Create("Torso", hero->transform());
        torso->transform()->SetLocalPosition(Vector3(0, 1, 0));
        auto* body = torso->AddComponent<CapsuleCollider>();
        body->SetRadius(0.25f);
        body->SetHeight(1.6f);
        if (!cloth) continue;
        GameObject* capeObject = GameObject::Create("Cape", hero->transform());
        capeObject->transform()->SetLocalPosition(Vector3(0, 1.6f, -0.3f));
        capeObject->AddComponent<MeshFilter>()->SetSharedMesh(Cloth::Grid(10, 10, 0.8f, 1.2f));
        auto* cape = capeObject->AddComponent<Cloth>();
        cape->SetCapsuleColliders({body});
        cape->SetExternalAcceleration(Vector3(0, 0, 4));
        for (int c = 0; c < 10; ++c) cape->Pin(c);
        cape->SetEnabled(on);
    }
    PlayerLoop::Frame(1.0 / 30.0);
}

void Frames(benchmark::State& state) {
    for (auto _ : state) PlayerLoop::Frame(1.0 / 30.0);
    Runtime::Reset();
}

void BM_FrameNoCloth(benchmark::State& state) {
    FreshRuntime();
    Heroes(static_cast<int>(state.range(0)), false, false);
    Frames(state);
}
BENCHMARK(BM_FrameNoCloth)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_FrameCapesSwitchedOff(benchmark::State& state) {
    FreshRuntime();
    Heroes(static_cast<int>(state.range(0)), true, false);
    Frames(state);
}
BENCHMARK(BM_FrameCapesSwitchedOff)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_FrameCapesSwitchedOn(benchmark::State& state) {
    FreshRuntime();
    Heroes(static_cast<int>(state.range(0)), true, true);
    Frames(state);
}
BENCHMARK(BM_FrameCapesSwitchedOn)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
