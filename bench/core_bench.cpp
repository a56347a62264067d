// Engine core: per-frame cost of behaviours, component lookup, template copies.
#include "engine/core/Core.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Engine;

namespace {

// The overridden Update does nothing, so a frame over many of these measures what the player loop
// spends on reaching each behaviour, not the work inside it.
class Empty : public Behaviour {
    ENGINE_COMPONENT(Empty)
public:
    void Update() override {}
};

// Ten distinct component classes to fill an object.
template <int N>
class Filler : public Behaviour {
    ENGINE_COMPONENT(Filler)
public:
    // N makes every instantiation a class of its own, so Filler<1> and Filler<9> on one object are
    // told apart by type.
    int value = N;
};

// Carries references to an object and a transform beside a plain number, so that BuildFifty can
// link the template's objects to each other. It is also the type that the uncached scan looks for.
class Linked : public Behaviour {
    ENGINE_COMPONENT(Linked)
public:
    Ref<GameObject> other;
    Ref<Transform> target;
    float speed = 1.0f;
};

// Every benchmark here calls this before creating objects, so that nothing left by an earlier one
// is counted in its frames or lookups.
void FreshRuntime() {
    Time::SetClock(std::make_shared<ManualClock>());
    Runtime::Reset();
}

void BM_FrameWithEmptyUpdates(benchmark::State& state) {
    FreshRuntime();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) GameObject::Create("b")->AddComponent<Empty>();
    PlayerLoop::Frame(0.02);  // Start everyone
    for (auto _ : state) PlayerLoop::Frame(0.02);
    state.counters["behaviours"] = n;
    Runtime::Reset();
}
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_GetComponentOnTenComponents(benchmark::State& state) {
    FreshRuntime();
    GameObject* go = GameObject::Create("busy");
    go->AddComponent<Filler<1>>();
    go->AddComponent<Filler<2>>();
    go->AddComponent<Filler<3>>();
    go->AddComponent<Filler<4>>();
    go->AddComponent<Filler<5>>();
    go->AddComponent<Filler<6>>();
    go->AddComponent<Filler<7>>();
    go->AddComponent<Filler<8>>();
    go->AddComponent<Filler<9>>();  // with the transform: ten components
    for (auto _ : state) {
        // Filler<9> was added last and Filler<5> midway, so the pair covers two depths of the
        // component list. DoNotOptimize keeps the compiler from dropping lookups whose results go
        // unused.
        benchmark::DoNotOptimize(go->GetComponent<Filler<9>>());
        benchmark::DoNotOptimize(go->GetComponent<Filler<5>>());
    }
    // Each pass makes two lookups, so the reported item rate is per lookup, not per pass.
    state.SetItemsProcessed(state.iterations() * 2);
    Runtime::Reset();
}
BENCHMARK(BM_GetComponentOnTenComponents);

void BM_GetComponentUncachedScan(benchmark::State& state) {
    // The first lookup of a type on an object: a full scan with casts (what the cache saves).
    FreshRuntime();
    GameObject* go = GameObject::Create("busy");
    go->AddComponent<Filler<1>>();
    go->AddComponent<Filler<2>>();
    go->AddComponent<Filler<3>>();
    go->AddComponent<Filler<4>>();
    go->AddComponent<Filler<5>>();
    go->AddComponent<Filler<6>>();
    go->AddComponent<Filler<7>>();
    go->AddComponent<Filler<8>>();
    go->AddComponent<Filler<9>>();
    for (auto _ : state) {
        // The object has no Linked, so the search has no match to find among its ten components.
        // The vector is new in each pass and starts empty.
        std::vector<Linked*> none;
        go->GetComponents(none);
        benchmark::DoNotOptimize(none.data());
    }
    Runtime::Reset();
}
BENCHMARK(BM_GetComponentUncachedScan);

// 50 objects (a root and 49 below it, three levels) with 150 components (the transforms plus 100).
void BuildFifty(GameObject& root) {
    root.AddComponent<Linked>();
    root.AddComponent<Filler<1>>();
    GameObject* previous = &root;
    int made = 1;
    // Seven arms with six bones each make 7 x 7 = 49 objects, and the root brings it to 50. Each
    // holds a transform, one Linked and one Filler, which gives the 150 components; changing
    // either loop bound changes both totals.
    for (int branch = 0; branch < 7 && made < 50; ++branch) {
        GameObject* arm = GameObject::Create("arm", root.transform());
        ++made;
        // For the first arm this is the root; for each later arm it is the last bone of the arm
        // before, so some references cross from branch to branch.
        arm->AddComponent<Linked>()->other = previous;
        arm->AddComponent<Filler<2>>();
        for (int leaf = 0; leaf < 6 && made < 50; ++leaf) {
            GameObject* bone = GameObject::Create("bone", arm->transform());
            ++made;
            auto* l = bone->AddComponent<Linked>();
            l->target = root.transform();
            l->other = arm;
            bone->AddComponent<Filler<3>>();
            previous = bone;
        }
    }
}

void BM_InstantiateTemplate(benchmark::State& state) {
    FreshRuntime();
    Templates::Register("Fifty", BuildFifty);
    GameObject* tmpl = Templates::Get("Fifty");
    int objects = 0, components = 0;
    // Objects and components are counted on the template itself, before timing starts, so the
    // counters report what is there even if BuildFifty changes.
    for (Transform* t : tmpl->GetComponentsInChildren<Transform>(true)) {
        ++objects;
        components += t->gameObject()->componentCount();
    }
    for (auto _ : state) {
        GameObject* copy = Object::Instantiate(tmpl);
        benchmark::DoNotOptimize(copy);
        // The copy is destroyed with the timer stopped: only Instantiate is measured, and copies
        // do not pile up from pass to pass.
        state.PauseTiming();
        DestroyImmediate(copy);
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
    state.counters["components"] = components;
    Runtime::Reset();
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
